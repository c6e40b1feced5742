// The ruler's scale: the step tables, the step for a spacing over linear and
// non-linear transforms, the tick values with and without folding, their
// pixels, and every scale that would never end.
#include "rulerfixture.h"

#include "views/rulers/rulersteptable.h"

#include "config/scan/geometrytransformrecord.h"

#include "support/unitname.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// NaN compares false with every number, so a check such as step <= 0 alone would let it through;
// hence its own cases beside zero, negative and infinite ones.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A scan-geometry transform: by default values 2 sqrt(f^2 + 1) - 2 over the
// ruler, the time of flight less a delay, whose slope changes along it.
ValueTransform scanGeometry(double spacing = 2.0, double referenceTime = 0.0, double delay = 2.0)
{
    ValueTransform transform;
    // With the default arguments the value runs from 0 at fraction 0 to 2 sqrt 2 - 2 = 0.828 at
    // fraction 1, slowly at first and then faster.
    transform.setFunction(new GeometryTransformRecord(1.0, 0.0, referenceTime, delay, spacing, 1.0, 0.0, 0, false));
    transform.setKind(ValueTransform::ScanGeometry);
    return transform;
}

// Works on its own copy, so the transform passed in stays unfolded. The fold length is held in the
// offset and the flag turns folding on; the ruler's own setFlag is another matter, its direction.
ValueTransform folding(ValueTransform transform, double foldLength)
{
    transform.setFlag(true);
    transform.setOffset(foldLength);
    return transform;
}

QList<double> values(std::initializer_list<double> list)
{
    return QList<double>(list);
}

class RulerScaleTest : public RulerFixture
{
protected:
    // A horizontal ruler whose length is `spacings` minimum spacings.
    void setUpRuler(const ValueTransform &transform, double spacings, int unitCode = Unit::Millimetre)
    {
        ruler.setValueTransform(transform);
        ruler.setUnitCode(unitCode);
        // Counting the length in minimum spacings fixes the step the ruler picks for itself: 0 to
        // 100 over 10 spacings is 10 per spacing, already a step of the table.
        sizeRuler(ruler, qRound(spacings * Ruler::minimumSpacing()), 20);
    }

    Ruler ruler;
};

TEST_F(RulerScaleTest, stepTablesClampToTheirEndsAndRefuseWhatIsNotAStep)
{
    const QVector<double> &decimal = RulerStepTable::decimal().boundaries();
    const QVector<double> &binary = RulerStepTable::binary().boundaries();
    ASSERT_EQ(decimal.size(), 27);
    ASSERT_EQ(binary.size(), 27);
    // The tables line up index by index and differ only between 0.005 and 0.5, in exactly five
    // places.
    int replaced = 0;
    for (int i = 0; i < decimal.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(binary[i - 1], binary[i]);
        }
        if (binary[i] != decimal[i]) {
            ++replaced;
            EXPECT_GT(binary[i], 0.005);
            EXPECT_LT(binary[i], 0.5);
        }
    }
    EXPECT_EQ(replaced, 5);
    // Addresses are compared, not contents: forUnit must return the shared table itself.
    EXPECT_EQ(&RulerStepTable::forUnit(Unit::Inch), &RulerStepTable::binary());
    EXPECT_EQ(&RulerStepTable::forUnit(Unit::Centimetre), &RulerStepTable::binary());
    EXPECT_EQ(&RulerStepTable::forUnit(Unit::Millimetre), &RulerStepTable::decimal());

    struct Case
    {
        double value;
        double nearest;
        double lower;
    };
    // The middle between 5 and 10 is 7.5: 6 goes down, 8 and the tie go up, while lowerStep gives
    // 5 for all three. Finite positive values beyond the ends clamp to 0.0001 or 50000; the rest
    // give 0, which means no step.
    const Case cases[] = {
        {8.0, 10.0, 5.0},         {6.0, 5.0, 5.0},           {7.5, 10.0, 5.0},
        {10.0, 10.0, 10.0},       {0.00005, 0.0001, 0.0001}, {50000.0, 50000.0, 50000.0},
        {1e12, 50000.0, 50000.0}, {0.0, 0.0, 0.0},           {-3.0, 0.0, 0.0},
        {kInfinity, 0.0, 0.0},    {kNaN, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RulerStepTable::decimal().nearestStep(c.value), c.nearest);
        EXPECT_EQ(RulerStepTable::decimal().lowerStep(c.value), c.lower);
    }
    // 0.02 is 0.0044 above 1/64 = 0.015625. For 0.2 the lower step is 0.125, the largest binary
    // one not above it.
    EXPECT_EQ(RulerStepTable::binary().nearestStep(0.02), 1.0 / 64.0);
    EXPECT_EQ(RulerStepTable::binary().lowerStep(0.2), 1.0 / 8.0);
}

