// A cursor point placed by its data coordinates: projected onto the beams of
// its scan, clamped onto the data when its layer snaps to it, across the
// beams only when its view projects straight onto them; placed again when
// the snap switch changes; written and read as one element of its place.

#include "columnssolver.h"
#include "layerfixture.h"

#include "config/layers/tripleparam.h"

#include "param/core/xmlmode.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/viewtype.h"

#include "common/loggederrors.h"

#include <QDomDocument>
#include <QDomElement>

#include <cmath>
#include <utility>

namespace cursorcoordinatestest {

using hmi::param::ParamLocker;

// The depth at which the columns end; a snapped point from further down is placed here.
constexpr double kDepth = ColumnsSolver::depth;
// A plain cursor: no span and no ordering rules between its points.
constexpr int kPlainKind = 1;
// A view whose data lie on the beams, and one whose do not.
constexpr ThirtyFourWayChoice kBeamView = DepthScanViewType;
constexpr ThirtyFourWayChoice kOtherView = BeamTopTableViewType;

// Adds to the base fixture a second scan whose beams are upright columns, shown by view2. With
// straight columns the expected beam and sample follow from x and z by simple arithmetic.
class CursorCoordinatesTest : public LayerTest
{
protected:
    // The solver is a local object, so the beams of the scan must be solved by the time this
    // method returns.
    void SetUp() override
    {
        LayerTest::SetUp();
        ColumnsSolver columns;
        columnsScan = appendCountedScan(QStringLiteral("columns"), kSamples, kRange, &columns);
        columnsView = appendDataView(QStringLiteral("view2"));
        columnsView->setScan(columnsScan);
    }

    // To be called with a ParamLocker held, as the callers here do. The cast is unchecked and
    // relies on the concrete type of the view type leaf.
    void setViewType(ThirtyFourWayChoice viewType)
    {
        static_cast<Parameter::EntryA029 *>(columnsView->viewTypeLeaf())->setValue(viewType);
    }

    // Gives the one point of a new layer on view2. The view type belongs to the shared view, so a
    // later call with another type changes it for layers added before. Tests that add several
    // layers pass different names. LayerProperties::enclosing() leads from the point back to its
    // layer.
    CursorMeasurements *addPoint(bool snapsToData, ThirtyFourWayChoice viewType,
                                 const QString &name = QStringLiteral("cursor"))
    {
        {
            ParamLocker locker;
            setViewType(viewType);
        }
        LayerProperties *layer = addLayer(name, kPlainKind, QStringLiteral("view2"), -1, snapsToData);
        resizePoints(layer, 1);
        return layer->point(0);
    }

