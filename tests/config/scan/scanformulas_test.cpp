// A beam scan works out its sampling, its data block and its pulse timing
// from its range, the part's velocity, the frequency, the sub-sampling and
// its beam count; the inspection's cycle time, frame rate and data rate
// follow from them.

#include "config/configroot.h"
#include "config/fmc/fmcscanparams.h"
#include "config/inspection/acquisitionfigures.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/scansumparam.h"
#include "config/part/partconfig.h"
#include "config/processing/sampleaxis.h"
#include "config/scan/inspectionboundscanvalue.h"
#include "config/scan/prf.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scandependentcountparam.h"
#include "config/scan/scanformulas.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/temporaryprofilefolder.h"

#include "../fmc/fmcscanfixture.h"
#include "fixedbeamssolver.h"

#include <cmath>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

class ScanFormulasTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        solver.setBeamCount(1);
        ParamLocker locker;
        m_file = new Param(root(), QStringLiteral("file"));
    }
    void TearDown() override
    {
        {
            ParamLocker locker;
            delete m_file;
        }
        ConfigTreeTest::TearDown();
    }

    // A configuration for an instrument with these properties.
    ConfigRoot *configurationWith(const QByteArray &properties)
    {
        static int count = 0;
        const QString id = QStringLiteral("formulas%1").arg(++count);
        EXPECT_TRUE(m_profiles.write(id, properties));
        ParamLocker locker;
        return new ConfigRoot(m_file, id, id);
    }
    static ScanConfig *appendBeamScan(ConfigRoot *configuration)
    {
        ParamLocker locker;
        return dynamic_cast<BeamScan *>(configuration->scans()->append(BeamScan::typeName()))->scanParameters();
    }
    static Leaf *member(Param *node, const char *name)
    {
        return static_cast<Leaf *>(node->child(QString::fromLatin1(name)));
    }
    static Leaf *member(ScanConfig *scan, const char *name) { return member(scan->element(), name); }
    static double number(ScanConfig *scan, const char *name) { return member(scan, name)->variantValue().toDouble(); }
    static int integer(ScanConfig *scan, const char *name) { return member(scan, name)->integerValue(); }
    // Sets a number or a choice by its value and checks that it took it.
    static void set(Param *node, const char *name, const QVariant &value)
    {
        Leaf *leaf = member(node, name);
        const bool choice = leaf->isEnumerated();
        leaf->setValueFromVariant(choice ? QVariant(value.toUInt()) : value);
        if (choice) {
            ASSERT_EQ(leaf->integerValue(), value.toInt()) << name;
        } else {
            ASSERT_DOUBLE_EQ(leaf->variantValue().toDouble(), value.toDouble()) << name;
        }
    }

    // One beam per scan unless a test asks for more.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
    TemporaryProfileFolder m_profiles;
    Param *m_file = nullptr;
};

// The inputs of a case, and the members' values worked out by hand from
// them: n = whole(rate x 2 x range / velocity / 1e6 + 0.5) samples over the
// round trip; a count of one sample in f is ((n + f) / f + 3) down to a
// multiple of 4; the automatic factor is the largest power of two that
// leaves 10 samples per mm of the full count, raised while the count over
// it exceeds 8192; the rate its range allows is 1e6 x velocity / (2 x stop),
// the pulse rate the smaller of it and the instrument's 5000 Hz. The data
// block and the repetition period also follow the beam count, which the test
// varies: they are worked out from it where they are checked.
struct FormulaCase
{
    double range;
    double velocity;
    int frequency;
    int selector;
    int manualCount;
    double samplingRate;
    unsigned dependentCount;
    int autoFactor;
    int effectiveFactor;
    unsigned amplitudes;
    int fullRateSamples;
    double samplesPerMm;
    double rangeRate;
    double prf;
};

