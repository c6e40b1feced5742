// A scan names its transmitting and receiving probes: both start with the
// list's first probe, the receiver follows the transmitter while the scan
// has no separate receiver, both follow a renamed probe, and a probe that
// leaves the list leaves its reference empty and invalid.

#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"

#include "scanfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// The scan pointer is a plain view into the tree that the base fixture builds; nothing here
// deletes it. No separate receiver is set at the start, so a test that wants the two references to
// differ must turn that on first.
class ScanProbeRefsTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because the scan is appended to the tree with the probes A and B
        // that it sets up.
        ScanFixture::SetUp();
        scan = appendScan<BeamScan>()->scanParameters();
    }

    // The lock is held for the read alone, and the name is returned by value, so the caller may
    // use it after the lock is gone.
    QString transmitter() const
    {
        ParamLocker locker;
        return scan->probeNameTx()->value();
    }
    QString receiver() const
    {
        ParamLocker locker;
        return scan->probeNameRx()->value();
    }

    ScanConfig *scan = nullptr;
};

TEST_F(ScanProbeRefsTest, aNewScanNamesTheFirstProbeOnBothSides)
{
    EXPECT_EQ(transmitter(), QStringLiteral("A"));
    EXPECT_EQ(receiver(), QStringLiteral("A"));
    ParamLocker locker;
    // value() is the probe's name, target() the node behind it; both are checked because a name
    // alone would not show which node is meant.
    EXPECT_EQ(scan->probeNameTx()->target(), probeA);
    EXPECT_TRUE(scan->probeRefsDesignateSameProbe());
}

TEST_F(ScanProbeRefsTest, theReceiverFollowsTheTransmitterUnlessTheScanHasASeparateOne)
{
    {
        ParamLocker locker;
        scan->probeNameTx()->setValue(QStringLiteral("B"));
    }
    EXPECT_EQ(receiver(), QStringLiteral("B"));
    {
        ParamLocker locker;
        // The switch is set before the transmitter changes. The other way round the receiver would
        // still follow to A, and the check for B below would fail.
        scan->separateRxProbe()->setValue(true);
        scan->probeNameTx()->setValue(QStringLiteral("A"));
    }
    EXPECT_EQ(receiver(), QStringLiteral("B"));
    {
        ParamLocker locker;
        EXPECT_FALSE(scan->probeRefsDesignateSameProbe());
        // The transmitter is not touched here: turning the switch off is enough to take the
        // receiver from B back to A.
        scan->separateRxProbe()->setValue(false);
    }
    EXPECT_EQ(transmitter(), QStringLiteral("A"));
    EXPECT_EQ(receiver(), QStringLiteral("A")) << "turned off, the receiver names the transmitter";
}

TEST_F(ScanProbeRefsTest, bothReferencesFollowARenamedProbe)
{
    {
        ParamLocker locker;
        // Only the name changes, the node stays. The references keep their target and take over
        // its new name.
        probeA->setObjectName(QStringLiteral("C"));
    }
    EXPECT_EQ(transmitter(), QStringLiteral("C"));
    EXPECT_EQ(receiver(), QStringLiteral("C"));
    ParamLocker locker;
    EXPECT_EQ(scan->probeNameRx()->target(), probeA);
    EXPECT_TRUE(scan->probeNameRx()->isValid());
}

TEST_F(ScanProbeRefsTest, aRemovedProbeLeavesItsReferenceEmptyAndInvalid)
{
    ParamLocker locker;
    // With a separate receiver B is named on one side only, so its removal must leave the
    // transmitter on A alone.
    scan->separateRxProbe()->setValue(true);
    scan->probeNameRx()->setValue(QStringLiteral("B"));
    probes->remove(probeB);
    EXPECT_EQ(scan->probeNameRx()->value(), QString());
    QString message = QStringLiteral("");
    EXPECT_FALSE(scan->probeNameRx()->isValid(&message));
    // The value is already empty, yet the message still names the lost probe.
    EXPECT_TRUE(message.contains(QLatin1String("B"))) << message.toStdString();
    // With one side empty the question has no answer, so it throws instead of returning false.
    EXPECT_THROW(scan->probeRefsDesignateSameProbe(), hmi::param::ParamException);
    EXPECT_EQ(scan->probeNameTx()->value(), QStringLiteral("A"));
    EXPECT_TRUE(scan->probeNameTx()->isValid());
}

TEST_F(ScanProbeRefsTest, aScanBuiltWithoutProbesTakesTheFirstProbeTheListGains)
{
    ParamLocker locker;
    // Both probes go before the scan is built, so that it has no name to start with. Creating D
    // then fills both references without a call on the scan.
    probes->remove(probeA);
    probes->remove(probeB);
    ScanConfig *empty = appendScan<BeamScan>()->scanParameters();
    EXPECT_EQ(empty->probeNameTx()->value(), QString());
    probes->createElement(QStringLiteral("D"), ProbeConfig::typeName());
    EXPECT_EQ(empty->probeNameTx()->value(), QStringLiteral("D"));
    EXPECT_EQ(empty->probeNameRx()->value(), QStringLiteral("D"));
}

TEST_F(ScanProbeRefsTest, probeDependentWatchesGoToBothReferencesAndFollowThem)
{
    ParamLocker locker;
    Param *countA = new Param(probeA, QStringLiteral("elementCount"));
    Param *countB = new Param(probeB, QStringLiteral("elementCount"));
    Param watcher(root(), QStringLiteral("watcher"));
    // The argument is a list of paths, each a list of keys that starts at the probe. Here it leads
    // from A to countA, and from B to countB once the references move.
    scan->registerPathWatchesOnProbeRefs(&watcher, {QStringList{QStringLiteral("elementCount")}});
    EXPECT_TRUE(watcher.watchedParams().contains(countA));
    EXPECT_FALSE(watcher.watchedParams().contains(countB));
    scan->probeNameTx()->setValue(QStringLiteral("B"));
    EXPECT_EQ(scan->probeNameRx()->value(), QStringLiteral("B"));
    EXPECT_TRUE(watcher.watchedParams().contains(countB));
    EXPECT_FALSE(watcher.watchedParams().contains(countA)) << "neither reference designates A any more";
    scan->unregisterPathWatchOnProbeRefs(&watcher);
    EXPECT_FALSE(watcher.watchedParams().contains(countB));
}

} // namespace