// Linear transforms take the nearest step, non-linear ones the lower. A falling transform gives t
// = -100 / 500 * 40 = -8 and a single value gives a range of 0, so both get the table's answer for
// no step.
TEST_F(RulerScaleTest, stepForASpacingFollowsTheTransformAndTheUnitsTable)
{
    struct Case
    {
        const char *what;
        ValueTransform transform;
        int unitCode;
        double step;
    };
    // Linear: t = span / 500 * 40. Non-linear: the lower step of a fifth of
    // the range, (2 sqrt 2 - 2) / 5 = 0.166. A delay longer than the flight
    // maps the whole ruler to one value.
    const Case cases[] = {
        {"t = 8 goes to 10", linear(0.0, 100.0), Unit::Millimetre, 10.0},
        {"above 0.5 inches step alike", linear(0.0, 100.0), Unit::Inch, 10.0},
        {"t = 0.08, decimal", linear(0.0, 1.0), Unit::Millimetre, 0.1},
        {"t = 0.08, binary", linear(0.0, 1.0), Unit::Inch, 1.0 / 16.0},
        {"t = 0.08, centimetres", linear(0.0, 1.0), Unit::Centimetre, 1.0 / 16.0},
        {"a span too wide takes the last step", linear(0.0, 1e9), Unit::Millimetre, 50000.0},
        {"a span too narrow takes the first", linear(0.0, 1e-6), Unit::Millimetre, 0.0001},
        {"a falling transform has none", linear(100.0, 0.0), Unit::Millimetre, 0.0},
        {"non-linear, decimal", scanGeometry(), Unit::Millimetre, 0.1},
        {"non-linear, binary", scanGeometry(), Unit::Inch, 1.0 / 8.0},
        {"non-linear, one value", scanGeometry(2.0, 0.0, 10.0), Unit::Millimetre, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ruler.setValueTransform(c.transform);
        ruler.setUnitCode(c.unitCode);
        sizeRuler(ruler, 500, 20);
        EXPECT_DOUBLE_EQ(ruler.stepForSpacing(ruler.startValue(), 40), c.step);
    }
}

// Traced for a fold of 3: spacing 40 gives t = 8 and step 10, too long; 20 gives t = 4 and step 5,
// still too long; 10 gives t = 2 and step 2, which fits. For 0.00001 the last try, one pixel,
// gives 100 / 500 = 0.2, and that step stands.
TEST_F(RulerScaleTest, aFoldingStepIsFittedIntoTheFoldLength)
{
    struct Case
    {
        double foldLength;
        double step;
    };
    // 0 to 100 over 500 pixels, spacing 40: 10, then 5 for 20 pixels, 2 for
    // 10. A fold of 0 or less does not fold; halving ends at one pixel, even
    // where the step still does not fit.
    const Case cases[] = {{25.0, 10.0}, {3.0, 2.0}, {0.0, 10.0}, {-4.0, 10.0}, {0.00001, 0.2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.foldLength);
        ruler.setValueTransform(folding(linear(0.0, 100.0), c.foldLength));
        sizeRuler(ruler, 500, 20);
        EXPECT_DOUBLE_EQ(ruler.tickStep(0.0, 40, true), c.step);
        // With the last argument false the fold plays no part in the choice.
        EXPECT_DOUBLE_EQ(ruler.tickStep(0.0, 40, false), 10.0);
    }
}

// The start goes down to a multiple of the step, then one step further: 23 to 20 to 10. When
// folding, the repeated 20 at a turn adds nothing to the unfolded value, which runs -10, 0, 10,
// 20, 20, 30, 40, 50, 60, 60, 70: eleven ticks until 60 is passed.
TEST_F(RulerScaleTest, tickValuesRunFromAStepBeforeTheStartToTheFirstPastTheEnd)
{
    struct Case
    {
        const char *what;
        ValueTransform transform;
        double start;
        double end;
        QList<double> expected;
    };
    const Case cases[] = {
        {"from 0", linear(0.0, 100.0), 0.0, 100.0, values({-10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110})},
        {"from within a step", linear(0.0, 100.0), 23.0, 61.0, values({10, 20, 30, 40, 50, 60, 70})},
        // Up to the fold length 25 and back: the turning value twice, and
        // the lower turn at 0 once.
        {"folding", folding(linear(0.0, 100.0), 25.0), 0.0, 60.0, values({-10, 0, 10, 20, 20, 10, 0, 10, 20, 20, 10})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUpRuler(c.transform, 10.0);
        EXPECT_EQ(ruler.tickValues(10.0, c.start, c.end, false), c.expected);
    }
}

// Unlike a linear scale, this one has no tick before the start. Refining may change the step along
// the ruler, so only the first tick and the last two are pinned, not the values between.
TEST_F(RulerScaleTest, scanGeometryTicksStartAtTheStartValue)
{
    setUpRuler(scanGeometry(), 10.0);
    const QList<double> ticks = ruler.tickValues(0.1, ruler.startValue(), ruler.endValue(), true);
    ASSERT_GE(ticks.size(), 2);
    EXPECT_DOUBLE_EQ(ticks.first(), ruler.startValue());
    EXPECT_GT(ticks.last(), ruler.endValue());
    EXPECT_LE(ticks[ticks.size() - 2], ruler.endValue());
}

// Pixels keep the order of the tick values, so a reversed ruler starts at 11 steps and ends at -1.
// When folded, pixel step 3 stands for the unfolded value 30, shown as 2 * 25 - 30 = 20, and step
// 5 for 50, shown as 0.
TEST_F(RulerScaleTest, tickPixelsFollowTheValuesAndReflectAtTheFold)
{
    struct Case
    {
        const char *what;
        ValueTransform transform;
        bool reversed;
        double stepsPerRuler;
        QList<double> stepsFromStart; // the pixels in major steps from pixel 0
    };
    const Case cases[] = {
        {"linear", linear(0.0, 100.0), false, 10.0, values({-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
        {"reversed", linear(0.0, 100.0), true, 10.0, values({11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1})},
        // Values -10 0 10 20 20 10 0 10 20 20 10: evenly spaced unfolded.
        {"folded at 25", folding(linear(0.0, 60.0), 25.0), false, 6.0, values({-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUpRuler(c.transform, c.stepsPerRuler);
        ruler.setFlag(c.reversed);
        const double stepPixels = ruler.length() / c.stepsPerRuler;
        double spacing = 0.0;
        const QList<double> pixels = ruler.tickPixels(&spacing);
        ASSERT_EQ(pixels.size(), c.stepsFromStart.size());
        QList<int> rounded;
        for (int i = 0; i < pixels.size(); ++i) {
            EXPECT_NEAR(pixels[i], c.stepsFromStart[i] * stepPixels, 1e-9) << i;
            rounded.append(qRound(pixels[i]));
        }
        EXPECT_EQ(ruler.tickPixelsRounded(), rounded);
        // Only the size of the spacing is checked here, not its sign.
        EXPECT_NEAR(std::fabs(spacing), stepPixels, 1e-9);
    }
}

TEST_F(RulerScaleTest, rulersWithoutAScaleHaveNoTickPixels)
{
    struct Case
    {
        const char *what;
        ValueTransform transform;
    };
    const Case cases[] = {
        {"no mapping", ValueTransform()},
        {"end before start", linear(100.0, 0.0)},
        {"one value", scanGeometry(2.0, 0.0, 10.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUpRuler(c.transform, 10.0);
        // Attached after the set-up, so that only signals sent while the ticks are asked for
        // count.
        QSignalSpy rebuilt(&ruler, &Ruler::signalScaleChanged);
        EXPECT_TRUE(ruler.tickPixelsRounded().isEmpty());
        EXPECT_EQ(rebuilt.count(), 0);
    }
}

TEST_F(RulerScaleTest, scalesThatWouldNeverEndStop)
{
    struct Case
    {
        const char *what;
        ValueTransform transform;
        double step;
        double start;
        double end;
        bool refine;
        // 0 is for arguments refused at once, maximumTickCount for lists that grow until the cap
        // stops them, and 2 for the scale whose step lookup fails on the way.
        int maximumSize;
    };
    const Case cases[] = {
        {"a step of 0", linear(0.0, 100.0), 0.0, 0.0, 100.0, false, 0},
        {"a negative step", linear(0.0, 100.0), -10.0, 0.0, 100.0, false, 0},
        {"a step that is not a number", linear(0.0, 100.0), kNaN, 0.0, 100.0, false, 0},
        {"an infinite step", linear(0.0, 100.0), kInfinity, 0.0, 100.0, false, 0},
        {"an infinite end", linear(0.0, 100.0), 10.0, 0.0, kInfinity, false, 0},
        // A fold shorter than the step turns at once, up and down, and the
        // unfolded value never grows.
        {"a fold shorter than the step", folding(linear(0.0, 100.0), 0.00001), 10.0, 0.0, 100.0, false,
         Ruler::maximumTickCount},
        {"a fold shorter than the step, refined", folding(linear(0.0, 100.0), 0.00001), 10.0, 0.0, 100.0, true,
         Ruler::maximumTickCount},
        {"a span of too many steps", linear(0.0, 1e12), 50000.0, 0.0, 1e12, false, Ruler::maximumTickCount},
        // The slope is 0 before fraction 0.5: the recomputed step is 0
        // there.
        {"a step lookup that fails along the ruler", scanGeometry(0.0, 0.5, 0.0), 0.5, 0.5, 2.5, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUpRuler(c.transform, 10.0);
        const QList<double> ticks = ruler.tickValues(c.step, c.start, c.end, c.refine);
        EXPECT_LE(ticks.size(), c.maximumSize);
        // An empty list would also pass the upper bound, so the capped cases must reach the cap
        // exactly.
        if (c.maximumSize == Ruler::maximumTickCount) {
            EXPECT_EQ(ticks.size(), Ruler::maximumTickCount);
        }
    }
}

} // namespace
