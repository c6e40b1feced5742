/*
 * Checks Axis, the object that reads, sets, moves, clamps and links one coordinate of a cursor
 * point, on points of real layers. The fixture gives the global appearance distinct colours and
 * makes points; the tests drive an Axis and then read the point's parameters directly, so that a
 * wrong target or rounding shows. A table runs nine kinds through one sequence of steps, in which
 * later expectations build on the value left by earlier ones. Further tests cover copying, the
 * scan offset on the depth, and what an axis answers when the scan has no samples or is gone.
 */
#include "../../config/layers/layerfixture.h"

#include "common/loggederrors.h"

#include "views/framework/axis.h"
#include "views/framework/axiskind.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/tripleparam.h"

#include "param/enums/enumvaluename.h"

#include "support/hexception.h"
#include "support/unitname.h"

#include <gtest/gtest.h>

#include <cmath>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// Axes on the first points of cursors of a real layer list: the coordinates
// are read back through the readings the axes must touch. Every appearance
// colour is distinct and carries a top byte that the axes ignore.
class AxisTest : public LayerTest
{
protected:
    // The colours are set before a test builds its axes, because an Axis reads its colour when it
    // is constructed. Adding 0x00010101 before each store gives 0x7F112131 for the amplitude,
    // 0x7F122232 for x, 0x7F132333 for y and so on, so a mixed-up field cannot pass unnoticed.
    void SetUp() override
    {
        LayerTest::SetUp();
        saved = viewAppearance();
        quint32 color = 0x7F102030;
        for (quint32 ViewAppearance::*field :
             {&ViewAppearance::amplitudeAxisBackgroundColor, &ViewAppearance::xAxisBackgroundColor,
              &ViewAppearance::yAxisBackgroundColor, &ViewAppearance::zAxisBackgroundColor,
              &ViewAppearance::metalPathAxisBackgroundColor, &ViewAppearance::focalLawAxisBackgroundColor})
            viewAppearance().*field = color += 0x00010101;
    }

    // The appearance is global to the process, so without this the test colours would reach the
    // tests that run afterwards.
    void TearDown() override
    {
        viewAppearance() = saved;
        LayerTest::TearDown();
    }

    // The first point of a new cursor on the view; the layer does not snap
    // its points onto the data, so that coordinates stay as they are set.
    // In the first file's layer list unless another is given.
    CursorMeasurements *cursorPoint(const QString &name, const QString &viewKey = QStringLiteral("view1"),
                                    hmi::param::ParamList *list = nullptr)
    {
        LayerProperties *layer = addLayer(name, 1, viewKey, -1, false, list);
        resizePoints(layer, 1);
        ParamLocker locker;
        layer->point(0)->setIndexes(10, 0);
        return layer->point(0);
    }

    // Reads the parameter itself, not through an Axis, so that the axis is checked against an
    // independent source. The node must be a Leaf, as the cast's result is used at once; the
    // variant lets integer and floating point readings share one comparison.
    static double valueOf(Param *node)
    {
        ParamLocker locker;
        return qobject_cast<Leaf *>(node)->variantValue().toDouble();
    }

    // The offset base of the scan the cursors show.
    void setScanStart(double start)
    {
        // The parameter is written under the lock. The change also logs an error, which is
        // expected here and is taken from the log as part of the check.
        ParamLocker locker;
        static_cast<CountedScan *>(scan)->scanParameters()->scanStartValue()->setValue(start);
        EXPECT_TRUE(tookLoggedError(QStringLiteral("changed outside any open file")));
    }

    // The appearance as it stood before the test, taken in SetUp and put back in TearDown.
    ViewAppearance saved;
};

using Node = Param *(*)(CursorMeasurements &);
using Linked = LinkableLeaf &(*)(CursorMeasurements &);

// Named functions, since the x, y and z rows of the table use the same node both as the reading
// and as the watched node.
Param *dataX(CursorMeasurements &p)
{
    return p.dataCoordinates()->first();
}
Param *dataY(CursorMeasurements &p)
{
    return p.dataCoordinates()->second();
}
Param *dataZ(CursorMeasurements &p)
{
    return p.dataCoordinates()->third();
}
// The linkable side of the same coordinates: copyValue chains these leaves, and their node() gives
// the parameter whose value is compared.
LinkableLeaf &linkedX(CursorMeasurements &p)
{
    return p.dataCoordinates()->firstChild();
}
LinkableLeaf &linkedY(CursorMeasurements &p)
{
    return p.dataCoordinates()->secondChild();
}
LinkableLeaf &linkedZ(CursorMeasurements &p)
{
    return p.dataCoordinates()->thirdChild();
}

