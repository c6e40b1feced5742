// The base of the reference-curve cursors on the tests' view: the selected
// node by selection and by steps, the curve in pixels (the selected node's
// square, the node markers inside the canvas, a dashed frozen curve), the
// gate of its view, and the sample offset from the scan's interface gate.
#include "views/cursors/kinds/curvecursor.h"

#include "../testcursor.h"
#include "placementnoise.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"

#include "document/frames/sampleblock.h"

#include "config/layers/layerproperties.h"
#include "config/scan/scanconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace curvecursortest {

using hmi::param::ParamLocker;

constexpr int canvasWidth = 120;
constexpr int canvasHeight = 80;
constexpr int handleSize = 4;
constexpr QRgb background = 0xFF000000;
constexpr int curveKind = 12;

// The base with the nodes the test gives it; what the concrete curves
// rebuild and measure is theirs.
class Curve : public CurveCursor
{
public:
    // The view comes first here, whereas the base takes the layer id first.
    Curve(HView *view, int layerId, const AxisPair &axes)
        : CurveCursor(layerId, view, axes, curveKind)
    {
    }
    // Does nothing, so the points that a test sets are not rebuilt before they are drawn.
    void prepare() override {}
    // Only the sample blocks matter here: they go straight to the offset computation, which a test
    // can also call directly.
    void onViewEvent(const QList<SampleBlock> &blocks, int, int) override { updateSyncOffset(blocks); }
    using CurveCursor::setPointsStale;
};

class CurveCursorTest : public CursorTest
{
protected:
    // The shared target size is saved before it is changed. The curve is left unselected, so its
    // pen is single, and shown, because a hidden curve draws nothing.
    void SetUp() override
    {
        CursorTest::SetUp();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        view->resize(canvasWidth, canvasHeight, nullptr);
        view->geometry().width = canvasWidth;
        view->geometry().height = canvasHeight;
        if (!view->geometry().canvas)
            view->geometry().canvas = new DrawingCanvas(view.get(), canvasWidth, canvasHeight);
        curve = new Curve(view.get(), -1, manager().cursorsAxes());
        ASSERT_FALSE(manager().registerCursor(curve).isEmpty());
        manager().unselectAllCursors();
        curve->updateColor();
        curve->setShown(true);
    }

    void TearDown() override
    {
        // An error beside those expected from placing a cursor fails the test.
        for (const QString &error : takeLoggedErrorsBesidePlacement())
            ADD_FAILURE() << qPrintable(error);
        viewAppearance().targetPixelSize = savedHandleSize;
        CursorTest::TearDown();
    }

    // Selects through the manager, as the curve's selected node follows the cursor's selection,
    // then updates the colour that is compared with the pixels.
    void select()
    {
        manager().selectCursorAt(manager().indexOfCursor(curve->id()));
        curve->updateColor();
    }

    // Draws this curve alone on a fresh image, so no other cursor can add to the counted pixels.
    QImage drawn()
    {
        QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        curve->draw(&painter);
        return image;
    }

    // The caller holds the parameter lock. A failed assertion here leaves only this helper, and
    // the calling test goes on.
    static void setMember(hmi::param::Param *node, const QVariant &value)
    {
        auto *leaf = dynamic_cast<hmi::param::Leaf *>(node);
        ASSERT_NE(leaf, nullptr);
        leaf->setValueFromVariant(value);
    }

    ScanConfig *scan()
    {
        return static_cast<KindTaggedNode *>(file->configRoot()->scans()->child(view->scanKey()))->scanParameters();
    }

    // Reads a number of the scan by its name, under the caller's lock. The casts are unchecked, so
    // the name has to be that of an existing leaf.
    double scanNumber(const char *name)
    {
        return static_cast<hmi::param::Leaf *>(file->configRoot()->scans()->child(view->scanKey())->child(name))
            ->variantValue()
            .toDouble();
    }

    Curve *curve = nullptr;
    qint32 savedHandleSize = 0;
};

