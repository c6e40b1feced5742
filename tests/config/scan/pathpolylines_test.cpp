// The sound paths of a scan's beams: each side's path from its start point
// over the stop path, traced through the part's walls, one polyline per beam
// record.

#include "config/fmc/fmcscanparams.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/part/partconfig.h"
#include "config/part/partsurfacenodes.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beampathpolyline.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/recordtablederivedlist.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/beampathmodel.h"
#include "support/cylindersurface.h"
#include "support/hexception.h"
#include "support/planesurface.h"
#include "support/scenecoordinates.h"

#include "fixedbeamssolver.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// The parameter is a reference to an array of exactly three doubles, so an array of another length
// does not compile.
void setWords(double (&words)[3], const Point3D &point)
{
    for (int k = 0; k < 3; ++k)
        words[k] = point[k];
}

// The tolerance is a thousandth because positions are floats and traced corners gather rounding
// errors.
void expectScenePoint(const Vec3f &actual, const Vec3f &expected, const std::string &name)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3f) << name;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3f) << name;
    EXPECT_NEAR(actual.z(), expected.z(), 1e-3f) << name;
}

// A plate 10 thick in the scene's axes, and a pipe of radius 50 with a wall
// of 10 whose axis runs along z.
BeamPathModel plateModel()
{
    return BeamPathModel(
        {new PlaneSurface(Vec3f(0, 0, 0), Vec3f(0, -1, 0)), new PlaneSurface(Vec3f(0, -10, 0), Vec3f(0, 1, 0))}, 10.0);
}

BeamPathModel pipeModel()
{
    // Both cylinders share the axis at y = -50, so above it the outer wall lies at y = 0 and the
    // inner one at y = -10. A ray straight down at x = 0 thus meets the pipe at the same two
    // depths as the plate.
    return BeamPathModel({new CylinderSurface(Vec3f(0, -50, 0), Vec3f(0, -50, 1000), 50.0f, true),
                          new CylinderSurface(Vec3f(0, -50, 0), Vec3f(0, -50, 1000), 40.0f, false)},
                         10.0);
}

TEST(ScanBeamPathPolyline, eachSideIsTracedFromItsStartOverTheStopPath)
{
    // Configuration points: depth runs along Z.
    BeamRecord record;
    // The receive path goes down at 45 degrees: 10 along x and 10 in depth, which is (10, -10, 0)
    // in the scene. The transmit path goes straight down, so the two sides cannot be mistaken for
    // each other.
    setWords(record.receive.startPoint, Point3D(0, 0, 0));
    setWords(record.receive.endPoint, Point3D(10, 0, 10));
    setWords(record.receive.pointR, Point3D(0, 0, 10));
    setWords(record.transmit.startPoint, Point3D(0, 0, 0));
    setWords(record.transmit.endPoint, Point3D(0, 0, 4));
    BeamRecord thirdPoint = record;
    // Only the path kind differs from the first record. Together with a flagged scan it turns the
    // receive path from (10, 0, 10) to the third point, straight below the start.
    thirdPoint.receive.pathKind = 1;
    BeamRecord pointLike = record;
    // Start and end coincide, so no direction can be formed from them.
    setWords(pointLike.receive.endPoint, Point3D(0, 0, 0));
    // Each crossing of the plate at 45 degrees is sqrt(200), about 14.14, long. Three of them use
    // 42.43 of the stop path of 50; the remaining 7.57 give about 5.36 in x and in y, so the path
    // ends near (35.36, -4.64).
    const float tail = (50 - 3 * std::sqrt(200.0f)) / std::sqrt(2.0f);

    struct Case
    {
        const char *name;
        BeamPathModel model;
        BeamRecord record;
        bool receiveSide;
        bool flagged;
        // A length along the path, counted over its reflections: with 15, a vertical path runs 10
        // down and 5 back up, and ends at y = -5.
        double stop;
        // The largest number of vertices, the start included: with 3 the zig-zag ends at its
        // second wall contact, although its stop path is not used up.
        int points;
        std::vector<Vec3f> path;
    } cases[] = {
        {"zig-zag through a plate",
         plateModel(),
         record,
         true,
         false,
         50,
         31,
         {Vec3f(0, 0, 0), Vec3f(10, -10, 0), Vec3f(20, 0, 0), Vec3f(30, -10, 0), Vec3f(30 + tail, -10 + tail, 0)}},
        {"the point budget ends the path",
         plateModel(),
         record,
         true,
         false,
         50,
         3,
         {Vec3f(0, 0, 0), Vec3f(10, -10, 0), Vec3f(20, 0, 0)}},
        {"a flagged receive path ends towards its third point",
         plateModel(),
         thirdPoint,
         true,
         true,
         15,
         31,
         {Vec3f(0, 0, 0), Vec3f(0, -10, 0), Vec3f(0, -5, 0)}},
        {"the third point only for a flagged scan",
         plateModel(),
         thirdPoint,
         true,
         false,
         50,
         3,
         {Vec3f(0, 0, 0), Vec3f(10, -10, 0), Vec3f(20, 0, 0)}},
        {"the transmit side takes its own points",
         plateModel(),
         thirdPoint,
         false,
         true,
         15,
         31,
         {Vec3f(0, 0, 0), Vec3f(0, -10, 0), Vec3f(0, -5, 0)}},
        {"down a pipe wall and back",
         pipeModel(),
         thirdPoint,
         true,
         true,
         15,
         31,
         {Vec3f(0, 0, 0), Vec3f(0, -10, 0), Vec3f(0, -5, 0)}},
        {"without walls the stop path is a straight line",
         BeamPathModel(),
         record,
         true,
         false,
         5,
         31,
         {Vec3f(0, 0, 0), Vec3f(5 / std::sqrt(2.0f), -5 / std::sqrt(2.0f), 0)}},
        {"a beam without a direction stays at its start",
         plateModel(),
         pointLike,
         true,
         false,
         50,
         31,
         {Vec3f(0, 0, 0), Vec3f(0, 0, 0)}},
    };
    for (Case &c : cases) {
        const PathPolyline path = scanBeamPathPolyline(c.model, hmi::param::FrameChain(), c.record, c.receiveSide,
                                                       c.flagged, c.stop, c.points);
        // The sizes must agree before the loop, which indexes the expected path by the traced one.
        ASSERT_EQ(path.size(), int(c.path.size())) << c.name;
        for (int i = 0; i < path.size(); ++i)
            expectScenePoint(path[i].position, c.path[i], std::string(c.name) + " vertex " + std::to_string(i));
    }
}

