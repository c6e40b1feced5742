// The times up to which a scan's laws reach, on its sample clock, and the
// inputs for which they cannot be computed.

#include "config/probe/probeconfig.h"
#include "config/scan/lawrecordtimes.h"
#include "config/scan/recordvectorleaf.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include "common/probewedge.h"
#include "fixedlawbuilder.h"
#include "sixteenbeamscanfixture.h"

#include <cmath>
#include <limits>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;
using hmi::param::PreValidation::Invalid;
using hmi::param::PreValidation::Valid;

class LawRecordTimesTest : public SixteenBeamScanFixture
{
protected:
    // The cast is unchecked, so the name must be that of an existing child that really is a Leaf.
    static Leaf *member(ScanConfig *scan, const char *name)
    {
        return static_cast<Leaf *>(scan->element()->child(QString::fromLatin1(name)));
    }
    // The builder's records change without an input of the table changing.
    static void rebuildLaws(ScanConfig *scan)
    {
        ParamLocker locker;
        // The change notification is called by hand, with no parameter behind it, so that the next
        // read asks the builder again instead of using records of the former shape.
        static_cast<RecordVectorLeaf *>(scan->element()->child(QStringLiteral("lawRecordTable")))
            ->watchedParamChanged(nullptr);
    }
    // Microseconds of the nanoseconds, rounded to the nearest sample.
    static double onClock(double nanoseconds, double rate)
    {
        // At 100 MHz, 307 ns are 30.7 samples; adding a half and taking the floor gives 31, which
        // is 0.31 microseconds.
        return 1.0e6 * std::floor(rate * nanoseconds * 1.0e-9 + 0.5) / rate;
    }

    // Declared before the scoped installation that takes its address: members are destroyed in
    // reverse order, so the installation ends while the builder still exists.
    FixedLawBuilder builder;
    ScopedLawRecordBuilder installedBuilder{&builder};
};

TEST_F(LawRecordTimesTest, theTimesAreTheLatestReachOfTheSixteenLawsOnTheSampleClock)
{
    // Beam i: shifts 10 i + 7 and 5 i, delays up to 3 i and 2 i; the last
    // beam reaches furthest, 307 ns to its end and 75 ns to its listening.
    builder.shape = [](int i, LawRecord &record) {
        // For beam 15 the transmit side gives 157 + 45 = 202 ns and the receive side 75 + 30 = 105
        // ns, together the 307 ns expected as end time. The count time is expected to be the
        // receive shift of 75 ns alone, without the delays.
        record.transmit.shift = 10 * i + 7;
        record.transmit.delays = {i, 3 * i, 0};
        record.receive.shift = 5 * i;
        record.receive.delays = {2 * i, 0};
    };
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    ASSERT_EQ(
        static_cast<RecordVectorLeaf *>(scan->element()->child(QStringLiteral("lawRecordTable")))->lawRecords().size(),
        16);
    const double rate = member(scan, "samplingRate")->variantValue().toDouble();
    // The expected values divide by the rate, so the test stops here if there is none.
    ASSERT_GT(rate, 0.0);
    EXPECT_DOUBLE_EQ(member(scan, "recordEndTime")->variantValue().toDouble(), onClock(307.0, rate));
    EXPECT_DOUBLE_EQ(member(scan, "recordCountTime")->variantValue().toDouble(), onClock(75.0, rate));
    QString message = QStringLiteral("");
    EXPECT_EQ(member(scan, "recordEndTime")->preValidate(&message), Valid);
    EXPECT_TRUE(message.isEmpty());
}

TEST_F(LawRecordTimesTest, lawsThatStartBeforeTheirPulseOrNoLawsReachNoTimeAtAll)
{
    // Each law listens 40 ns before its pulse; both times must then read exactly 0, not a negative
    // time.
    builder.shape = [](int, LawRecord &record) { record.receive.shift = -40; };
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    EXPECT_EQ(member(scan, "recordEndTime")->variantValue().toDouble(), 0.0);
    EXPECT_EQ(member(scan, "recordCountTime")->variantValue().toDouble(), 0.0);
    // The second half empties the table instead: no beams, and no shape that could move a law.
    solver.setBeamCount(0);
    builder.shape = nullptr;
    rebuildLaws(scan);
    EXPECT_EQ(member(scan, "recordEndTime")->variantValue().toDouble(), 0.0);
}

