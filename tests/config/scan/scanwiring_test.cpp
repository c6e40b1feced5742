// The scan's computed members with classes of their own follow what their
// values come from: the curvature flag the part and the probes' wedges, the
// pulse-time shares the probe's pulse and the scan's members, the path
// polylines the beams and the range on their side.

#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/probepathflagparam.h"
#include "config/scan/recordtablederivedlist.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"

#include "common/loggederrors.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::PathWatchRegistry;

class ScanWiringTest : public ScanFixture
{
protected:
    // A part beside the probes, and a wedge on each probe.
    PartConfig *addPart()
    {
        ParamLocker locker;
        auto *part = new PartConfig(scans->parentParam(), QStringLiteral("part"));
        // The cast is unchecked and relies on both probes of the fixture being ProbeConfig nodes.
        for (Param *probe : {probeA, probeB})
            setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
        return part;
    }
    static Param *member(ScanConfig *scan, const char *name)
    {
        return scan->element()->child(QString::fromLatin1(name));
    }
    // Needs a wedge on the probe, so addPart has to run before it.
    static void setFace(Param *probe, int face)
    {
        static_cast<ProbeConfig *>(probe)->wedge()->contactSurface()->setValue(FiveWayChoiceG(face));
    }
};

TEST_F(ScanWiringTest, theBeamsFollowTheCurvatureWhileThePartAndBothWedgesAreCurved)
{
    PartConfig *part = addPart();
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    {
        ParamLocker locker;
        // With a receiving probe of its own the scan depends on two wedges, and the rows below can
        // vary each face separately.
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    // A face of 0 on either side is enough to clear the flag: geometry 1 with faces 2 and 2 sets
    // it, with 2 and 0 or 0 and 2 it does not. Faces 4 and 4 set it on geometry 2 but not on
    // geometry 0, so the wedges alone do not suffice.
    const struct
    {
        unsigned geometry;
        int transmitterFace;
        int receiverFace;
        bool flagged;
    } cases[] = {{0u, 0, 0, false}, {1u, 2, 2, true}, {1u, 2, 0, false},
                 {1u, 0, 2, false}, {2u, 4, 4, true}, {0u, 4, 4, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.geometry << " " << c.transmitterFace << " " << c.receiverFace);
        ParamLocker locker;
        part->partGeometry()->setValueFromVariant(c.geometry);
        setFace(probeA, c.transmitterFace);
        setFace(probeB, c.receiverFace);
        // The flag is read under the same lock as the three changes, so it must be up to date
        // before the transaction ends.
        EXPECT_EQ(scan->probePathFlag()->value(), c.flagged);
    }
    ParamLocker locker;
    setProbeWedgeClass(probeB, WedgeParams::typeNameForValue(NoWedgeType));
    EXPECT_FALSE(scan->probePathFlag()->value()) << "a receiver without a wedge";
    // Losing the receiver's wedge is an ordinary state for the flag: reading it must log no error.
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ScanWiringTest, theMembersWatchTheProbesThroughBothReferencesUntilTheyGo)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    // Members of the scan's kinds beside its own, so that they can go first.
    auto *flag = new ProbePathFlagParam(scan->element(), QStringLiteral("flagUnderTest"), scan);
    PathWatchRegistry &registry = PathWatchRegistry::instance();
    // The registry is asked by pair, the reference node that leads to a probe and the trigger that
    // watches through it. The same paths must be registered for the transmitting and the receiving
    // reference.
    EXPECT_EQ(registry.pathLists(scan->probeNameTx(), flag->trigger()), ProbePathFlagParam::probePaths());
    EXPECT_EQ(registry.pathLists(scan->probeNameRx(), flag->trigger()), ProbePathFlagParam::probePaths());
    // Fetched while the flag still exists. After the deletion the test uses the pointer only as a
    // key for the lookup and never follows it.
    Param *flagTrigger = flag->trigger();
    delete flag;
    // Both registrations must be gone with the member, or a later change of a probe would still be
    // reported to a trigger whose owner no longer exists.
    EXPECT_TRUE(registry.pathLists(scan->probeNameTx(), flagTrigger).isEmpty());
    EXPECT_TRUE(registry.pathLists(scan->probeNameRx(), flagTrigger).isEmpty());
}

TEST_F(ScanWiringTest, thePolylinesOfBothSidesFollowTheSameInputs)
{
    addPart();
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    auto *receiving = dynamic_cast<RecordTableDerivedList *>(member(scan, "pathPolylinesRx"));
    auto *transmitting = dynamic_cast<RecordTableDerivedList *>(member(scan, "pathPolylinesTx"));
    ASSERT_TRUE(receiving && transmitting);
    // The two lists share one class and differ in their selector, which says whose side's beams
    // they draw.
    EXPECT_EQ(receiving->selector(), RecordTableDerivedList::ReceiveSide);
    EXPECT_EQ(transmitting->selector(), RecordTableDerivedList::TransmitSide);
    const hmi::param::NodeSet &transmitInputs = transmitting->trigger()->watchedParams();
    // The transmitting inputs are copied into a set for the comparison, so the order in which the
    // inputs were watched does not matter.
    EXPECT_TRUE(receiving->trigger()->watchedParams() == QSet<Param *>(transmitInputs.begin(), transmitInputs.end()));
    // The cast gives the braced list a single element type. Since both sides were just found to
    // watch the same nodes, checking the receiving one covers the transmitting one too.
    for (Param *input : {scan->beamRecords(), static_cast<Param *>(scan->startPath()), member(scan, "stopPath")}) {
        EXPECT_TRUE(receiving->trigger()->watchedParams().contains(input)) << input->objectName().toStdString();
    }
}

} // namespace