TEST_F(AxisTest, everyKindReadsWritesMovesClampsAndLinksItsOwnReading)
{
    // The metal path row is written in whole samples from the scan's start, so its expected values
    // fall on the sample grid.
    const double sampleStep = kRange / kSamples;
    const double start = scan->scanStart();
    struct Case
    {
        int kind;
        int unit;
        // Null for black.
        quint32 ViewAppearance::*color;
        // 0.0 means that the axis does not quantise: the x row moves 3.0 by 0.5 to exactly 3.5.
        double step;
        // Where set, move and clamp must land. It can differ from the node shown to the user: the
        // focal law writes the beam index but shows the beam angle.
        Node reading;
        Node watched;
        Node shown;
        // The leaf that copyValue chains, which need not be the reading: the metal path links the
        // depth coordinate, and the second x axis links the index step while it reads the index
        // position.
        Linked linked;
        // The kind that the refusal's log message names; for the metal path it is the z axis,
        // matching the leaf that is linked.
        TenWayChoice linkedKind;
        // Set, moved by delta, then clamped into [low, high] (given the
        // other way round): what the reading holds after each.
        double set, afterSet, delta, afterMove, low, high, afterClamp;
    };
    // The numbers show the rounding of each kind. The focal law truncates, 1.7 to 1, and a move by
    // 1.9 then gives 2; the amplitude rounds, 40 moved by 2.6 giving 43; the metal path moves by
    // whole samples, 2.25 steps taking sample 30 to 32. Some rows have low above high, so
    // setLimits gets its bounds in both orders.
    const Case cases[] = {
        {XAxisKind, Unit::Millimetre, &ViewAppearance::xAxisBackgroundColor, 0.0, dataX, dataX,
         [](CursorMeasurements &p) { return p.referenceCoordinates()->first(); }, linkedX, XAxisKind, 3.0, 3.0, 0.5,
         3.5, 0.0, 1.0, 1.0},
        {YAxisKind, Unit::Millimetre, &ViewAppearance::yAxisBackgroundColor, 0.0, dataY, dataY,
         [](CursorMeasurements &p) { return p.referenceCoordinates()->second(); }, linkedY, YAxisKind, -2.0, -2.0,
         -0.25, -2.25, -1.0, 4.0, -1.0},
        {ZAxisKind, Unit::Millimetre, &ViewAppearance::zAxisBackgroundColor, 0.0, dataZ, dataZ,
         [](CursorMeasurements &p) { return p.referenceCoordinates()->third(); }, linkedZ, ZAxisKind, 8.0, 8.0, 1.5,
         9.5, 2.0, 6.0, 6.0},
        {FocalLawAxisKind, Unit::Millisecond, &ViewAppearance::focalLawAxisBackgroundColor, AxisKind::fixedStep,
         [](CursorMeasurements &p) -> Param * { return p.beamIndex(); },
         [](CursorMeasurements &p) -> Param * { return p.beamIndex(); },
         [](CursorMeasurements &p) -> Param * { return p.beamAngle(); },
         [](CursorMeasurements &p) -> LinkableLeaf & { return *p.beamIndex(); }, FocalLawAxisKind, 1.7, 1.0, 1.9, 2.0,
         0.0, 1.0, 1.0},
        {MetalPathAxisKind, Unit::Microsecond, &ViewAppearance::metalPathAxisBackgroundColor, sampleStep,
         [](CursorMeasurements &p) -> Param * { return p.ultrasoundPosition(); },
         [](CursorMeasurements &p) -> Param * { return p.ultrasoundPosition(); },
         [](CursorMeasurements &p) -> Param * { return p.ultrasoundPosition(); }, linkedZ, ZAxisKind,
         start + 30 * sampleStep, start + 30 * sampleStep, 2.25 * sampleStep, start + 32 * sampleStep,
         start + 20 * sampleStep, start + 5 * sampleStep, start + 20 * sampleStep},
        {AmplitudeAxisKind, Unit::Percent, &ViewAppearance::amplitudeAxisBackgroundColor, AxisKind::fixedStep,
         [](CursorMeasurements &p) -> Param * { return p.amplitude(); },
         [](CursorMeasurements &p) -> Param * { return p.amplitude(); },
         [](CursorMeasurements &p) -> Param * { return p.amplitude(); },
         [](CursorMeasurements &p) -> LinkableLeaf & { return *p.amplitude(); }, AmplitudeAxisKind, 40.0, 40.0, 2.6,
         43.0, 30.0, 0.0, 30.0},
        {SecondYAxisKind, Unit::Millimetre, &ViewAppearance::yAxisBackgroundColor, 0.0,
         [](CursorMeasurements &p) -> Param * { return p.scanPosition(); },
         [](CursorMeasurements &p) -> Param * { return p.scanPosition(); },
         [](CursorMeasurements &p) -> Param * { return p.probeScanOffset(); },
         [](CursorMeasurements &p) -> LinkableLeaf & { return *p.scanPosition(); }, SecondYAxisKind, 12.5, 12.5, 0.25,
         12.75, 5.0, -5.0, 5.0},
        {SecondXAxisKind, Unit::Millimetre, &ViewAppearance::xAxisBackgroundColor, 0.0,
         [](CursorMeasurements &p) -> Param * { return p.indexPosition(); },
         [](CursorMeasurements &p) -> Param * { return p.indexPosition(); },
         [](CursorMeasurements &p) -> Param * { return p.probeIndexOffset(); },
         [](CursorMeasurements &p) -> LinkableLeaf & { return *p.indexStep(); }, SecondXAxisKind, 7.0, 7.0, 0.5, 7.5,
         3.0, 0.0, 3.0},
        {PlainAxisKind, Unit::PartsPerMillion, nullptr, AxisKind::fixedStep,
         [](CursorMeasurements &p) -> Param * { return p.scanStep(); },
         [](CursorMeasurements &p) -> Param * { return p.scanStep(); },
         [](CursorMeasurements &p) -> Param * { return p.scanStep(); },
         [](CursorMeasurements &p) -> LinkableLeaf & { return *p.scanStep(); }, PlainAxisKind, 12.7, 12.0, 2.9, 14.0,
         10.0, 0.0, 10.0},
    };
    // Its scan and view are named as the first file's.
    const FileParts otherFile = addOtherFile(QStringLiteral("otherFile"));
    // Numbers the rows, so that the cursors of one row do not share names with those of another.
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const QString suffix = QString::number(++made);
        CursorMeasurements &point = *cursorPoint(QStringLiteral("point") + suffix);
        CursorMeasurements &leader = *cursorPoint(QStringLiteral("leader") + suffix);
        CursorMeasurements &foreign =
            *cursorPoint(QStringLiteral("foreign") + suffix, QStringLiteral("view1"), otherFile.layers);
        const Axis axis{TenWayChoice(c.kind)};

        EXPECT_EQ(axis.kind(), c.kind);
        EXPECT_EQ(axis.unit(), c.unit);
        // QColor built from a QRgb drops the alpha byte, so 0x7F122232 becomes the opaque colour
        // (0x12, 0x22, 0x32), which is why the alpha is expected to be 255.
        const QColor color = c.color ? QColor(QRgb(viewAppearance().*(c.color))) : QColor(Qt::black);
        EXPECT_EQ(axis.color(), color);
        EXPECT_EQ(axis.color().alpha(), 255);
        EXPECT_EQ(axis.darkColor(), color.darker(200));
        EXPECT_TRUE(axis.showsLabels());
        EXPECT_DOUBLE_EQ(axis.step(point), c.step);
        EXPECT_EQ(axis.watchNode(point), c.watched(point));
        EXPECT_EQ(axis.valueNode(point), c.shown(point));

        axis.setValue(point, c.set);
        EXPECT_NEAR(valueOf(c.reading(point)), c.afterSet, 1e-9);
        EXPECT_NEAR(axis.value(point), c.afterSet, 1e-9);
        axis.moveBy(point, c.delta);
        EXPECT_NEAR(valueOf(c.reading(point)), c.afterMove, 1e-9);
        // noMove is a reserved delta: the value must stay as it was, not be shifted by that
        // number.
        axis.moveBy(point, Axis::noMove);
        EXPECT_NEAR(valueOf(c.reading(point)), c.afterMove, 1e-9);
        axis.clampValue(point);
        EXPECT_NEAR(valueOf(c.reading(point)), c.afterMove, 1e-9) << "no limits, no clamp";
        // The limits go on a copy, so the axis used for linking below stays without any. In the x
        // row setLimits(1.0, 0.0) still means [0, 1], and 3.5 becomes 1.0.
        Axis limited(axis);
        limited.setLimits(c.high, c.low);
        limited.clampValue(point);
        EXPECT_NEAR(valueOf(c.reading(point)), c.afterClamp, 1e-9);
        limited.clampValue(point);
        EXPECT_NEAR(valueOf(c.reading(point)), c.afterClamp, 1e-9) << "a value within the limits stays";

        // Linked to a point of another file: refused, naming the kind.
        axis.setValue(foreign, c.set);
        // Both values are taken before the attempt, because a refused link must change neither
        // side. In the x row the foreign point holds 3.0 and this one 1.0, so a value copied in
        // spite of the refusal would show.
        const double foreignBefore = valueOf(c.linked(foreign).node());
        const double pointBefore = valueOf(c.linked(point).node());
        axis.copyValue(foreign, point);
        EXPECT_TRUE(
            tookLoggedError(QStringLiteral("along %1:").arg(hmi::param::enumValueName<TenWayChoice>(c.linkedKind))));
        EXPECT_FALSE(c.linked(point).isChainedTo(c.linked(foreign)));
        EXPECT_EQ(valueOf(c.linked(point).node()), pointBefore);
        EXPECT_EQ(valueOf(c.linked(foreign).node()), foreignBefore);

        // Linked to a point of the same file: it follows from now on.
        axis.setValue(leader, c.set);
        // The source comes first and the follower second: point is chained to leader, not the
        // reverse.
        axis.copyValue(leader, point);
        EXPECT_TRUE(c.linked(point).isChainedTo(c.linked(leader)));
        EXPECT_NEAR(valueOf(c.linked(point).node()), valueOf(c.linked(leader).node()), 1e-9);
        // The metal path is left out because its link joins the depths, while value() reads the
        // ultrasound position, which the link does not set directly.
        if (c.kind != MetalPathAxisKind) {
            EXPECT_NEAR(axis.value(point), axis.value(leader), 1e-9);
        }
    }
}