TEST_F(LawRecordTimesTest, aReachBeyondThirtyTwoBitsOfSamplesIsNotStoredAndReadsInvalidUntilMended)
{
    builder.shape = [](int i, LawRecord &record) { record.receive.shift = 100 * i; };
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    Leaf *countTime = member(scan, "recordCountTime");
    ParamLocker locker;
    const double rate = member(scan, "samplingRate")->variantValue().toDouble();
    const double before = countTime->variantValue().toDouble();
    // The last beam sets the time: 100 times 15 is 1500 ns. This valid value is the one that has
    // to survive the failure below.
    EXPECT_DOUBLE_EQ(before, onClock(1500.0, rate));

    // 2^62 ns are about 4.6e9 seconds, so even one sample per second would pass 2^32 samples,
    // whatever rate the scan has.
    builder.shape = [](int, LawRecord &record) { record.receive.shift = std::int64_t(1) << 62; };
    rebuildLaws(scan);
    EXPECT_EQ(countTime->variantValue().toDouble(), before) << "the last value stays";
    QString message = QStringLiteral("");
    EXPECT_EQ(countTime->preValidate(&message), Invalid);
    EXPECT_TRUE(message.contains(QStringLiteral("samples"))) << message.toStdString();
    EXPECT_EQ(countTime->preValidate(nullptr), Invalid) << "no message wanted";

    // The refusal must not stick: once the laws reach only 20 ns, the leaf has to validate and
    // take a new value again.
    builder.shape = [](int, LawRecord &record) { record.receive.shift = 20; };
    rebuildLaws(scan);
    EXPECT_EQ(countTime->preValidate(nullptr), Valid);
    EXPECT_DOUBLE_EQ(countTime->variantValue().toDouble(), onClock(20.0, rate));
}

TEST_F(LawRecordTimesTest, aFullMatrixCaptureScanKeepsNoLawsAndReachesNoTime)
{
    ScanConfig *fmc = appendScan<FmcScan>()->scanParameters();
    ParamLocker locker;
    for (const char *name : {"recordEndTime", "recordCountTime"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(member(fmc, name)->variantValue().toDouble(), 0.0);
        QString message = QStringLiteral("");
        EXPECT_TRUE(member(fmc, name)->isValid(&message)) << message.toStdString();
    }
}

TEST(LawRecordTimeQuantisation, ratesAndReachesThatGiveNoCountAreRefusedWithTheirReason)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // At 100 MHz a sample lasts 10 ns, so 12 ns are 1.2 samples and round down to 0.01
    // microseconds, while 16 ns are 1.6 and round up to 0.02. At 1 GHz a nanosecond is one sample,
    // which puts 4294967294 ns just inside 32 bits.
    const struct
    {
        double latest;
        double rate;
        bool computed;
        double time;
        const char *reason;
    } cases[] = {
        {0.0, 100.0e6, true, 0.0, ""},
        {12.0, 100.0e6, true, 0.01, ""},
        {16.0, 100.0e6, true, 0.02, ""},
        {16.0, 0.0, false, 0.0, "sampling rate"},
        {16.0, -1.0e6, false, 0.0, "sampling rate"},
        {16.0, std::nan(""), false, 0.0, "sampling rate"},
        {16.0, infinity, false, 0.0, "sampling rate"},
        // 2^32 samples at 1 GHz: one beyond the largest count.
        {4294967296.0, 1.0e9, false, 0.0, "samples"},
        {4294967294.0, 1.0e9, true, 4294967294.0e-3, ""},
        {infinity, 1.0e9, false, 0.0, "samples"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.latest);
        SCOPED_TRACE(c.rate);
        // Starts at a value no row expects, so a row that expects 0 shows that the time was really
        // written.
        double time = -1.0;
        QString reason;
        EXPECT_EQ(LawRecordTime::quantised(c.latest, c.rate, time, reason), c.computed);
        // The time is compared only where it was computed, and the reason only where it was
        // refused.
        if (c.computed)
            EXPECT_DOUBLE_EQ(time, c.time);
        else
            EXPECT_TRUE(reason.contains(QString::fromLatin1(c.reason))) << reason.toStdString();
    }
}

} // namespace
