// The DGS curve of a scan computed from its DGS settings and the probe's
// diagram, each value computed here from the curve's formulas: the main
// curve and the scan gain with it, the rebuilds the node makes and skips,
// the degenerate curve and the unusable near field that leave no points and
// no gain, the calibration of the reference gain from an echo, and the
// equivalent reflector size of an echo.
#include "config/processing/dgscurve.h"

#include "config/part/partconfig.h"
#include "config/processing/dgsconstants.h"
#include "config/processing/dgsevaluator.h"
#include "config/processing/dgsnode.h"
#include "config/processing/generaldgstable.h"
#include "config/processing/processingresult.h"
#include "config/scan/processingconfiggroup.h"
#include "config/structurenodes/refcountedpairnode.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/usermessage.h"
#include "support/usermessages.h"

#include "common/loggedtext.h"
#include "config/layers/layerfixture.h"

#include <cmath>

namespace dgscurvetest {

using hmi::param::ParamLocker;
using namespace generaldgstable;

constexpr double kFrequency = 5.0e6;
constexpr double kNearField = 5.0;
constexpr double kPartCoefficient = 0.01;
constexpr double kAttenuation = 0.002;
constexpr double kReferenceGain = 10.0;
constexpr double kBackWallTerm = 4.0;
// The registration level is the key of this curve.
constexpr int kLevelCurve = 8;
constexpr int kWarningLevel = 3;

class DgsCurveTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        ParamLocker locker;
        probe = config->probes()->childAt(0);
        set(probe, "frequency", kFrequency);
        set(probe, "nearField", kNearField);
        set(config->part(), "extraLength", kPartCoefficient);
        group = DgsEvaluator::groupOf(scan);
        group->attenuation()->setValue(kAttenuation);
        group->ratio()->setValue(kReferenceGain);
        group->reflectorSize()->setValue(kBackWallTerm);
        group->commonElementValue()->setValue(levelKey());
        node = dynamic_cast<DgsNode *>(scan->child(QStringLiteral("processingNodeE")));
        ASSERT_NE(node, nullptr);
        curve = dynamic_cast<DgsCurve *>(node->editableResult(0)->curve().data());
        ASSERT_NE(curve, nullptr);
        takePendingUserMessages();
    }

    void TearDown() override
    {
        takePendingUserMessages();
        LayerTest::TearDown();
    }

    static void set(hmi::param::Param *parent, const char *key, const QVariant &value)
    {
        // An equal value is not set again.
        parent->child(QLatin1String(key))->setValueFromVariant(value);
        ASSERT_DOUBLE_EQ(parent->child(QLatin1String(key))->variantValue().toDouble(), value.toDouble()) << key;
    }
    double scanNumber(const char *key) const
    {
        ParamLocker locker;
        return scan->child(QLatin1String(key))->variantValue().toDouble();
    }
    double transducerSize() const
    {
        ParamLocker locker;
        return group->effectiveDiameter()->value();
    }
    double levelKey() const { return kLevelCurve * kKeyStep * transducerSize(); }
    // D² f / (4 v): the near field of the effective transducer size.
    double nearFieldLength() const
    {
        const double d = transducerSize();
        return d * d * kFrequency / (4.0 * scanNumber("soundVelocity") * 1.0e6);
    }
    static double curveMinimum(int i)
    {
        double minimum = kGains[i][0];
        for (int j = 0; j < kPointCount && kGains[i][j] <= minimum + dgs::kRiseThreshold; ++j)
            minimum = std::min(minimum, kGains[i][j]);
        return minimum;
    }
    // The gain of diagram curve i at a distance, between its points.
    static double tableGain(int i, double distance)
    {
        for (int j = 1; j < kPointCount; ++j) {
            const double x0 = kDistances[j - 1] * kNearField;
            const double x1 = kDistances[j] * kNearField;
            if (distance <= x1)
                return kGains[i][j - 1] + (kGains[i][j] - kGains[i][j - 1]) * (distance - x0) / (x1 - x0);
        }
        return kGains[i][0];
    }

    struct Expected
    {
        double gain = 0.0;
        QVector<double> positions;
        QVector<double> amplitudes;
    };
    // The main curve of the registration level: the scan gain
    // G_ref + l + 2 N alpha, and the thinned diagram points with their
    // amplitudes 80 x 10^(-(2 x alpha + y - l - 2 N beta) / 20).
    Expected expectedMainCurve() const
    {
        Expected expected;
        const double l = curveMinimum(kLevelCurve);
        const double n = nearFieldLength();
        expected.gain = kReferenceGain + l + kPartCoefficient * 2.0 * n;
        const double s = l + 2.0 * n * kAttenuation;
        for (int j = 0; j < kPointCount; ++j) {
            const double x = kDistances[j] * kNearField;
            if (!expected.positions.isEmpty() && x - expected.positions.last() < kNearField * dgs::kThinningShare)
                continue;
            expected.positions.append(x);
            const double y = 2.0 * x * kPartCoefficient + kGains[kLevelCurve][j] - s;
            expected.amplitudes.append(dgs::kAmplitudeScale * std::pow(10.0, -y / 20.0));
        }
        return expected;
    }

    void expectPoints(const Expected &expected) const
    {
        ParamLocker locker;
        ASSERT_EQ(curve->points().size(), expected.positions.size());
        for (int k = 0; k < expected.positions.size(); ++k) {
            EXPECT_NEAR(curve->points().at(k).position, expected.positions.at(k), 1e-9) << k;
            EXPECT_NEAR(curve->points().at(k).value, expected.amplitudes.at(k), 1e-9 * expected.amplitudes.at(k)) << k;
        }
    }

    // The receiving probe's own diagram: curves of keys 0.5, 1, 2 and 3
    // whose gains rise by 40 dB per decade of distance from 1 to 100 and
    // fall by 40 dB per decade of size, of the given number of points.
    void giveProbeItsOwnDiagram(int points)
    {
        DgsDiagram diagram;
        for (double key : {0.5, 1.0, 2.0, 3.0}) {
            DoubleListValue c(key);
            for (int j = 0; j < points; ++j) {
                const double x = std::pow(10.0, 2.0 * j / std::max(1, points - 1));
                c.append(Point2D(x, 40.0 * std::log10(x) - 40.0 * std::log10(key)));
            }
            diagram.insert(key, c);
        }
        ParamLocker locker;
        ASSERT_TRUE(static_cast<ProbeConfig *>(probe)->dgsData()->setValue(diagram));
    }

    hmi::param::Param *probe = nullptr;
    ProcessingConfigGroup *group = nullptr;
    DgsNode *node = nullptr;
    DgsCurve *curve = nullptr;
};

