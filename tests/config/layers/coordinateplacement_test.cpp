// A cursor point placed again by the coordinates of its last placement: the
// place it gets is the one a point placed afresh gets, whatever changed in
// between of what a placement reads, and a placement that finds nothing
// changed tells nothing and commits nothing; nor does a point that takes the
// place or is given the view positions it holds, unless the rules of its
// layer's points apply.

#include "columnssolver.h"
#include "layerfixture.h"

#include "param/core/undohistory.h"
#include "param/enums/viewtype.h"

#include "common/loggederrors.h"

#include <QSignalSpy>

#include <functional>

namespace coordinateplacementtest {

using hmi::param::ParamLocker;

// A plain cursor: no span and no ordering rules between its points.
constexpr int kPlainKind = 1;
constexpr ThirtyFourWayChoice kBeamView = DepthScanViewType;
constexpr ThirtyFourWayChoice kOtherView = BeamTopTableViewType;

struct Coordinates
{
    double x, y, z;
};

// On beam 2 of columns 2 apart, on beam 1 of columns 3 apart; sample 50.
constexpr Coordinates kOnBeams = {4.2, 7.0, 5.0};
// Left of the first beam: placed on it only when snapped or projected.
constexpr Coordinates kBeside = {-3.0, 7.0, 5.0};

// What a placement gives a point: its place and its answer.
struct Placement
{
    CursorPointRecord record;
    bool placed = false;
};

bool samePlace(const CursorPointRecord &a, const CursorPointRecord &b)
{
    return a.beamIndex == b.beamIndex && a.sampleIndex == b.sampleIndex && a.x == b.x && a.y == b.y && a.z == b.z
        && a.path == b.path && a.angle == b.angle && a.onData == b.onData;
}

std::ostream &operator<<(std::ostream &out, const Placement &p)
{
    const CursorPointRecord &r = p.record;
    return out << (p.placed ? "placed" : "refused") << " beam " << r.beamIndex << " sample " << r.sampleIndex << " at ("
               << r.x << ", " << r.y << ", " << r.z << ") path " << r.path << " angle " << r.angle << " on data "
               << int(r.onData);
}

bool operator==(const Placement &a, const Placement &b)
{
    return a.placed == b.placed && samePlace(a.record, b.record);
}

class CoordinatePlacementTest : public LayerTest
{
public:
    // For the changes of the table of cases.
    using LayerTest::file;
    using LayerTest::kRange;
    using LayerTest::kSamples;

    void SetUp() override
    {
        LayerTest::SetUp();
        // The beams are solved again whenever the records are made dirty.
        ColumnsSolver wider;
        wider.spacing = 3.0;
        widerScan = appendCountedScan(QStringLiteral("wider"), kSamples, kRange, &wider);
        RayPathSolver::install(&columns);
        columnsScan = appendCountedScan(QStringLiteral("columns"), kSamples, kRange, &columns);
        RayPathSolver::install(&columns);
        columnsView = appendDataView(QStringLiteral("view2"));
        ParamLocker locker;
        columnsView->setScan(columnsScan);
        setViewType(kOtherView);
    }

    void TearDown() override
    {
        RayPathSolver::install(nullptr);
        LayerTest::TearDown();
    }

    void setViewType(ThirtyFourWayChoice viewType)
    {
        static_cast<Parameter::EntryA029 *>(columnsView->viewTypeLeaf())->setValue(viewType);
    }

    // The first point of a plain cursor on the columns' view.
    CursorMeasurements *addPoint(bool snapsToData)
    {
        LayerProperties *layer =
            addLayer(QStringLiteral("cursor%1").arg(made++), kPlainKind, columnsView->objectName(), -1, snapsToData);
        resizePoints(layer, 1);
        return layer->point(0);
    }

    static Placement place(CursorMeasurements &point, const Coordinates &at)
    {
        ParamLocker locker;
        Placement placement;
        placement.placed = point.setCoordinates(at.x, at.y, at.z);
        placement.record = point.record();
        return placement;
    }

    // The columns' beams solved anew 3 apart: the records are made dirty by
    // a change of a setting the table watches, there and back.
    void widenColumns()
    {
        columns.spacing = 3.0;
        hmi::param::BoolValueLeaf *separate = columnsScan->scanParameters()->separateRxProbe();
        ParamLocker locker;
        separate->setValue(!separate->value());
        separate->setValue(!separate->value());
    }

