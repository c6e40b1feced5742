// The general DGS diagram against the far field of a circular transducer,
// computed here: a disc reflector's echo falls by 40 dB per decade of
// distance and rises by 40 dB per decade of size, the back wall's falls by
// 20 dB per decade; and the diagram's scaling to a probe and its cache.
#include "config/processing/generaldgsdiagram.h"

#include "config/processing/generaldgstable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace generaldgsdiagramtest {

using namespace generaldgstable;

constexpr double kPi = 3.14159265358979323846;
// Points 28 and 42 lie at 10 and 100 near-field lengths.
constexpr int kTen = 28;
constexpr int kHundred = 42;

// The far-field echoes, in decibels below the transmitted level: the back
// wall pi / (2 A), a disc of size G pi² G² / A².
double farBackWall(double a)
{
    return -20.0 * std::log10(kPi / (2.0 * a));
}
double farDisc(double a, double g)
{
    return -20.0 * std::log10(kPi * kPi * g * g / (a * a));
}

TEST(GeneralDgsDiagram, followsTheFarFieldOfACircularTransducer)
{
    ASSERT_NEAR(kDistances[kTen], 10.0, 1e-9);
    ASSERT_NEAR(kDistances[kHundred], 100.0, 1e-9);
    EXPECT_NEAR(kGains[0][kHundred] - kGains[0][kTen], 20.0, 0.01);
    EXPECT_NEAR(kGains[0][kHundred], farBackWall(100.0), 0.01);
    for (int i : {1, 4, 10}) {
        const double g = i * kKeyStep;
        EXPECT_NEAR(kGains[i][kHundred] - kGains[i][kTen], 40.0, 0.05) << i;
        EXPECT_NEAR(kGains[i][kHundred], farDisc(100.0, g), 0.01) << i;
    }
    // Ten times the size: 40 dB more echo.
    EXPECT_NEAR(kGains[1][kHundred] - kGains[10][kHundred], 40.0, 0.05);
    // Every disc's echo stays below the back wall's, and a larger disc's
    // never below a smaller one's.
    for (int j = 0; j < kPointCount; ++j) {
        for (int i = 1; i < kCurveCount; ++i) {
            EXPECT_GE(kGains[i][j], kGains[0][j] - 1e-9) << i << " " << j;
            if (i > 1) {
                EXPECT_LE(kGains[i][j], kGains[i - 1][j] + 1e-9) << i << " " << j;
            }
        }
    }
}

TEST(GeneralDgsDiagram, isScaledToTheTransducerAndTheNearField)
{
    const DgsDiagram diagram = buildGeneralDgsDiagram(8.0, 20.0);
    ASSERT_EQ(diagram.size(), kCurveCount);
    const QList<double> keys = diagram.keys();
    EXPECT_DOUBLE_EQ(keys.at(0), 0.0);
    EXPECT_DOUBLE_EQ(keys.at(12), 12 * kKeyStep * 8.0);
    const DoubleListValue curve = (diagram.cbegin() + 12).value();
    ASSERT_EQ(curve.points().size(), kPointCount);
    EXPECT_DOUBLE_EQ(curve.points().at(kTen).x(), 200.0);
    EXPECT_DOUBLE_EQ(curve.points().at(kTen).y(), kGains[12][kTen]);
}

TEST(GeneralDgsDiagram, isBuiltAgainOnlyWhenAnInputChanges)
{
    GeneralDgsDiagramCache cache;
    const DgsDiagram first = cache.diagram(8.0, 20.0);
    // Implicit sharing tells whether the same map came back.
    EXPECT_TRUE(cache.diagram(8.0, 20.0).isSharedWith(first));
    EXPECT_FALSE(cache.diagram(8.0, 21.0).isSharedWith(first));
    EXPECT_DOUBLE_EQ((cache.diagram(9.0, 21.0).cbegin() + 1).key(), kKeyStep * 9.0);
}

TEST(GeneralDgsDiagram, isBuiltForNoScaleThatIsNotAboveZeroOrNotFinite)
{
    const double nan = std::nan("");
    const double infinity = HUGE_VAL;
    const struct
    {
        double transducerSize;
        double nearField;
    } cases[] = {{0.0, 20.0}, {8.0, 0.0}, {-8.0, 20.0}, {8.0, -1e-300}, {nan, 20.0}, {8.0, infinity}};
    for (const auto &c : cases) {
        EXPECT_TRUE(buildGeneralDgsDiagram(c.transducerSize, c.nearField).isEmpty())
            << c.transducerSize << " " << c.nearField;
        GeneralDgsDiagramCache cache;
        ASSERT_EQ(cache.diagram(8.0, 20.0).size(), kCurveCount);
        EXPECT_TRUE(cache.diagram(c.transducerSize, c.nearField).isEmpty()) << c.transducerSize << " " << c.nearField;
        EXPECT_TRUE(cache.isRefusing());
        // A usable setting afterwards builds the family again, even the one
        // it held before.
        EXPECT_EQ(cache.diagram(8.0, 20.0).size(), kCurveCount);
        EXPECT_FALSE(cache.isRefusing());
    }
}

TEST(GeneralDgsDiagram, isNotBuiltAgainForAChangeWithinTheTolerance)
{
    GeneralDgsDiagramCache cache;
    // A new cache holds the empty diagram for the pair it starts with.
    EXPECT_TRUE(cache.diagram(0.0, 0.0).isEmpty());
    const DgsDiagram first = cache.diagram(8.0, 20.0);
    EXPECT_TRUE(cache.diagram(8.0 + 1e-12, 20.0 - 1e-12).isSharedWith(first));
    EXPECT_FALSE(cache.diagram(8.0 + 1e-6, 20.0).isSharedWith(first));
}

} // namespace generaldgsdiagramtest