TEST_F(CurveCursorTest, theSelectedNodeFollowsTheSelectionAndTheStepsWrapAround)
{
    const QVector<QPoint> three{{10, 10}, {50, 20}, {90, 30}};
    curve->setNodePoints(three);
    EXPECT_EQ(curve->selectedNode(), -1);
    select();
    EXPECT_EQ(curve->selectedNode(), 0) << "selecting the cursor selects its first node";
    QList<int> walked;
    for (int i = 0; i < 4; ++i) {
        curve->selectNextNode();
        walked << curve->selectedNode();
    }
    // From node 0 the steps give 1 and 2, and then the last node wraps to 0.
    EXPECT_EQ(walked, (QList<int>{1, 2, 0, 1}));
    curve->setSelectedNode(0);
    curve->selectPreviousNode();
    EXPECT_EQ(curve->selectedNode(), 2);
    curve->selectPreviousNode();
    EXPECT_EQ(curve->selectedNode(), 1);
    manager().unselectAllCursors();
    EXPECT_EQ(curve->selectedNode(), -1) << "deselecting clears it";
    curve->selectNextNode();
    EXPECT_EQ(curve->selectedNode(), 0) << "from none the next is the first";

    // With no nodes there is nothing to wrap around, so a step in either direction must end at -1,
    // even from an index of 3.
    curve->setNodePoints({});
    curve->selectNextNode();
    EXPECT_EQ(curve->selectedNode(), -1);
    curve->setSelectedNode(3);
    curve->selectPreviousNode();
    EXPECT_EQ(curve->selectedNode(), -1);

    // A press on a node's area selects that node.
    curve->setNodePoints(three);
    // No node is selected before the press, so the 1 found afterwards comes from the press at (50,
    // 20).
    curve->beginDrag(50, 20, 1);
    EXPECT_EQ(curve->selectedNode(), 1);
}

TEST_F(CurveCursorTest, theCurveInPixelsBySelectionNodeMarkersAndDashes)
{
    const int s = handleSize;
    // This node lies on the canvas border and the other two inside, which is what decides whether
    // a marker is drawn.
    const QPoint left(0, 40);
    const QPoint middle(60, 40);
    const QPoint right(110, 40);
    const QVector<QPoint> nodes{left, middle, right};
    curve->setCurvePoints(nodes);
    curve->setNodePoints(nodes);
    const QRgb ink = QColor::fromRgb(curve->color()).rgb();
    // Counts the line's thickness in one column, over ten rows on either side of the curve at row
    // 40. Column 30 is halfway between two nodes, so no marker or square is counted.
    const auto paintedRows = [&](const QImage &image, int x) {
        int rows = 0;
        for (int y = 30; y < 50; ++y)
            rows += image.pixel(x, y) == ink ? 1 : 0;
        return rows;
    };

    // Not selected: one pixel wide, node markers inside the canvas only.
    QImage image = drawn();
    EXPECT_EQ(paintedRows(image, 30), viewAppearance().cursorLineWidth);
    // Row 38 is clear of the line, which is one pixel wide at row 40, so ink here belongs to the
    // marker.
    EXPECT_EQ(image.pixel(middle + QPoint(0, -2)), ink) << "the marker of the middle node";
    EXPECT_EQ(image.pixel(middle + QPoint(1, -2)), ink);
    EXPECT_NE(image.pixel(left + QPoint(1, -2)), ink) << "no marker on the canvas border";

    // Selected: twice as wide with the square around node 0.
    select();
    // Node 1 is the middle one at (60, 40), so the square is looked for around that point, with
    // its top edge at row 35.
    curve->setSelectedNode(1);
    image = drawn();
    EXPECT_EQ(paintedRows(image, 30), 2);
    EXPECT_EQ(image.pixel(middle + QPoint(-s, -s - 1)), ink) << "the square's top edge";
    EXPECT_EQ(image.pixel(middle + QPoint(s, 0)), ink) << "the square's right edge";
    EXPECT_NE(image.pixel(middle + QPoint(-s, -s - 3)), ink);

    // An out-of-range node draws no square.
    curve->setSelectedNode(7);
    // The index 7 is beyond the three nodes. The line stays two wide because the cursor is still
    // selected, and only the square is gone.
    image = drawn();
    EXPECT_EQ(paintedRows(image, 30), 2);
    EXPECT_NE(image.pixel(middle + QPoint(-s, -s - 1)), ink);

    // Without markers the middle node shows only the line.
    curve->setNodeMarkersShown(false);
    image = drawn();
    EXPECT_NE(image.pixel(middle + QPoint(0, -2)), ink);
    curve->setNodeMarkersShown(true);

    // A frozen curve is dashed: gaps along the line.
    manager().unselectAllCursors();
    curve->setDashed(true);
    image = drawn();
    int along = 0;
    for (int x = 5; x < 55; ++x)
        along += image.pixel(x, 40) == ink ? 1 : 0;
    // 50 pixels are looked at between the first two nodes. The lower bound shows that a line is
    // still drawn, the upper one that it has gaps.
    EXPECT_GT(along, 10);
    EXPECT_LT(along, 45);
    curve->setDashed(false);

    // One node of a selected cursor sits in its square; a hidden curve
    // draws nothing.
    select();
    // A single point makes no line, so the ink at the corners (56, 36) and (63, 43) comes from the
    // square of 8 pixels a side.
    curve->setCurvePoints({middle});
    curve->setNodePoints({middle});
    image = drawn();
    EXPECT_EQ(image.pixel(middle + QPoint(-s, -s)), ink);
    EXPECT_EQ(image.pixel(middle + QPoint(s - 1, s - 1)), ink);
    curve->setShown(false);
    QImage blank(canvasWidth, canvasHeight, QImage::Format_RGB32);
    blank.fill(background);
    EXPECT_EQ(drawn(), blank);
}