// Gives both probes a wedge and the configuration a part 10 thick before each test, and lets a
// fixed solver supply the beams, so a test controls the beam count and the points of the records.
class PathPolylinesTest : public ScanFixture
{
protected:
    void SetUp() override
    {
        // Has to come first, since the scans and probes used below are the base fixture's.
        ScanFixture::SetUp();
        ParamLocker locker;
        part = new PartConfig(scans->parentParam(), QStringLiteral("part"));
        part->thickness()->setValue(10.0);
        for (hmi::param::Param *probe : {probeA, probeB})
            setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
    }

    // Gives null for a missing child as well as for one of another type, so callers assert the
    // result. It takes the lock only for the lookup; callers lock again before they update or read
    // the list.
    static RecordTableDerivedList *polylinesOf(ScanConfig *scan, const char *name)
    {
        ParamLocker locker;
        return dynamic_cast<RecordTableDerivedList *>(scan->element()->child(QLatin1String(name)));
    }

    FixedBeamsSolver solver;
    // Declared after the solver it points to, and therefore taken down before it.
    ScopedRayPathSolver installed{&solver};
    PartConfig *part = nullptr;
};

TEST_F(PathPolylinesTest, everyBeamHasAPolylineOnEachSideThatStartsAtItsStartPoint)
{
    // The sides start at different points, so a list that took the wrong side would fail on its
    // first vertex.
    setWords(solver.prototype.receive.startPoint, Point3D(1, 2, 3));
    setWords(solver.prototype.receive.endPoint, Point3D(1, 2, 13));
    setWords(solver.prototype.transmit.startPoint, Point3D(-4, 5, 6));
    setWords(solver.prototype.transmit.endPoint, Point3D(-4, 5, 16));
    // The count is set before the scan is appended, so the scan meets four beams from the start.
    solver.setBeamCount(4);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    struct Side
    {
        const char *name;
        Point3D start;
    } sides[] = {{"pathPolylinesRx", Point3D(1, 2, 3)}, {"pathPolylinesTx", Point3D(-4, 5, 6)}};
    for (const Side &side : sides) {
        RecordTableDerivedList *list = polylinesOf(scan, side.name);
        ASSERT_TRUE(list) << side.name;
        ParamLocker locker;
        list->updateIfNeeded();
        EXPECT_FALSE(list->isDirty()) << side.name;
        ASSERT_EQ(list->polylines().size(), 4) << side.name;
        for (const PathPolyline &polyline : list->polylines()) {
            // A polyline needs a start and at least one further vertex. Only the start is
            // compared, because it does not depend on how the part's walls bend the rest.
            ASSERT_GE(polyline.size(), 2) << side.name;
            expectScenePoint(polyline.first().position, sceneFromConfig(side.start), side.name);
        }
    }
}

