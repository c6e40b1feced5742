// Where a cursor point lies in the part: its depth and leg read against the
// part thickness from its data depth, or along its beam's path through the
// part when the scan's flag is set; the inputs that each mode follows; the
// reference coordinates that show the part or the probe coordinates as the
// inspection chooses; and the part and probe coordinates written back.

#include "layerfixture.h"

#include "config/layers/coordinatereadings.h"
#include "config/layers/tripleparam.h"
#include "config/part/partconfig.h"
#include "config/part/partsurfacenodes.h"
#include "config/preferences.h"

#include "config/scan/recordtablederivedlist.h"
#include "param/enums/partgeometry.h"

#include "param/core/trigger.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"

#include <cmath>

namespace coordinatereferencestest {

using hmi::param::Param;
using hmi::param::ParamLocker;

constexpr double kThickness = 10.0;
// Thick enough that the scan's ultrasound axis, which starts some way into
// the part, reaches the middle of the first leg of its beams.
constexpr double kPlateThickness = 40.0;
// A plain cursor: no span and no ordering rules between its points.
constexpr int kPlainKind = 1;
// Precedes the leg number in the leg label.
const QChar kLegMark(0x22BB);

class CoordinateReferencesTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        ParamLocker locker;
        config->part()->thickness()->setValue(kThickness);
        // A free point: placed where it is put, off the beams too.
        LayerProperties *layer = addLayer(QStringLiteral("cursor"), kPlainKind, QStringLiteral("view1"), -1, false);
        resizePoints(layer, 1);
        point = layer->point(0);
    }

    void setFlag(bool flag)
    {
        ParamLocker locker;
        SourceScan(*scan).flagMember()->setValue(flag);
    }

    // The beams run through the thick plate.
    void useThickPlate()
    {
        ParamLocker locker;
        config->part()->thickness()->setValue(kPlateThickness);
    }

    // The point at the sample of the beam nearest to the distance along its
    // path.
    void placeAlong(int beam, double distance)
    {
        ParamLocker locker;
        const double step = kRange / kSamples;
        point->setIndexes(int(std::lround((distance - SourceScan(*scan).startValue()) / step)), beam);
        ASSERT_NEAR(point->ultrasoundPosition()->value(), distance, step);
    }

    DepthReading *depth() const { return static_cast<DepthReading *>(point->depth()); }
    LegReading *leg() const { return static_cast<LegReading *>(point->legText()); }
    ReferenceCoordinateSource *reference(int index) const
    {
        return static_cast<ReferenceCoordinateSource *>(point->referenceCoordinates()->reading(index));
    }
    hmi::param::Leaf *inspectionReference() const { return config->inspection()->encodedAxisReference(); }
    hmi::param::Leaf *leaf(Param *reading) const { return static_cast<hmi::param::Leaf *>(reading); }
    double valueOf(Param *reading) const { return leaf(reading)->variantValue().toDouble(); }

    // The receiving side's path of a beam, brought up to date.
    PathPolyline beamPath(int beam) const
    {
        ParamLocker locker;
        auto *list = dynamic_cast<RecordTableDerivedList *>(scan->child(QStringLiteral("pathPolylinesRx")));
        list->updateIfNeeded();
        return list->polylines().value(beam);
    }

    // The leg number at the end of the label.
    QString legLabel(int number) const { return kLegMark + QString::number(number); }

    CursorMeasurements *point = nullptr;
};

TEST_F(CoordinateReferencesTest, offTheBeamsTheDepthAndTheLegFoldAtTheWallsOfThePart)
{
    const struct
    {
        double z;
        double depth;
        int leg;
    } cases[] = {{4.0, 4.0, 1}, {14.0, 6.0, 2}, {25.0, 5.0, 3}, {-4.0, -4.0, 1}, {-14.0, -6.0, -2}};
    ParamLocker locker;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.z);
        point->setCoordinates(3.0, 0.0, c.z);
        EXPECT_DOUBLE_EQ(valueOf(depth()), c.depth);
        const QString label = leg()->variantValue().toString();
        EXPECT_TRUE(label.endsWith(QStringLiteral(": ") + legLabel(c.leg))) << qPrintable(label);
        EXPECT_TRUE(label.startsWith(depth()->labelText())) << qPrintable(label);
    }
    config->part()->thickness()->setValue(12.0);
    EXPECT_DOUBLE_EQ(valueOf(depth()), -12.0 * 2 + 14.0) << "the depth follows the thickness";
    EXPECT_TRUE(leg()->variantValue().toString().endsWith(legLabel(-2)));
    config->part()->thickness()->setValue(20.0);
    EXPECT_DOUBLE_EQ(valueOf(depth()), -14.0);
    EXPECT_TRUE(leg()->variantValue().toString().endsWith(legLabel(1)));
}