const FormulaCase kFormulaCases[] = {
    {50, 5.92, 0, 8, 0, 100e6, 1692u, 2, 2, 848u, 1696, 16.96, 49333.33, 5000.0},
    // A longer range: more samples, a lower rate from the range.
    {100, 5.92, 0, 8, 0, 100e6, 3380u, 2, 2, 1692u, 3384, 16.92, 26909.09, 5000.0},
    // A slower wave: more samples, a larger automatic factor.
    {50, 3.24, 0, 8, 0, 100e6, 3088u, 4, 4, 772u, 3088, 15.44, 27000.0, 5000.0},
    // No sub-sampling.
    {50, 5.92, 0, 0, 0, 100e6, 1692u, 2, 1, 1692u, 1692, 33.84, 49333.33, 5000.0},
    // A quarter of the frequency, one sample in eight.
    {50, 5.92, 2, 3, 0, 25e6, 424u, 1, 8, 56u, 448, 1.12, 49333.33, 5000.0},
    // The manual count, whatever the range.
    {50, 5.92, 0, 8, 1000, 100e6, 1000u, 2, 2, 1000u, 2000, 20.0, 49333.33, 5000.0},
    // A range whose echo limits the rate; the automatic factor grows until
    // the count fits the instrument's samples.
    {2000, 5.92, 0, 8, 0, 100e6, 67572u, 16, 16, 4224u, 67584, 2.112, 1472.64, 1472.64},
};

// A header of 256 bytes, then 16 bytes and two bytes a sample for each beam.
double dataBlockSizeOf(int beams, unsigned samples)
{
    return 256.0 + 16.0 * beams + 2.0 * beams * samples;
}

// In microseconds: each beam fired as often as the repetition count says.
double repetitionPeriodOf(double prf, int beams, int repetitions)
{
    return 1.0e6 / prf * beams * repetitions;
}

TEST_F(ScanFormulasTest, eachMemberHasItsHandComputedValueAndMovesWithItsInputs)
{
    for (const int beams : {1, 3, 16}) {
        SCOPED_TRACE(testing::Message() << beams << " beams");
        solver.setBeamCount(beams);
        ConfigRoot *configuration = configurationWith(QByteArray());
        ScanConfig *scan = appendBeamScan(configuration);
        ParamLocker locker;
        ASSERT_EQ(integer(scan, "beamQty"), beams);
        ASSERT_EQ(integer(scan, "intSettingB"), 1) << "each beam fired once";
        // One scan, changed from case to case: every member follows its inputs.
        for (const FormulaCase &c : kFormulaCases) {
            SCOPED_TRACE(testing::Message() << c.range << " mm at " << c.velocity << ", frequency " << c.frequency
                                            << ", selector " << c.selector << ", manual " << c.manualCount);
            set(configuration->part(), "longWaveVelocity", c.velocity);
            set(scan->element(), "rangePath", c.range);
            set(scan->element(), "acquisitionFreqSelect", c.frequency);
            set(scan->element(), "subSamplingSelector", c.selector);
            set(scan->element(), "manualSampleCount", c.manualCount);
            const double start = scan->startPath()->value();
            EXPECT_DOUBLE_EQ(number(scan, "stopPath"), start + c.range);
            EXPECT_DOUBLE_EQ(number(scan, "roundTripStop"), 2 * (start + c.range));
            EXPECT_DOUBLE_EQ(number(scan, "roundTripRange"), 2 * c.range);
            EXPECT_DOUBLE_EQ(number(scan, "samplingRate"), c.samplingRate);
            EXPECT_EQ(member(scan, "dependentCount")->variantValue().toUInt(), c.dependentCount);
            EXPECT_EQ(SampleAxis(scan->element()).sampleCount(), c.dependentCount);
            EXPECT_EQ(integer(scan, "autoSubSamplingFactor"), c.autoFactor);
            EXPECT_EQ(integer(scan, "effectiveSubSamplingFactor"), c.effectiveFactor);
            EXPECT_EQ(member(scan, "amplitudesPerBeamPulser")->variantValue().toUInt(), c.amplitudes);
            EXPECT_EQ(integer(scan, "computedIntH"), int(c.amplitudes));
            EXPECT_EQ(integer(scan, "computedIntI"), c.fullRateSamples);
            EXPECT_DOUBLE_EQ(number(scan, "samplesPerMm"), c.samplesPerMm);
            EXPECT_DOUBLE_EQ(number(scan, "dataBlockSize"), dataBlockSizeOf(beams, c.amplitudes));
            EXPECT_DOUBLE_EQ(number(scan, "computedValueR"), c.rangeRate);
            EXPECT_DOUBLE_EQ(number(scan, "prf"), c.prf);
            EXPECT_DOUBLE_EQ(number(scan, "repetitionPeriod"), repetitionPeriodOf(c.prf, beams, 1));
            if (c.selector == 8) {
                EXPECT_EQ(member(scan, "subSamplingSelector")->valueText(),
                          QStringLiteral("Auto (x%1)").arg(c.autoFactor));
            }
        }
    }
    // The wave mode marks a file, and the configuration is in none.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("subSamplingSelector: changed outside any open file")));
}