// An axis keeps the colour it read at construction, and copy, assignment and clone carry that
// colour along instead of reading the settings again.
TEST_F(AxisTest, copiesKeepTheColourTheirSourceReadAndEverySetting)
{
    CursorMeasurements &point = *cursorPoint(QStringLiteral("point"));
    const QColor first = QColor(QRgb(viewAppearance().yAxisBackgroundColor));
    Axis source(SecondYAxisKind);
    source.setLimits(5.0, 2.0);
    source.setOffsetCorrection(true);
    // Changed after source was built and before it is copied: a copy that read the settings afresh
    // would show 0xABCDEF instead of the first colour.
    viewAppearance().yAxisBackgroundColor = 0x00ABCDEF;

    const Axis copy(source);
    // Starts as another kind with no limits, so the assignment has to replace the kind, colour,
    // limits and offset correction together.
    Axis assigned(XAxisKind);
    assigned = source;
    const Axis *copies[] = {&copy, &assigned};
    for (const Axis *axis : copies) {
        EXPECT_EQ(axis->kind(), SecondYAxisKind);
        EXPECT_EQ(axis->unit(), Unit::Millimetre);
        EXPECT_EQ(axis->color(), first);
        EXPECT_TRUE(axis->offsetCorrection());
        EXPECT_DOUBLE_EQ(axis->step(point), 0.0);
        // The limits came along: [2, 5].
        for (const auto &clamped : {std::make_pair(7.0, 5.0), std::make_pair(1.0, 2.0), std::make_pair(3.0, 3.0)}) {
            axis->setValue(point, clamped.first);
            axis->clampValue(point);
            EXPECT_DOUBLE_EQ(axis->value(point), clamped.second);
        }
    }
    EXPECT_EQ(Axis(SecondYAxisKind).color(), QColor(0xAB, 0xCD, 0xEF)) << "a new axis reads the settings again";

    // The caller owns the clone. The cast down from LayerAxis relies on an Axis cloning itself as
    // an Axis.
    std::unique_ptr<LayerAxis> cloned(copy.clone());
    EXPECT_EQ(static_cast<Axis &>(*cloned).color(), first);

    // Assigning a fresh axis must also clear what came from source: the offset correction is off
    // again.
    assigned = Axis(FocalLawAxisKind);
    EXPECT_EQ(assigned.kind(), FocalLawAxisKind);
    EXPECT_EQ(assigned.unit(), Unit::Millisecond);
    EXPECT_DOUBLE_EQ(assigned.step(point), AxisKind::fixedStep);
    EXPECT_FALSE(assigned.offsetCorrection());

    // Back to the default colours, under which x reads unloadedColor; the plain axis has no
    // setting and stays black.
    viewAppearance() = ViewAppearance();
    EXPECT_EQ(Axis(PlainAxisKind).color(), QColor(Qt::black)) << "whatever the settings say";
    EXPECT_EQ(Axis(XAxisKind).color(), QColor(QRgb(ViewAppearance::unloadedColor)));
    EXPECT_THROW(Axis{SampleIndexAxisKind}, HException) << "no display axis shows the sample index";
}

