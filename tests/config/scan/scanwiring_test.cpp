// The scan's computed members with classes of their own follow what their
// values come from: the curvature flag the part and the probes' wedges, the
// pulse-time shares the probe's pulse and the scan's members, the path
// polylines the beams and the range on their side.

#include "config/probe/partgeometryboundlist.h"
#include "config/probeconfig.h"
#include "config/scan/inspectionboundcomputeddouble.h"
#include "config/scan/probeparamref.h"
#include "config/scan/probepathflagparam.h"
#include "config/scan/recordtablederivedlist.h"
#include "config/scan/scaninputscomputeddouble.h"
#include "config/scanconfig.h"
#include "config/scantypes.h"
#include "config/partconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"

#include "common/loggederrors.h"

#include "../scanfixture.h"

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
        for (Param *probe : {probeA, probeB})
            static_cast<ProbeConfig *>(probe)->wedgeList()->append(WedgeParams::typeName());
        return part;
    }
    static Param *member(ScanConfig *scan, const char *name)
    {
        return scan->element()->child(QString::fromLatin1(name));
    }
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
        scan->separateRxProbe()->setValue(true);
        scan->probeNameRx()->setValue(QStringLiteral("B"));
    }
    const struct
    {
        unsigned geometry;
        int transmitterFace;
        int receiverFace;
        bool flagged;
    } cases[] = {{0u, 0, 0, false}, {1u, 2, 2, true}, {1u, 2, 0, false}, {1u, 0, 2, false}, {2u, 4, 4, true},
                 {0u, 4, 4, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.geometry << " " << c.transmitterFace << " " << c.receiverFace);
        ParamLocker locker;
        part->partGeometry()->setValueFromVariant(c.geometry);
        setFace(probeA, c.transmitterFace);
        setFace(probeB, c.receiverFace);
        EXPECT_EQ(scan->probePathFlag()->value(), c.flagged);
    }
    ParamLocker locker;
    static_cast<ProbeConfig *>(probeB)->wedgeList()->clear();
    EXPECT_FALSE(scan->probePathFlag()->value()) << "a receiver without a wedge";
    takeLoggedErrors();
}

TEST_F(ScanWiringTest, theMembersWatchTheProbesThroughBothReferencesUntilTheyGo)
{
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    // Members of the scan's kinds beside its own, so that they can go first.
    auto *flag = new ProbePathFlagParam(scan->element(), QStringLiteral("flagUnderTest"), scan);
    auto *pulse = new InspectionBoundComputedDouble(scan->element(), QStringLiteral("pulseUnderTest"), scan);
    PathWatchRegistry &registry = PathWatchRegistry::instance();
    EXPECT_EQ(registry.pathLists(scan->probeNameTx(), flag->trigger()), ProbePathFlagParam::probePaths());
    EXPECT_EQ(registry.pathLists(scan->probeNameRx(), flag->trigger()), ProbePathFlagParam::probePaths());
    EXPECT_EQ(registry.pathLists(scan->probeNameTx(), pulse->trigger()), InspectionBoundComputedDouble::probePaths());
    EXPECT_TRUE(registry.pathLists(scan->probeNameRx(), pulse->trigger()).isEmpty()) << "the transmitter only";
    Param *flagTrigger = flag->trigger();
    Param *pulseTrigger = pulse->trigger();
    delete flag;
    delete pulse;
    for (Param *gone : {flagTrigger, pulseTrigger}) {
        EXPECT_TRUE(registry.pathLists(scan->probeNameTx(), gone).isEmpty());
        EXPECT_TRUE(registry.pathLists(scan->probeNameRx(), gone).isEmpty());
    }
}

TEST_F(ScanWiringTest, thePulseTimeSharesFollowTheirMembersAndShowTheirUnit)
{
    ScanConfig *beam = appendScan<BeamScan>()->scanParameters();
    ScanConfig *fmc = appendScan<FmcScan>(addConfiguration(QStringLiteral("fmc")))->scanParameters();
    ParamLocker locker;
    for (const char *name : {"computedValueO", "computedValueP"}) {
        SCOPED_TRACE(name);
        Param *share = member(beam, name);
        ASSERT_EQ(share->childCount(), 2) << "its unit-traits child, then its trigger";
        EXPECT_NE(share->childAt(0), static_cast<hmi::param::ComputedParam *>(nullptr));
    }
    auto *own = static_cast<ScanInputsComputedDouble *>(member(beam, "computedValueP"));
    const QSet<Param *> watched = own->trigger()->watchedParams();
    for (const char *input : {"storedValueD", "startPath", "computedIntI", "samplingRate", "computedValueM",
                              "computedValueN", "soundVelocity", "scanKind", "computedFlagB"}) {
        EXPECT_TRUE(watched.contains(member(beam, input))) << input;
    }
    EXPECT_TRUE(static_cast<InspectionBoundComputedDouble *>(member(beam, "computedValueO"))
                    ->trigger()
                    ->watchedParams()
                    .contains(beam->inspectionLink()) ||
                !beam->inspectionLink())
        << "the inspection member the scan links";

    auto *fmcShare = static_cast<ScanInputsComputedDouble *>(member(fmc, "computedValueP"));
    Param *window = member(fmc, "windowExtentInDepthOfTheRoi");
    fmcShare->watchedParamChanged(fmcShare->trigger());
    EXPECT_TRUE(fmcShare->trigger()->watchedParams().contains(window)) << "an FMC scan's window in depth";
    EXPECT_FALSE(watched.contains(member(fmc, "windowDepthStartInsideRoi")));
}

TEST_F(ScanWiringTest, thePolylinesOfBothSidesFollowTheSameInputs)
{
    addPart();
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    ParamLocker locker;
    auto *receiving = dynamic_cast<RecordTableDerivedList *>(member(scan, "pathPolylinesRx"));
    auto *transmitting = dynamic_cast<RecordTableDerivedList *>(member(scan, "pathPolylinesTx"));
    ASSERT_TRUE(receiving && transmitting);
    EXPECT_EQ(receiving->selector(), RecordTableDerivedList::ReceiveSide);
    EXPECT_EQ(transmitting->selector(), RecordTableDerivedList::TransmitSide);
    const hmi::param::NodeSet &transmitInputs = transmitting->trigger()->watchedParams();
    EXPECT_TRUE(receiving->trigger()->watchedParams() == QSet<Param *>(transmitInputs.begin(), transmitInputs.end()));
    for (Param *input : {scan->beamRecords(), static_cast<Param *>(scan->startPath()), member(scan, "stopPath")}) {
        EXPECT_TRUE(receiving->trigger()->watchedParams().contains(input)) << input->objectName().toStdString();
    }
}

} // namespace
