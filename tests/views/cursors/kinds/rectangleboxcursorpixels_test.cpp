// The rectangle box in pixels, on a view whose points reach their pixels
// through the world strategy over the view's ranges: the corners' pixels
// and the nine hit areas, the outline and the handle on a canvas, the
// annotation's reference cross and its outline through other cursors, the
// default place of an annotation, and a box placed again once it lies left
// of the view.
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "../testcursor.h"
#include "spreadbeamssolver.h"

#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"

#include "common/loggederrors.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace rectangleboxcursorpixelstest {

using hmi::param::ParamLocker;

constexpr int canvasWidth = 200;
constexpr int canvasHeight = 100;
// The ranges of side 1 (x) and side 2 (z): half a unit a pixel both ways,
// with the low ends on whole pixels.
constexpr float xLow = -20.0f;
constexpr float xHigh = 80.0f;
constexpr float zLow = -5.0f;
constexpr float zHigh = 45.0f;
constexpr int handleSize = 4;
constexpr QRgb background = 0xFF000000;
constexpr QRgb yellow = 0xFFFFFF00;

// The pixel of (x, z) as the world strategy gives it: the value over the
// units of a pixel, less the offset of the range's low end, rounded by its
// addend and truncated.
QPoint expectedPixel(double x, double z)
{
    const double unitsX = (double(xHigh) - xLow) / canvasWidth;
    const double unitsZ = (double(zHigh) - zLow) / canvasHeight;
    const int offsetX = qRound(xLow / unitsX);
    const int offsetZ = qRound(zLow / unitsZ);
    return QPoint(int(std::trunc(x / unitsX - offsetX + 0.5)), int(std::trunc(0.5 + (z / unitsZ - offsetZ))));
}

// The box with the readout that no test here reaches.
class Box : public RectangleBoxCursor
{
public:
    using RectangleBoxCursor::RectangleBoxCursor;
    void deselect() override { setSelected(false); }
    void onViewEvent(const QList<SampleBlock> &, int, int) override {}
    void onAxesChanged() override {}
};

class RectangleBoxCursorPixelsTest : public CursorTest
{
protected:
    // The sectorial example: its beams span x from 10 to 52 and z from 0
    // to 20, which a new extraction box takes.
    void SetUp() override
    {
        CursorTest::SetUp();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        view.reset();
        const QString scanKey =
            SpreadBeamsSolver::addScan(*file->configRoot(), QStringLiteral("sector"),
                                       {{10, 0, 14, 20}, {20, 0, 27, 20}, {30, 0, 39, 20}, {40, 0, 52, 20}})
                ->objectName();
        view.reset(new TestView(fileKey, scanKey));
        view->geometry().width = canvasWidth;
        view->geometry().height = canvasHeight;
        view->geometry().canvas = new DrawingCanvas(view.get(), canvasWidth, canvasHeight);
        DataMapping &mapping = view->dataMapping();
        mapping.sampleStart = xLow;
        mapping.sampleEnd = xHigh;
        mapping.scanAxisStart = zLow;
        mapping.scanAxisEnd = zHigh;
    }

    void TearDown() override
    {
        viewAppearance().targetPixelSize = savedHandleSize;
        CursorTest::TearDown();
    }

    // A registered box, not selected, whose pen is penColour.
    Box *addBox(bool annotation = false)
    {
        auto *box = new Box(-1, view.get(), manager().cursorsAxes(), annotation);
        EXPECT_FALSE(manager().registerCursor(box).isEmpty());
        manager().unselectAllCursors();
        box->updateColor();
        penColour = 0xFF000000 | box->color();
        EXPECT_NE(penColour, background) << "the pen shows on the canvas";
        // Registration places the box after it prepared: the geometry comes
        // with the next drawing, or here.
        box->prepare();
        return box;
    }

    static void place(CursorMeasurements &point, double x, double z)
    {
        ParamLocker locker;
        Axis(XAxisKind).setValue(point, x);
        Axis(ZAxisKind).setValue(point, z);
    }

    static CursorMeasurements &pointOf(HViewCursor *cursor, int index)
    {
        ParamLocker locker;
        return *cursor->layer()->point(index);
    }

    static double xOf(HViewCursor *cursor, int index)
    {
        ParamLocker locker;
        return Axis(XAxisKind).value(pointOf(cursor, index));
    }

    // The cursors drawn on a black canvas of the view's size.
    QImage drawn() { return drawnCursors(canvasWidth, canvasHeight, background); }