TEST_F(PathPolylinesTest, anEmptyRecordTableGivesNoPolylinesAndLeavesTheListDirty)
{
    solver.setBeamCount(0);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    RecordTableDerivedList *list = polylinesOf(scan, "pathPolylinesRx");
    ASSERT_TRUE(list);
    ParamLocker locker;
    list->updateIfNeeded();
    // An update without records does not count as done: the list stays dirty, so a later update
    // tries again.
    EXPECT_TRUE(list->isDirty());
    EXPECT_TRUE(list->polylines().isEmpty());
}

TEST_F(PathPolylinesTest, aProbeWithoutAWedgeIsReportedToTheReader)
{
    solver.setBeamCount(2);
    ScanConfig *scan = appendScan<BeamScan>(addConfiguration(QStringLiteral("bare")))->scanParameters();
    RecordTableDerivedList *list = polylinesOf(scan, "pathPolylinesRx");
    ASSERT_TRUE(list);
    ParamLocker locker;
    ProbeConfig *probe = scan->probeNameRx()->target();
    // The wedge is removed only after the scan exists, so its loss has to be noticed during the
    // update. Unlike an empty table, it must reach the caller as an exception and not just as a
    // dirty list.
    probe->wedgeList()->remove(probe->wedge());
    EXPECT_THROW(list->updateIfNeeded(), HException) << "a list that lost its wedge";
}

TEST_F(PathPolylinesTest, thePolylinesFollowAChangeOfThePart)
{
    solver.setBeamCount(2);
    ScanConfig *scan = appendScan<BeamScan>()->scanParameters();
    RecordTableDerivedList *list = polylinesOf(scan, "pathPolylinesTx");
    ASSERT_TRUE(list);
    struct Change
    {
        const char *name;
        std::function<void()> apply;
    } changes[] = {
        {"thickness", [&] { part->thickness()->setValue(12.0); }},
        {"geometry", [&] { part->partGeometry()->setValue(ThreeWayChoiceE(1)); }},
    };
    // The changes add up on the same list: the geometry is changed on a part that is already 12
    // thick.
    for (const Change &change : changes) {
        {
            ParamLocker locker;
            list->updateIfNeeded();
            // A list that was dirty beforehand would make the check after the change meaningless.
            ASSERT_FALSE(list->isDirty()) << change.name;
            change.apply();
        }
        ParamLocker locker;
        EXPECT_TRUE(list->isDirty()) << change.name;
        list->updateIfNeeded();
        EXPECT_EQ(list->polylines().size(), 2) << change.name;
    }
}

TEST_F(PathPolylinesTest, aFullMatrixCaptureScanHasOneVerticalLinePerColumnOfItsRegion)
{
    {
        // The block ends the lock before the scan is appended below.
        ParamLocker locker;
        probeA->child(QStringLiteral("nbElementsDim1"))->setValueFromVariant(64);
        probeA->child(QStringLiteral("elementPitchDim1"))->setValueFromVariant(0.6);
        // Deeper than the region: no line meets the back wall.
        part->thickness()->setValue(500.0);
    }
    // One solver beam against many expected lines shows that the number of polylines comes from
    // the region's columns and not from the beams.
    solver.setBeamCount(1);
    auto *fmc = dynamic_cast<FmcScanParams *>(appendScan<FmcScan>()->scanParameters());
    ASSERT_TRUE(fmc);
    RecordTableDerivedList *list = polylinesOf(fmc, "pathPolylinesRx");
    ASSERT_TRUE(list);
    ParamLocker locker;
    auto *table = dynamic_cast<FmcBeamRecordTable *>(fmc->beamRecords());
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->fmcRecords().isEmpty());
    list->updateIfNeeded();
    const int columns = fmc->tfm()->roiIndexPointCount();
    // With a single column the spacing between neighbours would never be checked.
    ASSERT_GT(columns, 1);
    const double step = fmc->tfm()->roiIndexResolution()->value();
    const double depth = fmc->tfm()->roiMaxDepth()->value() - fmc->tfm()->roiMinDepth()->value();
    ASSERT_EQ(list->polylines().size(), columns);
    for (int i = 0; i < columns; ++i) {
        const PathPolyline &line = list->polylines()[i];
        ASSERT_EQ(line.size(), 2) << i;
        // Two vertices as far apart as the region is deep: the line runs from its least to its
        // greatest depth without a reflection in between.
        EXPECT_NEAR(distance3D(line[0].position, line[1].position), depth, 1e-3) << i;
        // Neighbouring lines must start one index resolution apart; the first line has no
        // neighbour before it.
        if (i > 0) {
            EXPECT_NEAR(distance3D(list->polylines()[i - 1][0].position, line[0].position), step, 1e-3) << i;
        }
    }
}

} // namespace