    KindTaggedNode *columnsScan = nullptr;
    DataViewParams *columnsView = nullptr;
};

// The five boundaries make four beams, 0 to 3. For example x = 2.4 lies between 1 and 3, which is
// beam 1, and z = 5.0 gives sample 5.0 * 10 = 50.
TEST_F(CursorCoordinatesTest, coordinatesArePlacedOnTheirBeamAndSampleOrClampedOntoTheData)
{
    // Beam boundaries at x = -1, 1, 3, 5, 7; samples 10 per unit of depth.
    const struct
    {
        // An index of -1 stands for no beam or no sample. Snapping clamps both x and z, whereas
        // projection clamps x alone: at z = 25 a projected point keeps its depth and has no
        // sample.
        const char *what;
        bool snaps;
        ThirtyFourWayChoice viewType;
        double x, z;
        int beam, sample;
        double placedX, placedZ;
    } cases[] = {
        {"inside a beam", false, kOtherView, 2.4, 5.0, 1, 50, 2.4, 5.0},
        {"beside the beams", false, kOtherView, -3.0, 5.0, -1, -1, -3.0, 5.0},
        {"below the beams", false, kOtherView, 2.4, 25.0, 1, -1, 2.4, 25.0},
        {"beside the beams, snapped", true, kOtherView, -3.0, 25.0, 0, kSamples, -1.0, kDepth},
        {"beside the beams, projected", false, kBeamView, -3.0, 5.0, 0, 50, -1.0, 5.0},
        {"below the beams, projected", false, kBeamView, 2.4, 25.0, 1, -1, 2.4, 25.0},
        {"below the last beam, snapped", true, kBeamView, 6.5, 25.0, 3, kSamples, 6.5, kDepth},
    };
    int made = 0;
    for (const auto &c : cases) {
        // A fresh layer for each case keeps the snap flag and the place of one case out of the
        // next.
        CursorMeasurements *point = addPoint(c.snaps, c.viewType, QStringLiteral("cursor%1").arg(made++));
        ParamLocker locker;
        point->setCoordinates(c.x, 7.0, c.z);
        const CursorPointRecord &record = point->record();
        EXPECT_EQ(record.beamIndex, c.beam) << c.what;
        // A point clamped to the bottom gets kSamples, one more than the index of the last sample,
        // since it lies on the end of the data.
        EXPECT_EQ(record.sampleIndex, c.sample) << c.what;
        EXPECT_DOUBLE_EQ(record.x, c.placedX) << c.what;
        EXPECT_DOUBLE_EQ(record.y, 7.0) << c.what;
        EXPECT_DOUBLE_EQ(record.z, c.placedZ) << c.what;
        // The sample decides, not the beam: a point below beam 1 has a beam index and is still not
        // on the data.
        EXPECT_EQ(point->onData()->value(), c.sample != -1) << c.what;
        EXPECT_DOUBLE_EQ(point->dataCoordinates()->firstValue(), c.placedX) << c.what;
    }
}

// The answer is taken from the view's type at the time of asking, so it changes without any edit
// of the layer.
TEST_F(CursorCoordinatesTest, aViewProjectsOntoTheBeamsByItsKind)
{
    LayerProperties *layer = LayerProperties::enclosing(addPoint(false, kBeamView));
    ParamLocker locker;
    EXPECT_TRUE(LayerProperties::needsDirectProjection(layer));
    setViewType(kOtherView);
    EXPECT_FALSE(LayerProperties::needsDirectProjection(layer));
    layer->source()->setValue(QStringLiteral("none"));
    EXPECT_FALSE(LayerProperties::needsDirectProjection(layer)) << "a layer that reads no view";
}

TEST_F(CursorCoordinatesTest, placingByCoordinatesMarksTheLayerMovedUnlessItIsLocked)
{
    CursorMeasurements *point = addPoint(false, kOtherView);
    LayerProperties *layer = LayerProperties::enclosing(point);
    ParamLocker locker;
    // Cleared by hand, so that a set flag afterwards can only come from the placement.
    LayerProperties::setLinkFlag(layer, false);
    point->setCoordinates(4.2, 0.0, 3.0);
    EXPECT_EQ(point->record().beamIndex, 2);
    EXPECT_TRUE(LayerProperties::linkFlag(layer));

    const CursorPointRecord placed = point->record();
    // On a locked layer setCoordinates() changes nothing at all, which is why the whole record is
    // compared.
    layer->locked()->setValue(true);
    point->setCoordinates(0.5, 0.0, 1.0);
    EXPECT_EQ(point->record(), placed);
}

// The point is first placed on sample 50 of the columns, which gives it indexes to keep when its
// view turns to a scan without beams.
TEST_F(CursorCoordinatesTest, aScanWithoutBeamsKeepsTheIndexesAndLogsWhy)
{
    CursorMeasurements *point = addPoint(false, kOtherView);
    ParamLocker locker;
    point->setCoordinates(2.4, 0.0, 5.0);
    const int sample = point->record().sampleIndex;
    struct NoBeams : RayPathSolver
    {
        // Leaves the beam records as they were handed in, so the scan ends up with none.
        RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool, BeamRecords &,
                            bool) override
        {
            return RayPathStatus();
        }
    } none;
    columnsView->setScan(appendCountedScan(QStringLiteral("beamless"), kSamples, kRange, &none));
    // Also empties the log, so the errors checked below come from the placement alone.
    EXPECT_EQ(takeLoggedErrors(), QStringList()) << "none before the beamless placement";
    point->setCoordinates(4.2, 0.0, 8.0);
    // The placement and the derivation from the kept indexes each say so.
    const QStringList errors = takeLoggedErrors();
    // The number of lines is left open, but at least one must appear, and each has to name the
    // point and the reason.
    ASSERT_FALSE(errors.isEmpty());
    for (const QString &error : errors)
        EXPECT_TRUE(error.contains(QStringLiteral("has no beams")) && error.contains(point->path()))
            << qPrintable(error);
    // The sample stays at 50, although a depth of 8.0 would be sample 80 on the columns, while x
    // takes the new value.
    EXPECT_EQ(point->record().sampleIndex, sample);
    EXPECT_DOUBLE_EQ(point->record().x, 4.2);
}

