// A fitted curve gives a value for every sample between its first and last
// point: straight lines, one Gaussian through three points, or Gaussians
// blended from one triple to the next; its channels are percentages of it
// and its gain steps never pass the headroom above the gain.

#include "config/processing/fittedcurve.h"

#include "config/processing/daccurve.h"
#include "config/processing/dacsource.h"

#include "param/values/boolvalueleaf.h"

#include "processingscan.h"

#include <cmath>

namespace {

using hmi::param::ParamLocker;

// Fits curves through hand-picked points and checks the value at single samples against lines and
// Gaussians worked out here. Points go in through setPoints or addPoint, which fit them at once,
// and the result is read from fittedValues by sample index, where kNoValue marks a sample the
// curve does not cover. The settings tests reuse this fixture with a DacSource, so that channels
// and gain steps follow the scan's DAC group. Scan parameters are written under a ParamLocker.
class FittedCurveTest : public ProcessingScanTest
{
protected:
    // The base SetUp runs first because the lines after it write to its scan.
    void SetUp() override
    {
        ProcessingScanTest::SetUp();
        ParamLocker locker;
        scan->samples->setValue(200);
        scan->end->setValue(200.0);
    }

    // Position and sample index get the same number, so a pair names just the sample and its
    // value.
    static CurvePointList at(std::initializer_list<std::pair<int, double>> pairs)
    {
        CurvePointList points;
        for (const auto &p : pairs)
            points.append(CurvePoint{double(p.first), p.first, p.second});
        return points;
    }