    // Whether the colour lies on the pixel or one of its neighbours along
    // a line's thickness.
    static bool near(const QImage &image, const QPoint &pixel, QRgb colour, bool acrossRows)
    {
        for (int d : {0, -1, 1}) {
            const QPoint p = acrossRows ? pixel + QPoint(0, d) : pixel + QPoint(d, 0);
            if (image.rect().contains(p) && image.pixel(p) == colour)
                return true;
        }
        return false;
    }

    static bool holds(const QImage &image, QRgb colour)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

    // The highest priority among the hit areas that hold the pixel, as the
    // manager chooses; 0 for none.
    qint32 savedHandleSize = 0;
    QRgb penColour = 0;
};

TEST_F(RectangleBoxCursorPixelsTest, thePixelsOfTheCornersGiveTheNineHitAreasCornersBeforeEdgesBeforeTheInside)
{
    Box *box = addBox();
    const QPoint p0 = expectedPixel(10, 0);
    const QPoint p1 = expectedPixel(10, 20);
    const QPoint p2 = expectedPixel(52, 0);
    const QPoint p3 = expectedPixel(52, 20);
    {
        const QMutexLocker guard = HViewCursor::lockCursor(box);
        const std::array<QPoint, 4> corners{p0, p2, p1, p3};
        EXPECT_EQ(box->cornerPixels(), corners);
        EXPECT_EQ(box->pixelPos(1), p0) << "the title reads point 0's pixel";
        EXPECT_EQ(box->pixelPos(2), p3) << "and point 3's";
        QList<int> priorities;
        for (const CursorHitArea &area : box->hitAreas())
            priorities.append(area.priority);
        EXPECT_EQ(priorities, QList<int>({2, 5, 3, 4, 6, 10, 9, 7, 8}));
    }
    const int t = handleSize;
    const int midX = (p0.x() + p3.x()) / 2;
    const int midY = (p0.y() + p3.y()) / 2;
    const struct
    {
        QPoint pixel;
        int priority;
        const char *where;
    } cases[] = {
        {QPoint(midX, midY), 2, "the inside"},
        {QPoint(midX, p0.y() - t + 1), 5, "the band of the edge between points 0 and 2"},
        {QPoint(midX, p3.y() + t - 1), 3, "the band of the edge between points 1 and 3"},
        {QPoint(p0.x() - t + 1, midY), 4, "the band of the edge between points 0 and 1"},
        {QPoint(p3.x() + t - 1, midY), 6, "the band of the edge between points 2 and 3"},
        {p3, 10, "point 3"},
        {p2 + QPoint(1, -1), 9, "the square of point 2"},
        {p1 + QPoint(-1, 1), 7, "the square of point 1"},
        {p0 + QPoint(t - 1, 1), 8, "the square of point 0 over both of its edge bands"},
        {QPoint(midX, p0.y() - t - 2), 0, "above the top band"},
        {QPoint(p3.x() + t + 2, midY), 0, "right of the right band"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(winningPriority(box, c.pixel), c.priority) << c.where;
}

TEST_F(RectangleBoxCursorPixelsTest, theOutlineRunsThroughTheCornerPixelsAndTheHandleShowsWhileTheLastPointIsActive)
{
    Box *box = addBox();
    const QPoint p0 = expectedPixel(10, 0);
    const QPoint p3 = expectedPixel(52, 20);
    const int midX = (p0.x() + p3.x()) / 2;
    const int midY = (p0.y() + p3.y()) / 2;
    const QPoint handleSide(p3.x() + handleSize - 1, p3.y() + 2);
    for (bool active : {false, true}) {
        box->setLastPointActive(active);
        const QImage image = drawn();
        const std::string when = active ? "with the handle" : "without the handle";
        // The four sides, and what lies just inside and outside them.
        for (const QPoint &onSide :
             {QPoint(p0.x(), midY), QPoint(p3.x(), midY), QPoint(midX, p0.y()), QPoint(midX, p3.y())})
            EXPECT_EQ(image.pixel(onSide), penColour) << onSide.x() << ", " << onSide.y() << " " << when;
        for (const QPoint &off : {QPoint(p0.x() + 1, midY), QPoint(p3.x() - 1, midY), QPoint(p0.x() - 1, midY),
                                  QPoint(midX, p0.y() + 1), QPoint(midX, p3.y() + 1)})
            EXPECT_EQ(image.pixel(off), background) << off.x() << ", " << off.y() << " " << when;
        EXPECT_EQ(near(image, handleSide, penColour, false), active) << "the handle's right side, " << when;
    }
    // Selected, the outline is drawn twice as wide.
    box->setLastPointActive(false);
    box->setSelected(true);
    const QImage selected = drawn();
    EXPECT_TRUE(near(selected, QPoint(p0.x(), midY), penColour, false));
    EXPECT_TRUE(selected.pixel(p0.x() - 1, midY) == penColour || selected.pixel(p0.x() + 1, midY) == penColour)
        << "the left side is two pixels wide";
}

TEST_F(RectangleBoxCursorPixelsTest, anUnplacedBoxHasNoHitAreasAndDrawsNothing)
{
    // A box on the focal-law and metal-path axes takes no place from the
    // beams.
    auto *box =
        new Box(-1, view.get(), AxisPair(Axis(FocalLawAxisKind), Axis(MetalPathAxisKind), false, false, false), false);
    ASSERT_FALSE(manager().registerCursor(box).isEmpty());
    box->updateColor();
    penColour = 0xFF000000 | box->color();
    ASSERT_NE(penColour, background);
    {
        const QMutexLocker guard = HViewCursor::lockCursor(box);
        EXPECT_TRUE(box->hitAreas().isEmpty());
    }
    EXPECT_FALSE(holds(drawn(), penColour));
}

TEST_F(RectangleBoxCursorPixelsTest, aBoxWhollyLeftOfTheViewIsPlacedAgainOnTheBeams)
{
    // Where points 0 and 3 go along x, and whether the next display change
    // puts the box back on the beams.
    const struct
    {
        double firstX;
        double lastX;
        bool placedAgain;
    } cases[] = {{-100.0, -60.0, true}, {-100.0, 20.0, false}, {0.0, 60.0, false}};
    for (const auto &c : cases) {
        Box *box = addBox();
        {
            ParamLocker locker;
            Axis(XAxisKind).setValue(pointOf(box, 0), c.firstX);
            Axis(XAxisKind).setValue(pointOf(box, 3), c.lastX);
        }
        ASSERT_DOUBLE_EQ(xOf(box, 3), c.lastX);
        EXPECT_EQ(box->isLeftOfView(), c.placedAgain) << "from " << c.firstX << " to " << c.lastX;
        box->onDisplayChanged();
        EXPECT_NEAR(xOf(box, 0), c.placedAgain ? 10.0 : c.firstX, 1e-6) << "from " << c.firstX;
        EXPECT_NEAR(xOf(box, 3), c.placedAgain ? 52.0 : c.lastX, 1e-6) << "to " << c.lastX;
        manager().deleteCursor(box);
    }
}

TEST_F(RectangleBoxCursorPixelsTest, aBoxOnAViewWithoutAPictureKeepsItsPlace)
{
    Box *box = addBox();
    {
        ParamLocker locker;
        Axis(XAxisKind).setValue(pointOf(box, 0), -100.0);
        Axis(XAxisKind).setValue(pointOf(box, 3), -60.0);
    }
    view->geometry().width = 0;
    EXPECT_FALSE(box->isLeftOfView());
    box->onDisplayChanged();
    EXPECT_NEAR(xOf(box, 0), -100.0, 1e-6);
}

TEST_F(RectangleBoxCursorPixelsTest, aNewAnnotationStandsInTheMiddleOfBothRanges)
{
    Box *annotation = addBox(true);
    const double d1 = double(xHigh) - xLow;
    const double d2 = double(zHigh) - zLow;
    const double c1 = xLow + d1 * RectangleBoxCursor::centreFraction;
    const double c2 = zLow + d2 * RectangleBoxCursor::centreFraction;
    const double h = RectangleBoxCursor::halfSizeFraction;
    // Corners 0 to 3: (a0, b0), (a0, b1), (a1, b0), (a1, b1).
    const double expected[4][2] = {
        {c1 - d1 * h, c2 - d2 * h}, {c1 - d1 * h, c2 + d2 * h}, {c1 + d1 * h, c2 - d2 * h}, {c1 + d1 * h, c2 + d2 * h}};
    ParamLocker locker;
    EXPECT_TRUE(annotation->layer()->movedLeaf()->value());
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Axis(XAxisKind).value(pointOf(annotation, i)), expected[i][0], 1e-4) << "corner " << i;
        EXPECT_NEAR(Axis(ZAxisKind).value(pointOf(annotation, i)), expected[i][1], 1e-4) << "corner " << i;
    }
}