// The point starts beside and below the columns. Setting the snap flag is enough to clamp it to
// the corner at x = -1 and the bottom, without another call to setCoordinates().
TEST_F(CursorCoordinatesTest, switchingTheSnapPlacesThePointsAgainWithoutMovingTheLayer)
{
    CursorMeasurements *point = addPoint(false, kOtherView);
    LayerProperties *layer = LayerProperties::enclosing(point);
    ParamLocker locker;
    point->setCoordinates(-3.0, 0.0, 30.0);
    EXPECT_EQ(point->record().beamIndex, -1);
    LayerProperties::setLinkFlag(layer, false);
    EXPECT_TRUE(layer->snapToData()->setValue(true));
    EXPECT_EQ(point->record().beamIndex, 0);
    EXPECT_EQ(point->record().sampleIndex, kSamples);
    EXPECT_DOUBLE_EQ(point->record().x, -1.0);
    // Placing again because of the snap does not count as a move by the user of the layer, unlike
    // setCoordinates(), which sets this flag.
    EXPECT_FALSE(LayerProperties::linkFlag(layer));
    EXPECT_FALSE(layer->snapToData()->setValue(true)) << "an equal value places nothing";
}

// Writes a point, reads the element into a point of another layer, then checks what is left out
// when the positions come from the source.
TEST_F(CursorCoordinatesTest, aPointIsWrittenAsOneElementOfItsPlaceAndReadBack)
{
    CursorMeasurements *point = addPoint(false, kOtherView);
    LayerProperties *layer = LayerProperties::enclosing(point);
    ParamLocker locker;
    point->setCoordinates(2.4, 1.5, 5.0);
    point->amplitude()->setValue(12.5);
    // With the source not followed, the point holds scan and index positions of its own, and these
    // are then written too.
    layer->followSource()->setValue(false);
    point->setPosition(3.0, 4.0);

    hmi::param::XmlSnapshot snapshot(point, hmi::param::XmlNormal);
    QDomElement element = point->writeXml(snapshot);
    EXPECT_EQ(element.tagName(), point->objectName());
    EXPECT_EQ(hmi::param::readXmlVersion(element), point->version());
    EXPECT_EQ(element.attribute(QStringLiteral("x")), QStringLiteral("2.4"));
    EXPECT_EQ(element.attribute(QStringLiteral("y")), QStringLiteral("1.5"));
    EXPECT_EQ(element.attribute(QStringLiteral("z")), QStringLiteral("5"));
    EXPECT_EQ(element.attribute(QStringLiteral("amplitude")), QStringLiteral("12.5"));
    EXPECT_TRUE(element.hasAttribute(QStringLiteral("scanPosition")));
    EXPECT_TRUE(element.hasAttribute(QStringLiteral("indexPosition")));
    // Everything is held in attributes, so the element has no children.
    EXPECT_EQ(element.childNodes().size(), 0);

    CursorMeasurements *copy = addPoint(false, kOtherView, QStringLiteral("copy"));
    LayerProperties *copyLayer = LayerProperties::enclosing(copy);
    copyLayer->followSource()->setValue(false);
    // Locked on purpose: readXml() has to place the point in spite of the lock and leave the lock
    // set.
    copyLayer->locked()->setValue(true);
    copy->readXml(element);
    // Beam and sample are found again from the coordinates: x = 2.4 gives beam 1 and z = 5.0 gives
    // sample 50.
    EXPECT_EQ(copy->record().beamIndex, 1);
    EXPECT_EQ(copy->record().sampleIndex, 50);
    EXPECT_DOUBLE_EQ(copy->record().y, 1.5);
    EXPECT_DOUBLE_EQ(copy->record().amplitude, 12.5);
    EXPECT_DOUBLE_EQ(copy->record().indexPosition, point->record().indexPosition);
    EXPECT_DOUBLE_EQ(copy->record().scanPosition, point->record().scanPosition);
    EXPECT_TRUE(copyLayer->locked()->value()) << "the lock is lifted only for the read";

    layer->followSource()->setValue(true);
    element = point->writeXml(snapshot);
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("scanPosition"))) << "the source gives the positions";
    EXPECT_FALSE(element.hasAttribute(QStringLiteral("indexPosition")));
    // Made under the layer but not one of its counted points, so it yields a null element.
    auto *outside = new CursorMeasurements(layer, QStringLiteral("outside"));
    EXPECT_TRUE(outside->writeXml(snapshot).isNull()) << "only the layer's points are written";
    EXPECT_FALSE(layer->heldPeak()->writeXml(snapshot).isNull()) << "a bounded point keeps its levels";
}