TEST_F(CoordinateReferencesTest, onAFlatPlateAPointAlongItsBeamLiesAtItsDistanceBelowTheSurface)
{
    setFlag(true);
    useThickPlate();
    constexpr int beam = 1;
    const PathPolyline path = beamPath(beam);
    ASSERT_GE(path.size(), 2);
    // The first leg ends on the back wall.
    ASSERT_NEAR(-path[1].position.y(), kPlateThickness, 1e-4);
    const double firstLeg = path[1].distance;
    placeAlong(beam, firstLeg / 2);
    ParamLocker locker;
    const double along = point->ultrasoundPosition()->value();
    const double expectedDepth = kPlateThickness * along / firstLeg;
    EXPECT_NEAR(valueOf(depth()), expectedDepth, 1e-4);
    EXPECT_TRUE(leg()->variantValue().toString().endsWith(legLabel(1)));
    // Across the plate from where the beam enters it, at the origin.
    const double across = path[1].position.x() * along / firstLeg;
    ASSERT_GT(across, 1.0);
    EXPECT_NEAR(point->partCoordinates()->firstValue(), across, 1e-4);
    // Seen from the probe: less the way from the wedge's exit point to where
    // the beam enters.
    ASSERT_NEAR(path[0].position.norm(), 0.0f, 1e-6f);
    const Point3D exit = static_cast<ProbeConfig *>(config->probes()->childAt(0))->wedge()->exitPoint()->point();
    ASSERT_GT(std::abs(exit.x()), 1.0);
    EXPECT_NEAR(point->probeCoordinates()->firstValue(), across - std::abs(exit.x()), 1e-4);
    for (int choice : {0, 1, 2}) {
        inspectionReference()->setValueFromVariant(choice);
        EXPECT_EQ(reference(2)->currentSource(), depth()) << choice;
        EXPECT_NEAR(point->referenceCoordinates()->thirdValue(), expectedDepth, 1e-4) << choice;
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(CoordinateReferencesTest, onAPipeAPointAlongItsBeamLiesBelowTheArcFromThePartsOrigin)
{
    constexpr double radius = 100.0;
    // The new shape solves the beams again: as the fixture's.
    FixedBeamsSolver solver;
    solver.setBeamCount(kBeams);
    solver.prototype.receive.endPoint[0] = kBeamEnd[0];
    solver.prototype.receive.endPoint[2] = kBeamEnd[1];
    const ScopedRayPathSolver installed(&solver);
    setFlag(true);
    useThickPlate();
    {
        ParamLocker locker;
        config->part()->child(QStringLiteral("diameter"))->setValueFromVariant(2 * radius);
        config->part()->partGeometry()->setValue(ThreeWayChoiceE(FirstCurvedPartGeometry));
        ASSERT_DOUBLE_EQ(config->part()->radius()->value(), radius);
    }
    const PathPolyline path = beamPath(1);
    ASSERT_GE(path.size(), 2);
    placeAlong(1, path[1].distance / 2);
    ParamLocker locker;
    // The beam runs straight on its first leg, from the origin on top of the
    // pipe, whose axis lies at depth radius below it.
    const Vec3f onBeam = unitVector(path[1].position) * float(point->ultrasoundPosition()->value());
    ASSERT_GT(onBeam.x(), 1.0f);
    const Vec3f axis(0.0f, float(-radius), 0.0f);
    EXPECT_NEAR(valueOf(depth()), radius - (onBeam - axis).norm(), 1e-3);
    EXPECT_NEAR(point->partCoordinates()->firstValue(), radius * std::atan2(onBeam.x(), onBeam.y() + radius), 1e-3);
    EXPECT_TRUE(leg()->variantValue().toString().endsWith(legLabel(1)));
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(CoordinateReferencesTest, onTheSecondLegAPointRisesFromTheBackWall)
{
    {
        // Paths of several legs.
        ParamLocker locker;
        delete root()->findChild(QStringLiteral("prefs"));
        (new Preferences(root(), QStringLiteral("prefs")))->pathSegmentCount()->setValue(3);
    }
    setFlag(true);
    useThickPlate();
    const PathPolyline path = beamPath(1);
    ASSERT_EQ(path.size(), 3) << "the stop path ends on the second leg";
    const double firstLeg = path[1].distance;
    placeAlong(1, (firstLeg + path.last().distance) / 2);
    ParamLocker locker;
    const double along = point->ultrasoundPosition()->value();
    ASSERT_GT(along, firstLeg + 1.0);
    EXPECT_TRUE(leg()->variantValue().toString().endsWith(legLabel(2)));
    EXPECT_NEAR(valueOf(depth()), kPlateThickness * (2.0 - along / firstLeg), 1e-3);
    EXPECT_NEAR(point->partCoordinates()->firstValue(), path[1].position.x() * along / firstLeg, 1e-3)
        << "across the plate the path goes on";
}

TEST_F(CoordinateReferencesTest, aPointOffItsBeamsPathKeepsItsBeamReadings)
{
    setFlag(true);
    useThickPlate();
    const PathPolyline path = beamPath(1);
    placeAlong(1, path.last().distance / 2);
    ParamLocker locker;
    Param *readings[] = {depth(), point->partCoordinates()->first(), point->probeCoordinates()->first()};
    double kept[3];
    for (int i = 0; i < 3; ++i)
        kept[i] = valueOf(readings[i]);
    const QString keptLeg = leg()->variantValue().toString();
    ASSERT_TRUE(takeLoggedErrors().isEmpty());

    // Beyond the end of the path: the lookup fails, and says where.
    point->setIndexes(kSamples - 1, 1);
    ASSERT_GT(point->ultrasoundPosition()->value(), beamPath(1).last().distance);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(valueOf(readings[i]), kept[i]) << qPrintable(readings[i]->objectName());
    EXPECT_EQ(leg()->variantValue().toString(), keptLeg);
    const QStringList errors = takeLoggedErrors();
    EXPECT_EQ(errors.size(), 4) << qPrintable(errors.join(QLatin1Char('\n')));
    for (const QString &error : errors)
        EXPECT_TRUE(error.contains(point->path()) && error.contains(QStringLiteral("beyond the end")))
            << qPrintable(error);

    // On no beam: nothing to follow, which is no error.
    point->setCoordinates(-50.0, 0.0, 5.0);
    ASSERT_EQ(point->beamIndex()->value(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(valueOf(readings[i]), kept[i]) << qPrintable(readings[i]->objectName());
    EXPECT_EQ(leg()->variantValue().toString(), keptLeg);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(CoordinateReferencesTest, theScanFlagSwitchesTheInputsOfTheDepthAndTheLeg)
{
    ParamLocker locker;
    Param *paths = scan->child(QStringLiteral("pathPolylinesRx"));
    Param *dataZ = point->dataCoordinates()->third();
    Param *thickness = config->part()->thickness();
    Param *surface = config->part()->surfaceModel();
    const struct
    {
        const char *what;
        hmi::param::Trigger *inputs;
        QList<Param *> beamInputs;
    } readings[] = {
        {"depth",
         depth()->trigger(),
         {point->beamIndex(), point->ultrasoundPosition(), paths, point->cursorFrame(), surface}},
        {"leg", leg()->trigger(), {point->beamIndex(), point->ultrasoundPosition(), paths}},
    };
    useThickPlate();
    placeAlong(1, 20.0);
    const double thicknessDepth = valueOf(depth());
    const PathPolyline path = beamPath(1);
    const double beamDepth = kPlateThickness * point->ultrasoundPosition()->value() / path[1].distance;
    ASSERT_GT(std::abs(beamDepth - thicknessDepth), 1.0);
    for (bool flag : {true, false, true}) {
        setFlag(flag);
        for (const auto &r : readings) {
            SCOPED_TRACE(testing::Message() << r.what << (flag ? " on the beam" : " in the thickness"));
            for (Param *input : r.beamInputs)
                EXPECT_EQ(r.inputs->watchedParams().contains(input), flag) << qPrintable(input->objectName());
            EXPECT_EQ(r.inputs->watchedParams().contains(dataZ), !flag);
            EXPECT_EQ(r.inputs->watchedParams().contains(thickness), !flag);
        }
        EXPECT_TRUE(depth()->isDirty()) << "computed again at the next read";
        // The flag places the point again; it goes back to its sample.
        placeAlong(1, 20.0);
        EXPECT_NEAR(valueOf(depth()), flag ? beamDepth : thicknessDepth, 1e-4);
        EXPECT_EQ(takeLoggedErrors(), QStringList());
        EXPECT_EQ(reference(2)->currentSource(),
                  flag ? static_cast<Param *>(depth()) : point->partCoordinates()->third());
    }
}

TEST_F(CoordinateReferencesTest, aMoveKeepsTheInputsOfTheDepthAndTheLegUntilTheirScanChanges)
{
    ParamLocker locker;
    KindTaggedNode *otherScan = appendCountedScan(QStringLiteral("scan2"), kSamples, kRange);
    SourceScan(*otherScan).flagMember()->setValue(true);
    setFlag(true);
    useThickPlate();
    const struct
    {
        const char *what;
        hmi::param::Trigger *inputs;
    } readings[] = {{"depth", depth()->trigger()}, {"leg", leg()->trigger()}};
    // Each step moves the point; the view's scan changes before the third.
    const struct
    {
        KindTaggedNode *shown;
        double along;
    } steps[] = {{scan, 20.0}, {scan, 22.0}, {otherScan, 24.0}, {otherScan, 20.0}, {scan, 22.0}};
    for (const auto &step : steps) {
        view->setScan(step.shown);
        placeAlong(1, step.along);
        // The paths of the scan shown are followed; what a scan shown
        // before left watched stays.
        for (const auto &r : readings) {
            SCOPED_TRACE(testing::Message() << r.what << " at " << step.along);
            EXPECT_TRUE(r.inputs->watchedParams().contains(step.shown->child(QStringLiteral("pathPolylinesRx"))));
        }
        const PathPolyline path = beamPath(1);
        EXPECT_NEAR(valueOf(depth()), kPlateThickness * point->ultrasoundPosition()->value() / path[1].distance, 1e-4);
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
}

TEST_F(CoordinateReferencesTest, theReferenceCoordinatesFollowTheProbeThePartOrTheirLastChoice)
{
    ParamLocker locker;
    point->setCoordinates(3.0, 1.5, 4.0);
    const struct
    {
        int choice;
        TripleParam *shown;
    } cases[] = {{0, point->probeCoordinates()},
                 {1, point->partCoordinates()},
                 {2, point->partCoordinates()},
                 {0, point->probeCoordinates()},
                 {2, point->probeCoordinates()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        inspectionReference()->setValueFromVariant(c.choice);
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(reference(index)->currentSource(), c.shown->reading(index)) << index;
            EXPECT_DOUBLE_EQ(point->referenceCoordinates()->valueOf(index), c.shown->valueOf(index)) << index;
        }
    }
}

TEST_F(CoordinateReferencesTest, aWrittenCoordinateReadsBackToSinglePrecision)
{
    const struct
    {
        const char *what;
        TripleParam *(CursorMeasurements::*triple)() const;
        int index;
        double value;
    } cases[] = {
        {"partY", &CursorMeasurements::partCoordinates, 1, 2.1234567891},
        {"partX", &CursorMeasurements::partCoordinates, 0, 4.3},
        {"partZ", &CursorMeasurements::partCoordinates, 2, 7.77},
        {"probeY", &CursorMeasurements::probeCoordinates, 1, -1.25},
        {"probeZ", &CursorMeasurements::probeCoordinates, 2, 6.5},
        {"refY", &CursorMeasurements::referenceCoordinates, 1, 3.3},
    };
    ParamLocker locker;
    point->setCoordinates(3.0, 1.5, 4.0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TripleParam *triple = (point->*c.triple)();
        const double others[2] = {triple->valueOf((c.index + 1) % 3), triple->valueOf((c.index + 2) % 3)};
        EXPECT_TRUE(leaf(triple->reading(c.index))->setVariant(c.value));
        EXPECT_FLOAT_EQ(float(triple->valueOf(c.index)), float(c.value));
        EXPECT_NEAR(triple->valueOf((c.index + 1) % 3), others[0], 1e-5) << "the others stay";
        EXPECT_NEAR(triple->valueOf((c.index + 2) % 3), others[1], 1e-5);
        EXPECT_FALSE(leaf(triple->reading(c.index))->setVariant(c.value)) << "an equal value moves nothing";
    }
    EXPECT_TRUE(takeLoggedErrors().isEmpty());

    const CursorPointRecord placed = point->record();
    EXPECT_FALSE(leaf(point->partCoordinates()->second())->setVariant(std::nan("")));
    EXPECT_EQ(point->record(), placed) << "no number moves nothing";
    LayerProperties::enclosing(point)->locked()->setValue(true);
    EXPECT_FALSE(leaf(point->partCoordinates()->second())->setVariant(9.0));
    EXPECT_EQ(point->record(), placed) << "a locked layer keeps its points";
}

} // namespace coordinatereferencestest