TEST_F(RectangleBoxCursorPixelsTest, anAnnotationCrossesItsPlacedReferencePoint)
{
    Box *annotation = addBox(true);
    BoundedCursorParams *peak = nullptr;
    {
        // As before a peak search: the peak point is unplaced.
        ParamLocker locker;
        auto *region = static_cast<RegionCursorProperties *>(annotation->layer());
        region->invalidateReadings();
        peak = region->peakPoint();
    }
    const QPoint reference = expectedPixel(25, 15);
    const auto crossed = [&](const QImage &image) {
        // The two arms meet in the difference mode, which clears their
        // crossing: the arms are looked for off the centre.
        for (int k : {-3, -2, 2, 3}) {
            if (!near(image, reference + QPoint(k, 0), penColour, true)
                || !near(image, reference + QPoint(0, k), penColour, false))
                return false;
        }
        return true;
    };
    EXPECT_FALSE(crossed(drawn())) << "an unplaced reference point has no cross";
    place(*peak, 25, 15);
    const QImage image = drawn();
    EXPECT_TRUE(crossed(image));
    const int beyond = RectangleBoxCursor::crossArm + 3;
    for (const QPoint &off : {QPoint(beyond, 0), QPoint(-beyond, 0), QPoint(0, beyond), QPoint(0, -beyond)})
        EXPECT_EQ(image.pixel(reference + off), background) << off.x() << ", " << off.y();
}