TEST_F(CurveCursorTest, theGateOfTheViewIsTheFirstGateLayerThatReadsIt)
{
    constexpr int gateKind = 5;
    // The gate kind is registered for this test only. The registry is static, so the kind is
    // removed again at the end.
    registerKind(gateKind, true, false);
    TestView other(fileKey, view->scanKey());
    ASSERT_FALSE(other.cursorManager().addCursor(gateKind, -1).isEmpty());
    {
        ParamLocker locker;
        EXPECT_EQ(curve->findGateLayer(), nullptr) << "a gate of another view";
    }
    const QString first = manager().addCursor(gateKind, -1);
    // A second gate on the same view, so that the result depends on the first one being preferred.
    manager().addCursor(gateKind, -1);
    {
        ParamLocker locker;
        LayerProperties *gate = curve->findGateLayer();
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate, manager().cursorAt(manager().indexOfCursor(first))->layer());
    }
    HViewCursorManager::registerKind(gateKind, nullptr);
}

TEST_F(CurveCursorTest, theSyncOffsetIsTheInterfaceEchoOrTheGatesLastSample)
{
    double rate = 0.0;
    {
        ParamLocker locker;
        setMember(scan()->iftActive(), true);
        setMember(scan()->iftGateStart(), 1.0);
        setMember(scan()->iftGateRange(), 2.0);
        setMember(scan()->iftGateThreshold(), 50.0);
        // Samples per second after subsampling. The gate's start and range are in microseconds,
        // hence the factors of 1.0e-6 below.
        rate = scanNumber("samplingRate") / scanNumber("effectiveSubSamplingFactor");
    }
    ASSERT_TRUE(std::isfinite(rate) && rate > 0.0);
    // Adding 0.5 before the cut rounds to the nearest sample. At 100 million samples a second the
    // gate would run from sample 100 to 300, and a block would hold 310.
    const int first = int(rate * 1.0e-6 + 0.5);
    const int last = first + int(rate * 2.0e-6 + 0.5);
    // Ten samples more than the gate's end, so that the last gate sample is a valid index in the
    // block.
    const int count = last + 10;
    // Half of full scale is 16384.
    const auto block = [&](int at, qint16 value) {
        SampleBlock made = SampleBlock::owning(quint32(count), 100, 0, 0);
        // An index of -1 stands for a block without an echo.
        if (at >= 0)
            made.mutableSamples()[at] = value;
        return made;
    };
    const struct
    {
        const char *what;
        QList<SampleBlock> blocks;
        int expected;
    } cases[] = {
        {"no sample reaches the level", {block(-1, 0)}, last},
        {"an echo inside the gate", {block(first + 1, 16384)}, first + 1},
        {"an echo before the gate", {block(first - 1 < 0 ? 0 : first - 1, 20000)}, first - 1 < 0 ? 0 : last},
        {"no blocks", {}, 0},
    };
    // An echo of exactly 16384 counts as reaching the level. One before the gate is passed over
    // even though it is higher, and the offset falls back to the gate's last sample. With a gate
    // that starts at sample 0 there is no earlier sample, so the echo at 0 is itself the result.
    for (const auto &c : cases) {
        curve->setPointsStale(false);
        curve->updateSyncOffset(c.blocks);
        EXPECT_EQ(curve->syncOffset(), c.expected) << c.what;
        // The stale flag is cleared before each case. Blocks set it, while an empty list resets
        // the offset to 0 and leaves the flag alone.
        EXPECT_EQ(curve->arePointsStale(), !c.blocks.isEmpty()) << c.what;
    }
    {
        ParamLocker locker;
        setMember(scan()->iftActive(), false);
    }
    // The same echo gave first + 1 above, so the 0 is due to the gate being off.
    curve->updateSyncOffset({block(first + 1, 16384)});
    EXPECT_EQ(curve->syncOffset(), 0) << "the interface gate is off";
}

TEST_F(CurveCursorTest, aChangeOfTheViewsInterfaceOptionMarksThePointsStale)
{
    curve->setPointsStale(false);
    {
        ParamLocker locker;
        setMember(view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::iftCulling)), true);
    }
    {
        ParamLocker locker;
        // Makes sure that the option really changed, as otherwise no notification could be
        // expected.
        ASSERT_TRUE(view->viewParams()
                        ->options()
                        ->child(QLatin1String(dataviewoptionkeys::iftCulling))
                        ->variantValue()
                        .toBool());
    }
    // Lets pending events run, with the parameter lock already released, before the flag is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(curve->arePointsStale());
}

} // namespace curvecursortest