TEST_F(DgsCurveTest, computesTheMainCurveAndTheScanGainWithIt)
{
    const Expected expected = expectedMainCurve();
    EXPECT_EQ(curve->rebuild(), expected.positions.size());
    expectPoints(expected);
    EXPECT_NEAR(scanNumber("gain"), expected.gain, 1e-9);
    EXPECT_NEAR(scanNumber("gainRef"), expected.gain, 1e-9);
    ParamLocker locker;
    EXPECT_NEAR(group->referenceGain()->value(), expected.gain, 1e-9);
}

TEST_F(DgsCurveTest, isRebuiltWhenTheRegistrationLevelReallyChanges)
{
    ASSERT_GT(curve->rebuild(), 2);
    {
        ParamLocker locker;
        curve->clearPoints();
    }
    node->setRegistrationLevel(node->registrationLevel() + 1e-12);
    EXPECT_EQ(curve->pointCount(), 0);
    node->setRegistrationLevel(levelKey() * 2.0);
    node->setRegistrationLevel(levelKey());
    expectPoints(expectedMainCurve());
}

TEST_F(DgsCurveTest, aDegenerateCurveOrAnUnusableNearFieldLeavesNoPoints)
{
    const double gainBefore = scanNumber("gain");
    {
        ParamLocker locker;
        set(probe, "nearField", 0.0);
    }
    int count = -1;
    std::string text = loggedText(kWarningLevel, [&] { count = curve->rebuild(); });
    EXPECT_EQ(count, 0);
    EXPECT_NE(text.find("has no points"), std::string::npos) << text;
    // The unusable near field never reaches the scan's gain.
    EXPECT_DOUBLE_EQ(scanNumber("gain"), gainBefore);

    {
        ParamLocker locker;
        set(probe, "nearField", kNearField);
        group->commonElementValue()->setValue(1.0);
    }
    giveProbeItsOwnDiagram(2);
    text = loggedText(kWarningLevel, [&] { count = curve->rebuild(); });
    EXPECT_EQ(count, 0);
    EXPECT_NE(text.find("Fewer than three points make no curve or outline. (DGS curve)"), std::string::npos) << text;
}

TEST_F(DgsCurveTest, anUnusableNearFieldBuildsNoDiagramAndIsLoggedOnce)
{
    {
        ParamLocker locker;
        set(probe, "nearField", 0.0);
    }
    const QSharedPointer<DgsEvaluator> evaluator = node->evaluator();
    int sizes[2] = {-1, -1};
    const std::string text = loggedText(kWarningLevel, [&] {
        for (int &size : sizes)
            size = evaluator->buildDiagram().size();
    });
    EXPECT_EQ(sizes[0], 0);
    EXPECT_EQ(sizes[1], 0);
    const std::string once = "no DGS diagram for a transducer size";
    const size_t first = text.find(once);
    EXPECT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(once, first + 1), std::string::npos) << text;
    {
        ParamLocker locker;
        set(probe, "nearField", kNearField);
    }
    const DgsDiagram diagram = evaluator->buildDiagram();
    ASSERT_EQ(diagram.size(), kCurveCount);
    EXPECT_DOUBLE_EQ((diagram.cbegin() + 1).value().points().at(0).x(), kDistances[0] * kNearField);
}