TEST_F(RectangleBoxCursorPixelsTest, anAnnotationListingCursorsDrawsAYellowClosedOutlineThroughTheirFirstPoints)
{
    // The first points of three cursors, and the annotation's lists of
    // them.
    const QPointF places[] = {{0, 5}, {30, 5}, {15, 35}};
    QStringList ids;
    for (const QPointF &at : places) {
        const QString id = manager().addCursor(selectableKind, -1);
        ASSERT_FALSE(id.isEmpty());
        place(pointOf(manager().cursorAt(manager().indexOfCursor(id)), 0), at.x(), at.y());
        ids.append(id);
    }
    Box *annotation = addBox(true);
    const auto setListed = [&](const QStringList &listed) {
        ParamLocker locker;
        static_cast<RegionCursorProperties *>(annotation->layer())->memberIds = listed;
    };

    setListed(ids.mid(0, 1));
    EXPECT_FALSE(holds(drawn(), yellow)) << "one cursor makes no outline";

    setListed(ids);
    const QImage image = drawn();
    for (int j = 0; j < 3; ++j) {
        const QPoint a = expectedPixel(places[j].x(), places[j].y());
        const QPoint b = expectedPixel(places[(j + 1) % 3].x(), places[(j + 1) % 3].y());
        const QPoint middle((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
        EXPECT_TRUE(near(image, middle, yellow, true) || near(image, middle, yellow, false))
            << "the middle of side " << j;
    }
    EXPECT_EQ(image.pixel(expectedPixel(15, 15)), background) << "inside the triangle";

    setListed({ids.at(0), QStringLiteral("noCursor")});
    EXPECT_FALSE(holds(drawn(), yellow));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("draws no outline")));
}

TEST_F(RectangleBoxCursorPixelsTest, anAnnotationPutsTheFixedCursorOfItsViewOnItsPlacedReferencePoint)
{
    // A plain cursor before the fixed one, both reading the view.
    const QString plain = manager().addCursor(selectableKind, -1);
    ASSERT_FALSE(plain.isEmpty());
    auto *fixed = new TestCursor(view.get(), -1, manager().cursorsAxes(), HViewCursorManager::fixedCursorKind, true,
                                 false, nullptr);
    ASSERT_FALSE(manager().registerCursor(fixed).isEmpty());
    for (const QString &id : {plain, fixed->id()})
        place(pointOf(manager().cursorAt(manager().indexOfCursor(id)), 0), 5, 5);
    Box *annotation = addBox(true);
    BoundedCursorParams *peak = nullptr;
    {
        // As before a peak search: the peak point is unplaced.
        ParamLocker locker;
        auto *region = static_cast<RegionCursorProperties *>(annotation->layer());
        region->invalidateReadings();
        peak = region->peakPoint();
    }
    const auto placeOf = [this](HViewCursor *cursor) {
        ParamLocker locker;
        CursorMeasurements &point = pointOf(cursor, 0);
        return QPointF(Axis(XAxisKind).value(point), Axis(ZAxisKind).value(point));
    };
    annotation->placeAt(0, 0);
    EXPECT_EQ(placeOf(fixed), QPointF(5, 5)) << "an unplaced reference point moves nothing";

    place(*peak, 25, 15);
    annotation->placeAt(0, 0);
    EXPECT_EQ(placeOf(fixed), QPointF(25, 15));
    EXPECT_EQ(placeOf(manager().cursorAt(manager().indexOfCursor(plain))), QPointF(5, 5));
}

} // namespace rectangleboxcursorpixelstest