    ColumnsSolver columns;
    KindTaggedNode *columnsScan = nullptr;
    KindTaggedNode *widerScan = nullptr;
    DataViewParams *columnsView = nullptr;
    int made = 0;
};

// A point placed, then something a placement reads changed, then the point
// placed again.
struct ChangeCase
{
    const char *name;
    bool snaps;
    Coordinates first, again;
    // Whether the change is of what a placement reads, not of the point.
    bool ofTheReadings;
    std::function<void(CoordinatePlacementTest &, CursorMeasurements &)> change;
};

const ChangeCase kChanges[] = {
    {"otherCoordinates", false, kBeside, kOnBeams, false, [](CoordinatePlacementTest &, CursorMeasurements &) {}},
    {"theBeamsOfTheScan", false, kOnBeams, kOnBeams, true,
     [](CoordinatePlacementTest &t, CursorMeasurements &) { t.widenColumns(); }},
    {"theSampleCount", false, kOnBeams, kOnBeams, true,
     [](CoordinatePlacementTest &t, CursorMeasurements &) {
         ParamLocker locker;
         t.columnsScan->child(QStringLiteral("amplitudesPerBeamPulser"))
             ->setValueFromVariant(CoordinatePlacementTest::kSamples / 2);
     }},
    {"theRangeOfTheScan", false, kOnBeams, kOnBeams, true,
     [](CoordinatePlacementTest &t, CursorMeasurements &) {
         ParamLocker locker;
         t.columnsScan->scanParameters()->rangePath()->setValueFromVariant(2 * CoordinatePlacementTest::kRange);
     }},
    {"theStartOfTheScan", false, kOnBeams, kOnBeams, true,
     [](CoordinatePlacementTest &t, CursorMeasurements &) {
         ParamLocker locker;
         t.columnsScan->scanParameters()->scanStartValue()->setValueFromVariant(3.0);
         // The fixture's file is none that is open: the setter says so.
         EXPECT_EQ(takeLoggedErrors().size(), 1);
     }},
    {"theSourceScan", false, kOnBeams, kOnBeams, true,
     [](CoordinatePlacementTest &t, CursorMeasurements &) {
         ParamLocker locker;
         t.columnsView->setScan(t.widerScan);
     }},
    {"snappingToTheData", false, kBeside, kBeside, true,
     [](CoordinatePlacementTest &, CursorMeasurements &point) {
         ParamLocker locker;
         LayerProperties::enclosing(&point)->snapToData()->setValue(true);
     }},
    {"noLongerSnapping", true, kBeside, kBeside, true,
     [](CoordinatePlacementTest &, CursorMeasurements &point) {
         ParamLocker locker;
         LayerProperties::enclosing(&point)->snapToData()->setValue(false);
     }},
    {"aViewThatProjectsOntoTheBeams", false, kBeside, kBeside, true,
     [](CoordinatePlacementTest &t, CursorMeasurements &) {
         ParamLocker locker;
         t.setViewType(kBeamView);
     }},
    {"thePointMovedByItsIndexes", false, kOnBeams, kOnBeams, false,
     [](CoordinatePlacementTest &, CursorMeasurements &point) {
         ParamLocker locker;
         point.setIndexes(120, 3);
     }},
    {"aPlacementRejectedWithItsTransaction", false, kBeside, kOnBeams, false,
     [](CoordinatePlacementTest &, CursorMeasurements &point) {
         ParamLocker locker;
         point.setCoordinates(kOnBeams.x, kOnBeams.y, kOnBeams.z);
         hmi::param::ParamSys::rejectPendingChanges();
     }},
    {"aPlacementUndone", false, kBeside, kOnBeams, false,
     [](CoordinatePlacementTest &t, CursorMeasurements &point) {
         hmi::param::ParamSys::enableUndoHistory(t.file);
         CoordinatePlacementTest::place(point, kOnBeams);
         EXPECT_TRUE(hmi::param::ParamSys::undoLastChange(t.file));
         hmi::param::ParamSys::disableUndoHistory(t.file);
     }},
};

class CoordinatePlacementChangeTest : public CoordinatePlacementTest, public testing::WithParamInterface<ChangeCase>
{
};

TEST_P(CoordinatePlacementChangeTest, aPointPlacedAgainGetsThePlaceOfAFreshPlacement)
{
    const ChangeCase &c = GetParam();
    CursorMeasurements *point = addPoint(c.snaps);
    const Placement first = place(*point, c.first);
    c.change(*this, *point);
    const Placement again = place(*point, c.again);
    const bool snapsNow = LayerProperties::enclosing(point)->snapToData()->value();
    const Placement fresh = place(*addPoint(snapsNow), c.again);
    EXPECT_EQ(again, fresh);
    EXPECT_EQ(takeLoggedErrors(), QStringList());
    // A change of what the point reads places a fresh point elsewhere.
    if (c.ofTheReadings) {
        EXPECT_FALSE(samePlace(first.record, fresh.record)) << "the change moves no fresh point";
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, CoordinatePlacementChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

TEST_F(CoordinatePlacementTest, aPlacementThatFindsNothingChangedTellsNothingAndCommitsNothing)
{
    LayerProperties *layer = LayerProperties::enclosing(addPoint(false));
    const struct
    {
        const char *what;
        CursorMeasurements *point;
        Coordinates at;
    } cases[] = {
        {"one of the layer's points, on the beams", layer->point(0), kOnBeams},
        {"one of the layer's points, beside them", layer->point(0), kBeside},
        {"a point outside the layer's points", layer->currentPeak(), kOnBeams},
    };
    for (const auto &c : cases) {
        const Placement first = place(*c.point, c.at);
        const quint64 pointStamp = c.point->modificationStamp(true);
        const quint64 layerStamp = layer->modificationStamp(true);
        QSignalSpy told(c.point, &hmi::param::Param::nodeChanged);
        {
            // A placement derives a point that counts as not placed.
            ParamLocker locker;
            c.point->clearInitFlag();
            EXPECT_EQ(place(*c.point, c.at), first) << c.what;
        }
        EXPECT_EQ(c.point->record(), first.record) << c.what;
        EXPECT_TRUE(c.point->positionsComputed()) << c.what;
        EXPECT_EQ(c.point->modificationStamp(true), pointStamp) << c.what;
        EXPECT_EQ(layer->modificationStamp(true), layerStamp) << c.what;
        EXPECT_EQ(told.count(), 0) << c.what;
    }
}

TEST_F(CoordinatePlacementTest, aLockedLayerRefusesThePlacementItsPointHadBefore)
{
    CursorMeasurements *point = addPoint(false);
    const Placement first = place(*point, kOnBeams);
    ASSERT_TRUE(first.placed);
    {
        ParamLocker locker;
        LayerProperties::enclosing(point)->locked()->setValue(true);
    }
    Placement refused = first;
    refused.placed = false;
    EXPECT_EQ(place(*point, kOnBeams), refused);
}

TEST_F(CoordinatePlacementTest, aPointTakingThePlaceItHoldsChangesOnlyWhatItsLayersRulesChange)
{
    CursorMeasurements *listed = addPoint(false);
    LayerProperties *layer = LayerProperties::enclosing(listed);
    CursorMeasurements *live = layer->currentPeak();
    CursorMeasurements *held = layer->heldPeak();
    place(*live, kOnBeams);
    {
        ParamLocker locker;
        held->takePlaceOf(*live);
        held->clearInitFlag();
    }
    const CursorPointRecord taken = held->record();
    ASSERT_TRUE(samePlace(taken, live->record()));
    const quint64 stamp = held->modificationStamp(true);
    QSignalSpy told(held, &hmi::param::Param::nodeChanged);
    {
        ParamLocker locker;
        held->takePlaceOf(*live);
    }
    EXPECT_EQ(held->record(), taken);
    EXPECT_TRUE(held->positionsComputed()) << "taking a place derives the point";
    EXPECT_EQ(held->modificationStamp(true), stamp);
    EXPECT_EQ(told.count(), 0);

    // One of the layer's points is edited under its rules, which mark the
    // layer moved, also when it takes its own place.
    place(*listed, kOnBeams);
    ParamLocker locker;
    LayerProperties::setLinkFlag(layer, false);
    listed->takePlaceOf(*listed);
    EXPECT_TRUE(LayerProperties::linkFlag(layer));
}

TEST_F(CoordinatePlacementTest, aPointGivenThePositionsItHoldsChangesOnlyWhatTheirBoundsAndItsLayersRulesChange)
{
    CursorMeasurements *listed = addPoint(false);
    LayerProperties *layer = LayerProperties::enclosing(listed);
    CursorMeasurements *live = layer->currentPeak();
    constexpr double kIndexPosition = 500.0;
    constexpr double kScanPosition = -300.0;
    {
        ParamLocker locker;
        live->setPosition(kIndexPosition, kScanPosition);
    }
    const CursorPointRecord positioned = live->record();
    ASSERT_EQ(positioned.indexPosition, kIndexPosition);
    const quint64 stamp = live->modificationStamp(true);
    QSignalSpy told(live, &hmi::param::Param::nodeChanged);
    {
        ParamLocker locker;
        live->setPosition(kIndexPosition, kScanPosition);
    }
    EXPECT_EQ(live->record(), positioned);
    EXPECT_EQ(live->modificationStamp(true), stamp);
    EXPECT_EQ(told.count(), 0);

    // Axes that now start beyond the positions it holds bound them anew.
    constexpr double kLaterStart = 600.0;
    shapeEncoders(TwoAxisEncoderSetup, kLaterStart, kAxisStep);
    {
        ParamLocker locker;
        live->setPosition(kIndexPosition, kScanPosition);
    }
    EXPECT_EQ(live->record().indexPosition, kLaterStart);
    EXPECT_EQ(live->record().scanPosition, kLaterStart);

    // One of the layer's points is edited under its rules, which mark the
    // layer moved, also when it keeps its positions.
    ParamLocker locker;
    listed->setPosition(kIndexPosition, kLaterStart);
    LayerProperties::setLinkFlag(layer, false);
    listed->setPosition(kIndexPosition, kLaterStart);
    EXPECT_TRUE(LayerProperties::linkFlag(layer));
}

} // namespace coordinateplacementtest
