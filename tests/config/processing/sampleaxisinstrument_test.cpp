// The sample axis of a scan of a real configuration beside the instrument
// that its hardware profile names: the gain range takes the instrument's
// limits for the gain plus the beam's own sensitivity offset, and the
// instrument table gives the setting keyed by the scan's sampling rate.
#include "config/configroot.h"
#include "config/extendedscan/calibrationpeaklist.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/sensitivitycorrection.h"
#include "config/processing/sampleaxis.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/devices/devicevaluepair.h"
#include "param/values/doubleleafphi.h"

#include "../../document/live/testinstrument.h"
#include "../inspection/inspectionprofilefixture.h"
#include "../scan/fixedbeamssolver.h"

#include <cmath>
#include <memory>

namespace {

using namespace inspectiontests;

constexpr double kGain = 25.0;
constexpr int kBeams = 3;

class SampleAxisInstrumentTest : public InspectionProfileTest
{
protected:
    // The solver, the profile and the product file are all in place before makeRoot builds the
    // configuration for S1. If an ASSERT fails here, the test body is skipped but TearDown still
    // runs, with axis possibly null.
    void SetUp() override
    {
        InspectionProfileTest::SetUp();
        m_solver.setBeamCount(kBeams);
        m_installed.reset(new ScopedRayPathSolver(&m_solver));
        setProfiles({{"instrument", "X", 0}});
        writeProduct(QStringLiteral("S1"), "X");
        config = makeRoot(QStringLiteral("S1"));
        ParamLocker locker;
        scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
        gain = dynamic_cast<DoubleLeafPhi *>(scan->child(QStringLiteral("gain")));
        ASSERT_TRUE(gain);
        ASSERT_TRUE(gain->setValue(kGain));
        axis.reset(new SampleAxis(scan));
    }

    // Undoes SetUp in reverse: the axis goes before the configuration whose scan it reads, and the
    // solver stays installed until the configuration is deleted. The inner block releases the lock
    // before the solver and the base are dealt with.
    void TearDown() override
    {
        axis.reset();
        {
            ParamLocker locker;
            delete config;
        }
        m_installed.reset();
        InspectionProfileTest::TearDown();
    }

    // Gives every beam of the scan a calibration peak, beam b's of amplitude
    // amplitudes[b % size]; the sensitivity offsets of the beams.
    QVector<double> calibrate(const QVector<qint16> &amplitudes)
    {
        // The amplitudes repeat when there are more beams than entries, so the list must hold at
        // least one: the index is taken modulo its size.
        ParamLocker locker;
        auto *extended = dynamic_cast<ExtendedScanConfig *>(scan->scanParameters());
        EXPECT_TRUE(extended);
        // EXPECT_TRUE records a failure but goes on, and ASSERT cannot be used in a function that
        // returns a value, so the null case leaves here by hand.
        if (!extended)
            return {};
        CalibrationPeakList::List peaks;
        for (int b = 0; b < scan->beamCount(); ++b) {
            CalibrationPeak peak;
            peak.amplitude = amplitudes.at(b % amplitudes.size());
            // The same index for every beam leaves the amplitude as the only difference between
            // the peaks.
            peak.sampleIndex = 1;
            peaks.append(peak);
        }
        EXPECT_TRUE(extended->sensitivityPeaks()->setValue(peaks));
        return extended->sensitivityCorrection()->values();
    }