TEST_F(ScanFormulasTest, countsAndFactorsAtTheirEdges)
{
    struct Case
    {
        const char *what;
        double rate;
        unsigned factor;
        double velocity;
        double range;
        bool counted;
        unsigned count;
    } cases[] = {
        // n = 10 and n = 12 samples: 10 + 1 goes up to 12, 12 + 1 to 16.
        {"ten samples", 1e6, 1, 1.0, 4.9, true, 12},   {"twelve samples", 1e6, 1, 1.0, 5.9, true, 16},
        {"no rate", 0.0, 1, 5.92, 50.0, false, 0},     {"no velocity", 100e6, 1, 0.0, 50.0, false, 0},
        {"no factor", 100e6, 0, 5.92, 50.0, false, 0}, {"a negative range", 100e6, 1, 5.92, -50.0, true, 4},
    };
    for (const Case &c : cases) {
        unsigned count = 99;
        EXPECT_EQ(scanformulas::sampleCount(c.rate, c.factor, c.velocity, c.range, count), c.counted) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_EQ(count % 4, 0u) << c.what;
    }
    const double rates[] = {100e6, 50e6, 25e6, 12.5e6, 6.25e6, 3.125e6, 0.0};
    for (int choice = 0; choice < 7; ++choice)
        EXPECT_DOUBLE_EQ(scanformulas::samplingRateOf(choice), rates[choice]) << choice;
    EXPECT_DOUBLE_EQ(scanformulas::samplingRateOf(-1), 0.0);

    ScanConfig *scan = appendBeamScan(configurationWith(QByteArray()));
    ParamLocker locker;
    set(scan->element(), "rangePath", 0.0);
    EXPECT_EQ(integer(scan, "autoSubSamplingFactor"), 1) << "no range, no ratio of samples to range";
    EXPECT_DOUBLE_EQ(number(scan, "samplesPerMm"), 0.0);
}

TEST_F(ScanFormulasTest, onlyTheDeviceLimitedCountFollowsTheSubSampling)
{
    ScanConfig *scan = appendBeamScan(configurationWith(QByteArray()));
    ParamLocker locker;
    Param *factor = member(scan, "effectiveSubSamplingFactor");
    auto *plain = static_cast<ScanDependentCountParam *>(member(scan, "dependentCount"));
    auto *limited = static_cast<ScanDependentCountParam *>(member(scan, "amplitudesPerBeamPulser"));
    EXPECT_FALSE(plain->trigger()->watchedParams().contains(factor));
    EXPECT_TRUE(limited->trigger()->watchedParams().contains(factor));
    for (const char *input : {"samplingRate", "soundVelocity", "rangePath", "manualSampleCount"}) {
        EXPECT_TRUE(plain->trigger()->watchedParams().contains(member(scan, input))) << input;
        EXPECT_TRUE(limited->trigger()->watchedParams().contains(member(scan, input))) << input;
    }
}