    // A bell of height 100 centred on sample 50; 800 is twice the square of its width of 20. Its
    // logarithm is a parabola, so three of its points determine it completely.
    static double gaussian(double j) { return 100.0 * std::exp(-(j - 50.0) * (j - 50.0) / 800.0); }
};

TEST_F(FittedCurveTest, twoPointsAreJoinedByAStraightLine)
{
    FittedCurve curve(0, axis, nullptr);
    curve.setPoints(at({{10, 50.0}, {20, 100.0}}));
    EXPECT_EQ(curve.fittedValues().size(), FittedCurve::kSampleLimit);
    // Halfway between the points the line gives 50 + 50 x 5 / 10 = 75. Both end samples belong to
    // the curve, while 9 and 21, one step outside, have no value.
    EXPECT_DOUBLE_EQ(curve.fittedValues().at(15), 75.0);
    EXPECT_DOUBLE_EQ(curve.fittedValues().at(10), 50.0);
    EXPECT_DOUBLE_EQ(curve.fittedValues().at(20), 100.0);
    EXPECT_EQ(curve.fittedValues().at(9), FittedCurve::kNoValue);
    EXPECT_EQ(curve.fittedValues().at(21), FittedCurve::kNoValue);
    // A single point spans no line, and setting it discards the earlier fit, so even its own
    // sample has no value.
    curve.setPoints(at({{10, 50.0}}));
    EXPECT_EQ(curve.fittedValues().at(10), FittedCurve::kNoValue);
}

TEST_F(FittedCurveTest, threePointsOnAGaussianAreReproduced)
{
    FittedCurve curve(0, axis, nullptr);
    curve.setPoints(at({{30, gaussian(30)}, {50, gaussian(50)}, {80, gaussian(80)}}));
    // Samples 40 and 65 lie between the given points, so they tell a Gaussian from straight lines.
    for (int j : {30, 40, 50, 65, 80})
        EXPECT_NEAR(curve.fittedValues().at(j), gaussian(j), 1e-9) << j;
    EXPECT_EQ(curve.fittedValues().at(81), FittedCurve::kNoValue);
}

TEST_F(FittedCurveTest, fourPointsBlendTheGaussiansOfTheTwoTriples)
{
    const CurvePointList points = at({{10, 20.0}, {30, 80.0}, {50, 60.0}, {70, 10.0}});
    FittedCurve curve(0, axis, nullptr);
    curve.setPoints(points);
    // Each triple is fitted to logarithms, and exp turns the parabola back into a Gaussian. The
    // points at 30 and 50 belong to both triples, so both Gaussians pass through them and can be
    // blended in between without a jump.
    const Parabola first = fitParabola(10, std::log(20.0), 30, std::log(80.0), 50, std::log(60.0));
    const Parabola second = fitParabola(30, std::log(80.0), 50, std::log(60.0), 70, std::log(10.0));
    // Between the second and the third point the first triple's Gaussian
    // gives way to the second's.
    EXPECT_NEAR(curve.fittedValues().at(20), std::exp(first.at(20)), 1e-9);
    // The first Gaussian's weight falls linearly from 1 at sample 30 to 0 at sample 50: it is
    // 19/20 at 31 and one half at 40.
    EXPECT_NEAR(curve.fittedValues().at(31), (19 * std::exp(first.at(31)) + std::exp(second.at(31))) / 20, 1e-9);
    EXPECT_NEAR(curve.fittedValues().at(40), (std::exp(first.at(40)) + std::exp(second.at(40))) / 2, 1e-9);
    EXPECT_NEAR(curve.fittedValues().at(60), std::exp(second.at(60)), 1e-9);
    {
        ParamLocker locker;
        scan->dac->linear()->setValue(true);
    }
    // Under the straight-line rule the four points are joined by lines.
    FittedCurve linear(0, QSharedPointer<DacSource>::create(scan), nullptr);
    linear.setPoints(points);
    // Sample 40 is midway between 80 and 60, giving 70, and sample 60 midway between 60 and 10,
    // giving 35.
    EXPECT_DOUBLE_EQ(linear.fittedValues().at(40), 70.0);
    EXPECT_DOUBLE_EQ(linear.fittedValues().at(60), 35.0);
    QVector<double> values;
    // Two points make no triple, so the direct call leaves the values empty.
    curve.fitGaussianSegments(points.mid(0, 2), values);
    EXPECT_TRUE(values.isEmpty());
}

TEST_F(FittedCurveTest, aFitStopsAtTheLastSampleOfTheAxis)
{
    {
        ParamLocker locker;
        scan->samples->setValue(40);
    }
    FittedCurve curve(0, axis, nullptr);
    // Points may lie before sample 0 or far beyond the axis; values are still given for samples 0
    // to 39 only.
    curve.setPoints(at({{-5, 10.0}, {30, 20.0}, {60, 30.0}, {100000, 40.0}}));
    // Equality with itself fails for NaN alone, so this checks that the far point at 100000 still
    // leaves a real number here.
    EXPECT_EQ(curve.fittedValues().at(39), curve.fittedValues().at(39));
    EXPECT_NE(curve.fittedValues().at(39), FittedCurve::kNoValue);
    EXPECT_EQ(curve.fittedValues().at(40), FittedCurve::kNoValue);
    EXPECT_NE(curve.fittedValues().at(0), FittedCurve::kNoValue);
    curve.setPoints(at({{-20, 10.0}, {100000, 20.0}}));
    EXPECT_EQ(curve.fittedValues().at(40), FittedCurve::kNoValue);
    EXPECT_NEAR(curve.fittedValues().at(39), 10.0 + 10.0 * 59 / 100020, 1e-9);
}

TEST(FittedCurveParabola, passesThroughItsThreePoints)
{
    // The three points lie on x² + 1, so the leading coefficient is 1.
    const Parabola p = fitParabola(1, 2, 3, 10, 4, 17);
    EXPECT_NEAR(p.at(1), 2, 1e-12);
    EXPECT_NEAR(p.at(3), 10, 1e-12);
    EXPECT_NEAR(p.at(4), 17, 1e-12);
    EXPECT_NEAR(p.a, 1, 1e-12);
}

} // namespace