// The offset belongs to an absolute depth, not to a distance. With a base of 3, setting 10 stores
// 13, and moving by 2 stores 15; adding the base again on the move would give 18.
TEST_F(AxisTest, theDepthTakesTheScansOffsetWhenSetAndNotWhenMoved)
{
    const double offsetBase = 3.0;
    setScanStart(offsetBase);
    CursorMeasurements &point = *cursorPoint(QStringLiteral("point"));
    Axis depth(ZAxisKind);
    depth.setValue(point, 10.0);
    EXPECT_DOUBLE_EQ(depth.value(point), 10.0);

    depth.setOffsetCorrection(true);
    depth.setValue(point, 10.0);
    EXPECT_DOUBLE_EQ(valueOf(point.dataCoordinates()->third()), 10.0 + offsetBase);
    depth.moveBy(point, 2.0);
    EXPECT_DOUBLE_EQ(valueOf(point.dataCoordinates()->third()), 12.0 + offsetBase);
    // The temporary copy writes into the same point, since the value lives in the point and not in
    // the axis: 1 is stored as 4.
    Axis(depth).setValue(point, 1.0);
    EXPECT_DOUBLE_EQ(valueOf(point.dataCoordinates()->third()), 1.0 + offsetBase) << "the copy corrects too";
}