TEST_F(ScanFormulasTest, theRepetitionChoiceIsTheFirstOfItsSet)
{
    ScanConfig *scan = appendBeamScan(configurationWith(QByteArray()));
    ParamLocker locker;
    const struct
    {
        int free;
        int set;
        int choice;
    } cases[] = {{0, 1, 0}, {0, 8, 3}, {0, 32, 5}, {0, 12, 2}, {1, 8, 0}};
    for (const auto &c : cases) {
        set(scan->element(), "intSettingA", c.free);
        set(scan->element(), "intSettingB", c.set);
        EXPECT_EQ(integer(scan, "computedIntA"), c.choice) << c.free << " " << c.set;
    }
    // The set marks a file, and the configuration is in none.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("intSettingB: changed outside any open file")));
}

TEST_F(ScanFormulasTest, theInspectionsFiguresFollowTheScans)
{
    ConfigRoot *configuration = configurationWith(QByteArray());
    {
        ParamLocker locker;
        while (configuration->scans()->childCount() > 0)
            delete configuration->scans()->childAt(0);
    }
    ScanConfig *first = appendBeamScan(configuration);
    ScanConfig *second = appendBeamScan(configuration);
    InspectionConfig *inspection = configuration->inspection();
    ParamLocker locker;
    for (ScanConfig *scan : {first, second}) {
        set(configuration->part(), "longWaveVelocity", 5.92);
        set(scan->element(), "rangePath", 50.0);
        set(scan->element(), "acquisitionFreqSelect", 0);
    }
    set(second->element(), "rangePath", 2000.0);
    // 200 us and 1e6 / 1472.64 us: the frames come at the maximum rate.
    const double cycle = 200.0 + 1.0e6 / 1472.64;
    EXPECT_DOUBLE_EQ(inspection->acquisitionCycleTime()->value(), cycle);
    const double frameRate = inspection->effectiveFrameRate()->value();
    EXPECT_GT(frameRate, 0.0);
    EXPECT_DOUBLE_EQ(frameRate, std::min(inspection->maxFrameRate()->value(), 1.0e6 / cycle));
    EXPECT_DOUBLE_EQ(inspection->frameDataSize()->value(), 1968.0 + 8720.0);
    EXPECT_DOUBLE_EQ(inspection->dataRate()->value(), (1968.0 + 8720.0) * frameRate);
    // 2 x 50 / 5.92 us of listening in every 200 us.
    EXPECT_DOUBLE_EQ(first->listeningShare()->value(), 100.0 / 5.92 * 5000.0 / 1.0e6 * 100.0);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ScanFormulasTest, thePulseRateIsTheUsersOrTheSmallerLimit)
{
    ConfigRoot *configuration = configurationWith("rateLimitMultiElement=3000\n");
    ScanConfig *scan = appendBeamScan(configuration);
    ParamLocker locker;
    auto *prf = dynamic_cast<Parameter::Prf *>(member(scan, "prf"));
    ASSERT_NE(prf, nullptr);
    set(configuration->part(), "longWaveVelocity", 5.92);
    set(scan->element(), "rangePath", 50.0);
    EXPECT_DOUBLE_EQ(prf->value(), 3000.0) << "the instrument's limit below the range's 49333.33";
    EXPECT_DOUBLE_EQ(prf->maximum(), 3000.0);
    EXPECT_DOUBLE_EQ(prf->minimum(), 1.0);
    EXPECT_TRUE(prf->isActive());
    set(scan->element(), "prfControl", 1);
    EXPECT_DOUBLE_EQ(number(scan, "manualPrf"), 3000.0) << "the user starts from the rate the scan took";
    set(scan->element(), "manualPrf", 1200.0);
    EXPECT_DOUBLE_EQ(prf->value(), 1200.0);
    EXPECT_FALSE(prf->isActive()) << "the user's rate stands";
    EXPECT_DOUBLE_EQ(number(scan, "repetitionPeriod"), 1.0e6 / 1200.0);
    set(scan->element(), "intSettingB", 4);
    EXPECT_DOUBLE_EQ(number(scan, "repetitionPeriod"), 4 * 1.0e6 / 1200.0) << "four repetitions of the beam";
    set(scan->element(), "prfControl", 2);
    EXPECT_DOUBLE_EQ(prf->value(), 1200.0);
    EXPECT_TRUE(prf->isActive());
    set(scan->element(), "prfControl", 0);
    EXPECT_DOUBLE_EQ(number(scan, "manualPrf"), 1200.0) << "left as the user gave it";
    EXPECT_DOUBLE_EQ(prf->value(), 3000.0);
    // A range whose echo allows 6e6 / (2 x 2000) = 1500 Hz, below the limit.
    set(configuration->part(), "longWaveVelocity", 6.0);
    set(scan->element(), "rangePath", 2000.0 - scan->startPath()->value());
    set(scan->element(), "prfControl", 1);
    EXPECT_DOUBLE_EQ(number(scan, "manualPrf"), 1500.0);
    EXPECT_EQ(prf->displayName(), member(scan, "manualPrf")->displayName());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("intSettingB: changed outside any open file")));
}