namespace {

// Channels and gain steps follow the DAC group of the scan.
class FittedCurveSettingsTest : public FittedCurveTest
{
protected:
    void SetUp() override
    {
        FittedCurveTest::SetUp();
        source = QSharedPointer<DacSource>::create(scan);
    }
    void TearDown() override
    {
        // The source was made from the scan, so this reference is dropped before the base fixture
        // is torn down.
        source.reset();
        FittedCurveTest::TearDown();
    }
    QSharedPointer<DacSource> source;
};

TEST_F(FittedCurveSettingsTest, channelsArePercentagesOfTheMainCurveWhereItHasValues)
{
    {
        ParamLocker locker;
        scan->dac->subCurveCount()->setValue(2);
    }
    FittedCurve curve(0, source, nullptr);
    ASSERT_EQ(curve.channelCount(), 2);
    curve.setPoints(at({{10, 50.0}, {20, 100.0}}));
    // The tolerances are 100, 50 and 25 percent.
    EXPECT_DOUBLE_EQ(curve.channelValues(0).at(15), 75.0);
    // Half of the main curve's 100 at sample 20. Channel 2 is past the count of two and yields no
    // values and no points.
    EXPECT_DOUBLE_EQ(curve.channelValues(1).at(20), 50.0);
    EXPECT_EQ(curve.channelPoints(1), (CurvePointList{{10.0, 10, 25.0}, {20.0, 20, 50.0}}));
    EXPECT_EQ(curve.channelValues(2).at(15), FittedCurve::kNoValue);
    EXPECT_TRUE(curve.channelPoints(2).isEmpty());
    curve.truncateChannels(1);
    EXPECT_EQ(curve.channelCount(), 1);
    EXPECT_TRUE(curve.channelPoints(1).isEmpty());
    EXPECT_EQ(curve.channelPoints(0).size(), 2);
}

TEST_F(FittedCurveSettingsTest, gainStepsNeverPassTheHeadroom)
{
    {
        ParamLocker locker;
        scan->dac->split()->setValue(true);
    }
    FittedCurve curve(0, source, nullptr);
    // Falling from 100 to 1 over samples 0 to 99; the gain of 20 leaves 60 dB.
    curve.setPoints(at({{0, 100.0}, {99, 1.0}}));
    // The steps are ready right after setPoints, with no separate call.
    const QList<int> steps = curve.stepIndexes();
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_LE(steps.size() * FittedCurve::kStepGain, 60.0);
    // The first step begins where the curve falls below the threshold.
    EXPECT_LT(curve.fittedValues().at(steps.first()), FittedCurve::kStepThreshold);
    EXPECT_GE(curve.fittedValues().at(steps.first() - 1), FittedCurve::kStepThreshold);
    EXPECT_EQ(curve.stepFactorAt(steps.first() - 1), 1.0);
    EXPECT_DOUBLE_EQ(curve.stepFactorAt(steps.first()), FittedCurve::stepFactor());
    // A further step starts only where the curve, raised by the steps before it, has again fallen
    // below the threshold. The factor is therefore read one sample earlier, before the new step
    // counts.
    for (int i = 1; i < steps.size(); ++i) {
        const double amplified = curve.fittedValues().at(steps.at(i)) * curve.stepFactorAt(steps.at(i) - 1);
        EXPECT_LT(amplified, FittedCurve::kStepThreshold) << steps.at(i);
    }
    {
        ParamLocker locker;
        scan->gain->setValue(78.0);
    }
    // A changed gain or split setting is followed by an explicit recomputation here, since the
    // points are not set again.
    curve.computeGainSteps();
    EXPECT_TRUE(curve.stepIndexes().isEmpty()) << "one step exceeds the headroom of 2 dB";
    {
        ParamLocker locker;
        scan->gain->setValue(70.0);
        // The lower gain leaves 10 dB of headroom, but with split off there are no steps.
        scan->dac->split()->setValue(false);
    }
    curve.computeGainSteps();
    EXPECT_TRUE(curve.stepIndexes().isEmpty());
}

TEST_F(FittedCurveSettingsTest, aDacPointNearAnotherReplacesIt)
{
    // 200 samples taken one by one: points keep 16 samples apart.
    DacCurve curve(0, source, nullptr);
    // The returned number is the point's place in sample order: 20 goes in front of 50, and 60
    // takes the place of 50, just 10 samples away. The point at 76 is exactly 16 from 60, which is
    // far enough, so both stay.
    EXPECT_EQ(curve.addPoint(50.0, 50, 10.0), 0);
    EXPECT_EQ(curve.addPoint(20.0, 20, 30.0), 0);
    EXPECT_EQ(curve.addPoint(60.0, 60, 11.0), 1);
    EXPECT_EQ(curve.points(), (CurvePointList{{20.0, 20, 30.0}, {60.0, 60, 11.0}}));
    EXPECT_EQ(curve.addPoint(76.0, 76, 5.0), 2);
    EXPECT_EQ(curve.points().size(), 3);
    EXPECT_NE(curve.fittedValues().at(40), FittedCurve::kNoValue);
}

} // namespace