TEST_F(DgsCurveTest, calibratesTheReferenceGainFromAnEcho)
{
    ParamLocker locker;
    // Beyond the near field, where a side-drilled hole has a disc size.
    const int sample = node->evaluator()->indexOf(3.0 * kNearField);
    const double distance = node->evaluator()->positionOf(sample);
    ASSERT_GT(distance, kNearField);
    const double gain = scanNumber("gain");
    // The disc of a hole of 3 mm at that distance, c sqrt(lambda sqrt(h d)),
    // and its place between the diagram's curves.
    const double hole = 3.0;
    const double wavelength = scanNumber("soundVelocity") * 1.0e6 / kFrequency;
    const double holeDisc = dgs::kHoleFactor * std::sqrt(wavelength * std::sqrt(hole * distance));
    const double holeCurve = holeDisc / (kKeyStep * transducerSize());
    ASSERT_GT(holeCurve, 1.0);
    ASSERT_LT(holeCurve, kCurveCount - 1.0);
    ASSERT_NE(holeCurve, std::floor(holeCurve));
    const struct
    {
        int kind;
        double size;
        double curve;
        double backWall;
    } cases[] = {{0, 0.0, 0.0, kBackWallTerm}, {1, hole, holeCurve, 0.0}, {2, levelKey(), kLevelCurve, 0.0}};
    for (const auto &c : cases) {
        group->curveMode()->setValue(ThreeWayChoiceF(c.kind));
        if (c.kind != 0)
            group->gainOffset()->setValue(c.size);
        ASSERT_EQ(curve->calibrateFromPoint(sample, 40.0), DgsCurve::Calibrated) << c.kind;
        // The echo at 40 % stands 20 log10(80 / 40) dB below the curve,
        // which lies between the diagram's curves as its size does.
        const int below = int(std::floor(c.curve));
        const double share = c.curve - below;
        const double curveGain =
            (1.0 - share) * tableGain(below, distance) + (share > 0.0 ? share * tableGain(below + 1, distance) : 0.0);
        const double expected = gain - curveGain + 20.0 * std::log10(2.0) + c.backWall;
        EXPECT_NEAR(group->ratio()->value(), expected, 1e-9) << c.kind;
        const QList<UserMessage> messages = takePendingUserMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().icon, UserMessage::Information);
    }
    group->ratio()->setValue(kReferenceGain);
    for (double amplitude : {5.0, 150.0, std::nan("")}) {
        EXPECT_EQ(curve->calibrateFromPoint(sample, amplitude), DgsCurve::OutOfRange);
        EXPECT_DOUBLE_EQ(group->ratio()->value(), kReferenceGain);
    }
    EXPECT_TRUE(takePendingUserMessages().isEmpty());
}

TEST_F(DgsCurveTest, refusesAReferenceItCannotPlace)
{
    ParamLocker locker;
    // A side-drilled hole inside the near field has no disc size.
    group->curveMode()->setValue(ThreeWayChoiceF(1));
    group->gainOffset()->setValue(3.0);
    const int inside = node->evaluator()->indexOf(kNearField / 2.0);
    EXPECT_EQ(curve->calibrateFromPoint(inside, 50.0), DgsCurve::Refused);
    QList<UserMessage> messages = takePendingUserMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().icon, UserMessage::Critical);
    EXPECT_TRUE(messages.first().text.contains(QStringLiteral("not defined")));
    // Beyond the near field it is one.
    EXPECT_EQ(curve->calibrateFromPoint(node->evaluator()->indexOf(3.0 * kNearField), 50.0), DgsCurve::Calibrated);
    takePendingUserMessages();
    EXPECT_DOUBLE_EQ(group->gainOffset()->value(), 3.0);
}

TEST_F(DgsCurveTest, sizesAnEchoAgainstTheDiagram)
{
    giveProbeItsOwnDiagram(3);
    const double distance = 10.0;
    const struct
    {
        double level;
        double amplitude;
        double size;
    } cases[] = {
        {1.0, 100.0, 1.0},        // at the registration level
        {1.0, 200.0, 1.5},        // 6 dB stronger: half way to the curve 12 dB up
        {3.0, 200.0, 4.0},        // stronger than every curve: the largest key + 1
        {0.2, 50.0, 1.0},         // weaker than the smallest curve: key 1
        {1.0, 0.0, 0.0},          // no echo, no size
        {1.0, -20.0, 0.0},        // a signed amplitude below 0
        {1.0, std::nan(""), 0.0}, // and one that is not a number
    };
    for (const auto &c : cases) {
        {
            ParamLocker locker;
            group->commonElementValue()->setValue(c.level);
        }
        EXPECT_NEAR(curve->equivalentReflectorSize(distance, c.amplitude), c.size, 1e-9)
            << c.level << " " << c.amplitude;
    }
}

} // namespace dgscurvetest