// The reading layer starts with one point and must grow to two before the second can be placed.
// That one, at x = 6.2 and z = 12.0, belongs to beam 3 and sample 120.
TEST_F(CursorCoordinatesTest, aWrittenLayerGivesItsPointsBackInPlace)
{
    CursorMeasurements *first = addPoint(false, kOtherView, QStringLiteral("written"));
    LayerProperties *written = LayerProperties::enclosing(first);
    LayerProperties *read = LayerProperties::enclosing(addPoint(false, kOtherView, QStringLiteral("read")));
    resizePoints(written, 2);
    ParamLocker locker;
    first->setCoordinates(2.4, 0.0, 5.0);
    written->point(1)->setCoordinates(6.2, 0.0, 12.0);
    // Locked before the snapshot, so the lock is restored with the points and must not keep them
    // from being placed.
    written->locked()->setValue(true);
    const hmi::param::XmlSnapshot snapshot(written, hmi::param::XmlNormal);
    snapshot.restoreInto(read);
    ASSERT_EQ(read->pointCount()->value(), 2);
    EXPECT_EQ(read->point(0)->record().beamIndex, 1);
    EXPECT_EQ(read->point(0)->record().sampleIndex, 50);
    EXPECT_EQ(read->point(1)->record().beamIndex, 3);
    EXPECT_EQ(read->point(1)->record().sampleIndex, 120);
    EXPECT_TRUE(read->locked()->value());
}

// A free point keeps a beam index below 0 that it is given; no beam of the
// list gives it an angle then, and the place is taken along the first beam.
TEST_F(CursorCoordinatesTest, aFreePointGivenABeamBeforeTheFirstTakesNoBeamsAngle)
{
    LayerProperties *layer = addLayer(QStringLiteral("free"), kPlainKind, QStringLiteral("view1"), -1, false);
    resizePoints(layer, 1);
    CursorMeasurements *point = layer->point(0);
    ParamLocker locker;
    // Snapping or projection would clamp the beam index, and the negative values would never reach
    // the point.
    ASSERT_FALSE(LayerProperties::snapToDataOf(point));
    ASSERT_FALSE(LayerProperties::needsDirectProjection(layer));
    // Valid and negative beams alternate, so an angle left over from the beam before would show:
    // after 4.0 on beam 2, beam -3 must give 0.0.
    const struct
    {
        int beam;
        double angle;
    } cases[] = {{2, 4.0}, {-3, 0.0}, {1, 2.0}, {-1000000, 0.0}};
    for (const auto &c : cases) {
        // The middle sample lies at half the depth of the beam's end, whichever beam is given.
        point->setIndexes(kSamples / 2, c.beam);
        EXPECT_EQ(point->record().beamIndex, c.beam);
        EXPECT_EQ(point->record().angle, c.angle) << c.beam;
        EXPECT_DOUBLE_EQ(point->record().z, kBeamEnd[1] / 2) << c.beam;
    }
}

// Uses y because the placement passes it through unchanged. Large numbers switch to an exponent,
// as 1234567 to 1.23457e+06, while 0.000123457 is still written out.
TEST_F(CursorCoordinatesTest, theNumbersOfAPointAreWrittenWithSixSignificantDigits)
{
    CursorMeasurements *point = addPoint(false, kOtherView);
    const struct
    {
        double y;
        const char *written;
    } cases[] = {{2.41234567, "2.41235"}, {1234567.0, "1.23457e+06"}, {0.000123456789, "0.000123457"}, {-7.0, "-7"}};
    ParamLocker locker;
    // One snapshot serves all cases, since writeXml() reads the point's values when it is called.
    hmi::param::XmlSnapshot snapshot(point, hmi::param::XmlNormal);
    for (const auto &c : cases) {
        point->setCoordinates(2.4, c.y, 5.0);
        EXPECT_EQ(point->writeXml(snapshot).attribute(QStringLiteral("y")), QLatin1String(c.written)) << c.y;
    }
}

