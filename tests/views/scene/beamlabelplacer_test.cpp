// Where the circular ruler writes its beam labels: every fifth beam by
// number, a single marker on a scan of few beams, every multiple of 5 of a
// kind-0 scan's beam values, and no label for a radius of 0, other kinds, a
// first beam of no length or values that are not numbers; a range of
// values far wider than the beams ends at the last beam.
#include "views/scene/beamlabelplacer.h"

#include "support/beamprofile.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <limits>

namespace beamlabelplacertest {

constexpr double kPitch = 2.0;
constexpr double kNear = 10.0;
constexpr double kFar = 50.0;

// count vertical beams at x = i pitch from depth kNear to kFar.
BeamProfile columns(int count)
{
    return makeRegularProfile(0.0, kPitch, 0.0, kNear, kFar, count);
}

QStringList textsOf(const QVector<BeamLabelPlace> &places)
{
    QStringList texts;
    for (const BeamLabelPlace &place : places)
        texts << place.text;
    return texts;
}

TEST(BeamLabelPlacerTest, labelsNumberedBeamsEveryFifthOrMarksTheLastOfFewBeams)
{
    const struct
    {
        const char *name;
        int kind;
        int groupCount;
        int segments;
        QStringList texts;
        int firstBeam;
    } cases[] = {
        {"kind 1, 16 beams", 1, 16, 16, {"5", "10", "15"}, 4},
        {"kind 6, 10 beams", 6, 10, 10, {"5", "10"}, 4},
        {"kind 1, 4 beams: one marker", 1, 4, 4, {""}, 3},
        // Kind 4 counts the profile's segments, not the groups.
        {"kind 4 counts segments", 4, 2, 12, {"5", "10"}, 4},
        // More groups than segments: labels stop at the segments.
        {"kind 1, groups beyond the profile", 1, 30, 12, {"5", "10"}, 4},
        {"kind 1, no groups", 1, 0, 3, {}, 0},
        {"kind 2: no labels", 2, 16, 16, {}, 0},
        {"kind 5: no labels", 5, 16, 16, {}, 0},
    };
    for (const auto &c : cases) {
        BeamLabelPlacer placer;
        placer.scanKind = c.kind;
        placer.groupCount = c.groupCount;
        placer.profile = columns(c.segments);
        placer.rulerRadius = 20.0;
        const QVector<BeamLabelPlace> places = placer.places();
        EXPECT_EQ(textsOf(places), c.texts) << c.name;
        if (!places.isEmpty()) {
            // 20 along a beam of 40 from its near point.
            EXPECT_NEAR(places.first().at.x(), c.firstBeam * kPitch, 1e-9) << c.name;
            EXPECT_NEAR(places.first().at.y(), kNear + 20.0, 1e-9) << c.name;
        }
    }
}

TEST(BeamLabelPlacerTest, labelsTheMultiplesOfFiveOfAKindZeroScansBeamValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const QString deg = BeamLabelPlacer::valueSuffix();
    const struct
    {
        const char *name;
        double first;
        double last;
        int beams;
        QStringList texts;
    } cases[] = {
        {"31 to 69", 31.0, 69.0, 39, {"35", "40", "45", "50", "55", "60", "65"}},
        {"on a multiple", 30.0, 40.0, 11, {"30", "35", "40"}},
        {"negative", -12.0, 3.0, 16, {"-10", "-5", "0"}},
        // A range far wider than the beams: the value beyond the last beam
        // ends the labels.
        {"huge last value", 0.0, 1e300, 3, {"0"}},
        {"infinite last value", 0.0, infinity, 3, {}},
        {"not a number", nan, 40.0, 11, {}},
    };
    for (const auto &c : cases) {
        BeamLabelPlacer placer;
        placer.scanKind = 0;
        placer.profile = columns(c.beams);
        placer.rulerRadius = 20.0;
        placer.firstValue = c.first;
        placer.lastValue = c.last;
        // One beam per degree from the first value.
        const double first = c.first;
        placer.beamOfValue = [first](double value) { return int(std::lround(value - first)); };
        QStringList expected;
        for (const QString &text : c.texts)
            expected << text + deg;
        EXPECT_EQ(textsOf(placer.places()), expected) << c.name;
    }
}

TEST(BeamLabelPlacerTest, writesNoLabelWithoutRadiusBeamsOrBeamLength)
{
    const struct
    {
        const char *name;
        double radius;
        BeamProfile profile;
    } cases[] = {
        {"radius 0", 0.0, columns(16)},
        {"no beams", 20.0, BeamProfile()},
        {"first beam of no length", 20.0, makeRegularProfile(0.0, kPitch, 0.0, kNear, kNear, 16)},
        {"radius not a number", std::numeric_limits<double>::quiet_NaN(), columns(16)},
    };
    for (const auto &c : cases) {
        BeamLabelPlacer placer;
        placer.scanKind = 1;
        placer.groupCount = 16;
        placer.profile = c.profile;
        placer.rulerRadius = c.radius;
        EXPECT_TRUE(placer.places().isEmpty()) << c.name;
    }
}

} // namespace beamlabelplacertest
