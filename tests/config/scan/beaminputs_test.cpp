// Every value the ray-path computation reads of the probes, the wedges, the
// scan and the part moves a scan's beams: one edit through the parameter
// tree, and the table solves once more, with no other call.

#include "config/extendedscan/focalisationleaves.h"
#include "config/part/partconfig.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"

#include "fixedbeamssolver.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

#include <functional>

namespace {

using hmi::param::ParamLocker;

// One row of the test: a label for the failure trace, the probes the scan uses, and a single edit.
struct BeamInput
{
    const char *value;
    // Both probes on the scan, or the transmitter alone.
    bool separateReceiver;
    // Runs with the lock held and may only set values. If it also asked for an update, the test
    // could no longer tell that the edit alone made the table dirty.
    std::function<void(ProbeConfig &transmitter, ProbeConfig &receiver, ScanConfig &scan, PartConfig &part)> edit;
};

class BeamInputsTest : public ScanFixture
{
protected:
    // Declared before the object that installs it, so that it outlives the installation.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

// The caller holds the lock and names an existing child. The result of the setting isn't returned;
// a refused value would show up as a solver count that doesn't rise.
void setMember(hmi::param::Param *owner, const char *name, double value)
{
    owner->child(QString::fromLatin1(name))->setValueFromVariant(value);
}

TEST_F(BeamInputsTest, everyValueTheComputationReadsMovesTheBeamsOnce)
{
    const BeamInput rows[] = {
        {"the element size", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { setMember(&t, "elementSizeDim1", 0.45); }},
        {"the element pitch", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { setMember(&t, "elementPitchDim1", 0.75); }},
        {"an element's state", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.elementStates()->setElement(3, false); }},
        {"the wedge's velocity", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.wedge()->lwVelocity()->setValue(2.5); }},
        {"the wedge's height", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.wedge()->height()->setValue(12.0); }},
        {"the wedge's angle", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.wedge()->cutAngle()->setValue(30.0); }},
        {"the element offset", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { setMember(&t, "elementOffsetDim1", 1.25); }},
        {"the wedge's width", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.wedge()->width()->setValue(31.0); }},
        {"the wedge's length", false,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.wedge()->length()->setValue(41.0); }},
        {"the focal distance", false,
         [](ProbeConfig &, ProbeConfig &, ScanConfig &scan, PartConfig &) {
             // The cast holds because the test appends a BeamScan for each row.
             static_cast<BeamScanParams &>(scan).focalDistance()->setValue(42.0);
         }},
        {"the part's shear velocity", false,
         [](ProbeConfig &, ProbeConfig &, ScanConfig &, PartConfig &part) {
             setMember(&part, "shearWaveVelocity", 3.1);
         }},
        {"the part's longitudinal velocity", false,
         [](ProbeConfig &, ProbeConfig &, ScanConfig &, PartConfig &part) {
             setMember(&part, "longWaveVelocity", 6.1);
         }},
        {"the receiver's wedge velocity", true,
         [](ProbeConfig &, ProbeConfig &r, ScanConfig &, PartConfig &) { r.wedge()->lwVelocity()->setValue(2.6); }},
        {"the transmitter's wedge velocity", true,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.wedge()->lwVelocity()->setValue(2.7); }},
        {"the transmitter's wedge angle", true,
         [](ProbeConfig &t, ProbeConfig &, ScanConfig &, PartConfig &) { t.wedge()->cutAngle()->setValue(25.0); }},
    };
    int made = 0;
    for (const BeamInput &row : rows) {
        SCOPED_TRACE(row.value);
        // Each row gets a configuration of its own, "inputs1" to "inputs15", so no edit starts
        // from values that an earlier row left behind.
        ScanList *list = addConfiguration(QStringLiteral("inputs%1").arg(++made));
        PartConfig *part = nullptr;
        ProbeConfig *transmitter = nullptr;
        ProbeConfig *receiver = nullptr;
        {
            ParamLocker locker;
            part = new PartConfig(list->parentParam(), QStringLiteral("part"));
            auto *probes = list->parentParam()->child(QStringLiteral("probes"));
            transmitter = static_cast<ProbeConfig *>(probes->child(QStringLiteral("A")));
            receiver = static_cast<ProbeConfig *>(probes->child(QStringLiteral("B")));
            // Both probes get a wedge, whether or not the row uses the second one, because the
            // edits reach into the wedge of either.
            for (ProbeConfig *probe : {transmitter, receiver})
                setProbeWedgeClass(probe, WedgeParams::typeName());
        }
        ScanConfig *scan = appendScan<BeamScan>(list)->scanParameters();
        auto *table = static_cast<BeamRecordTable *>(scan->beamRecords());
        {
            ParamLocker locker;
            // Without this the scan wouldn't receive with probe B, and an edit of that probe's
            // wedge would have no reason to move the beams.
            if (row.separateReceiver) {
                scan->separateRxProbe()->setValue(true);
                scan->probeNameRx()->setValue(QStringLiteral("B"));
            }
            // Settles the table before the count is taken. Otherwise the first solve, still owed
            // from creating the scan, would be counted as the effect of the edit.
            table->updateIfNeeded();
            ASSERT_EQ(table->statusCode(), 0);
        }
        // The solver is shared by all rows and its count keeps growing, so only the difference
        // within a row has a meaning.
        const int before = solver.calls;
        {
            ParamLocker locker;
            row.edit(*transmitter, *receiver, *scan, *part);
        }
        ParamLocker locker;
        // The first call has to solve because of the edit, and the second must find the table
        // clean. From a count of 4, the result must be 5: still 4 means the edit went unnoticed, 6
        // that the table stayed dirty after solving.
        table->updateIfNeeded();
        table->updateIfNeeded();
        EXPECT_EQ(solver.calls, before + 1);
    }
    // Checked once after the loop, so it covers the errors logged while setting up, editing and
    // solving all the rows.
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