TEST_F(ScanFormulasTest, theGainTextShowsTheGainAboveTheReference)
{
    ScanConfig *scan = appendBeamScan(configurationWith(QByteArray()));
    ParamLocker locker;
    set(scan->element(), "gainRef", 40.0);
    const struct
    {
        double gain;
        double offset;
        double difference;
        const char *text;
    } cases[] = {{46.5, 0.0, 6.5, "+6.5(40.0)"}, {38.0, 0.0, -2.0, "-2.0(40.0)"}, {40.0, 2.0, 0.0, "+0.0(40.0)*"}};
    for (const auto &c : cases) {
        set(scan->element(), "gain", c.gain);
        set(scan->element(), "valueSettingA", c.offset);
        EXPECT_DOUBLE_EQ(number(scan, "computedValueD"), c.difference) << c.gain;
        EXPECT_EQ(member(scan, "computedTextA")->variantValue().toString(), QString::fromLatin1(c.text)) << c.gain;
    }
}

class FmcScanFormulasTest : public FmcScanFixture
{
};

TEST_F(FmcScanFormulasTest, aFullMatrixCaptureScanSamplesItsTfmGrid)
{
    ParamLocker locker;
    ASSERT_EQ(fmc->scanKind()->currentKind(), 5);
    auto value = [this](const char *name) {
        return static_cast<Leaf *>(fmc->element()->child(QString::fromLatin1(name)))->variantValue().toDouble();
    };
    EXPECT_EQ(value("subSamplingSelector"), 0);
    EXPECT_EQ(value("autoSubSamplingFactor"), 1);
    EXPECT_EQ(value("effectiveSubSamplingFactor"), 1);
    const TfmConfig *tfm = fmc->tfm();
    const double columns = tfm->roiIndexPointCount();
    const double rows = tfm->roiDepthPointCount();
    ASSERT_GT(columns * rows, 0.0);
    const double depth = tfm->roiMaxDepth()->variantValue().toDouble() - tfm->roiMinDepth()->variantValue().toDouble();
    EXPECT_EQ(value("computedIntH"), rows);
    EXPECT_DOUBLE_EQ(value("samplesPerMm"), rows / depth);
    // Each transmit-receive pair a beam of 16 bytes, each grid point two.
    const double beams = fmc->beamQty()->value();
    EXPECT_DOUBLE_EQ(value("dataBlockSize"), 256 + 16 * beams * beams + 2 * columns * rows);
    // The pulse rate is the rate at which the listening fills its share.
    EXPECT_GT(value("prf"), 0.0);
    EXPECT_DOUBLE_EQ(value("prf"), fmc->effectiveRateLimit());
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