TEST_F(AxisTest, theScanGivesTheMetalPathStepAndTheLawsShownNode)
{
    CursorMeasurements &point = *cursorPoint(QStringLiteral("point"));
    const Axis path(MetalPathAxisKind);
    const Axis law(FocalLawAxisKind);
    EXPECT_DOUBLE_EQ(path.step(point), kRange / kSamples);

    // A scan without samples: no quantisation.
    {
        ParamLocker locker;
        // With the sample count at zero, range divided by samples has no finite result, so the
        // step must be reported as 0.0.
        scan->child(QStringLiteral("amplitudesPerBeamPulser"))->setValueFromVariant(0);
    }
    EXPECT_EQ(path.step(point), 0.0);
    // Moving must not divide by the zero step; an infinite or NaN position would fail the check
    // below.
    path.moveBy(point, 0.3);
    EXPECT_TRUE(std::isfinite(path.value(point)));

    // A point whose view no longer shows a scan.
    DataViewParams *emptied = appendDataView(QStringLiteral("view3"));
    // The cursor is made while the view still shows the scan, which is taken away afterwards, so
    // the point outlives its scan.
    emptied->setScan(scan);
    CursorMeasurements &lost = *cursorPoint(QStringLiteral("lost"), QStringLiteral("view3"));
    emptied->setScan(nullptr);
    EXPECT_EQ(law.valueNode(lost), lost.beamIndex()) << "without a scan the law itself";
    // Unlike the law's node, which falls back to the beam index, the path's step has no substitute
    // without a scan and throws.
    EXPECT_THROW(path.step(lost), HException);
}

} // namespace