    ConfigRoot *config = nullptr;
    KindTaggedNode *scan = nullptr;
    DoubleLeafPhi *gain = nullptr;
    std::unique_ptr<SampleAxis> axis;

private:
    // Declared before m_installed, which holds its address, so that it is destroyed after it.
    FixedBeamsSolver m_solver;
    std::unique_ptr<ScopedRayPathSolver> m_installed;
};

TEST_F(SampleAxisInstrumentTest, withoutAnInstrumentTheRangeReachesFromMinusTheGainToTheHeadroom)
{
    // Neither start value is the expected lower bound of -25, so a call that left lower untouched
    // would fail.
    double lower = 1.0;
    double upper = 1.0;
    axis->gainRange(0, &lower, &upper);
    ParamLocker locker;
    EXPECT_EQ(lower, -kGain);
    EXPECT_EQ(upper, gain->maximum() - kGain);
}

TEST_F(SampleAxisInstrumentTest, theInstrumentLimitsTheGainWithTheBeamsOwnOffset)
{
    const QVector<double> offsets = calibrate({4000, 16000, 30000});
    ASSERT_GE(offsets.size(), 2);
    // The offset counts in tenths. One that rounds to 0 would leave the steps at 250, and the
    // cases could not show that the offset is added.
    ASSERT_NE(std::round(offsets.at(0) * 10.0), 0.0) << "a beam with an offset";
    TestInstrument instrument(QStringLiteral("instrument"));
    double headroom = 0.0;
    {
        ParamLocker locker;
        headroom = gain->maximum() - kGain;
    }
    // The instrument is asked in steps of 0.1, so a gain of 25 is 250 steps. For the beam without
    // an offset, limits 30 below and 50 above give 0.1 * 220 = 22 and 0.1 * 300 = 30, before the
    // cap at the headroom.
    const int gainSteps = int(kGain * 10.0);
    const struct
    {
        const char *what;
        int beam;
        int lowerBelow;
        int upperAbove;
        // The steps that the instrument is asked about.
        int steps;
    } cases[] = {
        {"a beam with a positive or negative offset", 0, 30, 50, gainSteps + int(std::lround(offsets.at(0) * 10.0))},
        {"another beam's offset", 1, 30, 50, gainSteps + int(std::lround(offsets.at(1) * 10.0))},
        {"limits beyond the headroom", 0, 30, 5000, gainSteps + int(std::lround(offsets.at(0) * 10.0))},
        {"a beam beyond the offsets", offsets.size(), 30, 50, gainSteps},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        instrument.lowerBelow = c.lowerBelow;
        instrument.upperAbove = c.upperAbove;
        // Discards calls recorded so far, so that the list compared below holds just what this
        // gainRange call asks.
        instrument.takeCalls();
        double lower = 0.0;
        double upper = 0.0;
        axis->gainRange(c.beam, &lower, &upper);
        EXPECT_EQ(instrument.takeCalls(), QStringList{QStringLiteral("gainLimits 1 %1").arg(c.steps)});
        // Both bounds are capped at the headroom, the lower one too. The tolerance allows for 0.1
        // having no exact binary form.
        EXPECT_NEAR(lower, std::min(headroom, 0.1 * (c.steps - c.lowerBelow)), 1e-9);
        EXPECT_NEAR(upper, std::min(headroom, 0.1 * (c.steps + c.upperAbove)), 1e-9);
    }
}

TEST_F(SampleAxisInstrumentTest, theInstrumentTableGivesTheSettingKeyedByTheSamplingRate)
{
    int rate = 0;
    {
        ParamLocker locker;
        rate = int(scan->child(QStringLiteral("samplingRate"))->variantValue().toDouble());
        auto &table = profile("instrument")->groupA().registerValues();
        // The row of a neighbouring key comes first and the wanted key appears twice, so only a
        // search by key that stops at its first match gives 7; taking the first row would give 3
        // and the last match 9.
        for (const auto &row : {std::make_pair(rate + 1, 3), std::make_pair(rate, 7), std::make_pair(rate, 9)}) {
            auto *entry = static_cast<hmi::param::DeviceValuePair *>(table.append(QString()));
            entry->key().setValue(double(row.first));
            entry->setting().setValue(row.second);
        }
        // The conventional channels' table holds another setting.
        auto *other = static_cast<hmi::param::DeviceValuePair *>(
            profile("instrument")->groupB().registerValues().append(QString()));
        other->key().setValue(double(rate));
        other->setting().setValue(5);
    }
    EXPECT_EQ(axis->instrumentTableValue(), 7u) << "the first entry of the key, phased-array channels";
    // With the profiles gone the lookup yields 0 instead of the 7 read a moment before, so the
    // value is not kept from the earlier call.
    setProfiles({});
    EXPECT_EQ(axis->instrumentTableValue(), 0u) << "a profile that does not resolve";
}

} // namespace