// An attribute that holds no finite number is read as absent; one error line
// names the point and every such attribute.
TEST_F(CursorCoordinatesTest, anAttributeThatHoldsNoFiniteNumberIsAbsentWithOneError)
{
    CursorMeasurements *point = addPoint(false, kOtherView);
    LayerProperties *layer = LayerProperties::enclosing(point);
    struct Case
    {
        // A null pointer leaves the attribute out of the element, which is no error; a text
        // without a finite number is one, including 1e999, which is too large for a double.
        const char *x;
        const char *amplitude;
        const char *scanPosition;
        const char *indexPosition;
        // The two flags tell what should still be taken: the coordinates as a group, and the
        // amplitude by itself.
        bool placed;
        bool amplitudeTaken;
    };
    const Case cases[] = {
        {"nan", "3", nullptr, nullptr, false, true},   {"abc", "inf", nullptr, nullptr, false, false},
        {"1e999", "-inf", "nan", "inf", false, false}, {"", nullptr, nullptr, nullptr, false, false},
        {"4.2", "nan", "NaN", "3", true, false},       {"4.2", "3", "inf", "-INF", true, true},
    };
    ParamLocker locker;
    // The point has to own its positions for the two position attributes to matter.
    layer->followSource()->setValue(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << (c.amplitude ? c.amplitude : "-") << " "
                                        << (c.scanPosition ? c.scanPosition : "-") << " "
                                        << (c.indexPosition ? c.indexPosition : "-"));
        // Each case starts from sample 50, amplitude 1 and positions of 1, values that differ from
        // those in the element.
        point->setCoordinates(2.4, 0.0, 5.0);
        point->amplitude()->setValue(1.0);
        point->setPosition(1.0, 1.0);
        const CursorPointRecord before = point->record();
        QDomDocument document;
        QDomElement element = document.createElement(point->objectName());
        element.setAttribute(QStringLiteral("x"), QString::fromLatin1(c.x));
        element.setAttribute(QStringLiteral("y"), QStringLiteral("0"));
        // A depth of 9 means sample 90, so a changed sample index shows that the coordinates were
        // taken.
        element.setAttribute(QStringLiteral("z"), QStringLiteral("9"));
        const std::pair<const char *, const char *> optional[] = {
            {"amplitude", c.amplitude}, {"scanPosition", c.scanPosition}, {"indexPosition", c.indexPosition}};
        for (const auto &attribute : optional) {
            if (attribute.second)
                element.setAttribute(QLatin1String(attribute.first), QLatin1String(attribute.second));
        }
        point->readXml(element);
        const QStringList errors = takeLoggedErrors();
        // The third case has four bad attributes and still gives a single line.
        ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join(QLatin1Char('\n')));
        EXPECT_TRUE(errors.first().contains(point->path()));
        const CursorPointRecord after = point->record();
        EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.z) && std::isfinite(after.amplitude)
                    && std::isfinite(after.indexPosition) && std::isfinite(after.scanPosition));
        EXPECT_EQ(after.sampleIndex != before.sampleIndex, c.placed) << "the coordinates need all three";
        EXPECT_DOUBLE_EQ(after.amplitude, c.amplitudeTaken ? 3.0 : before.amplitude);
        // A position read as absent stands as 0 beside the other one.
        const bool onePosition = (c.indexPosition && QByteArray(c.indexPosition) == "3");
        if (!c.placed && !c.amplitudeTaken && !onePosition) {
            EXPECT_EQ(after, before) << "nothing taken";
        }
        // Sets the positions expected after the read; if they are already there, the record stays
        // equal. One usable position gives 3 and 0, and two unusable ones leave both at 1.
        point->setPosition(onePosition ? 3.0 : before.indexPosition, onePosition ? 0.0 : before.scanPosition);
        EXPECT_EQ(point->record(), after) << "the positions";
    }
}

} // namespace cursorcoordinatestest
