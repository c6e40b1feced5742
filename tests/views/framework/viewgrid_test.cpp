// The view grid on a real canvas, pixel by pixel: lines and crosses at the
// geometry's positions under each mirror flag, the caller's painter, and the
// canvas lock left alone when there is nothing to draw.
#include "views/framework/viewgrid.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/gridoptions.h"
#include "views/framework/viewgeometry.h"

#include <QImage>
#include <QObject>
#include <QPainter>

#include <chrono>
#include <future>

namespace {

// Opaque, because QImage::pixel() reports alpha 0xFF for an RGB32 image and the tests compare
// whole values.
constexpr QRgb gridGround = 0xFF102030;

class ViewGridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The size has to match the canvas made below, as the pixel loops run to the geometry's
        // width and height.
        geometry.width = 14;
        geometry.height = 11;
        // Position 0 puts a line on the border, where a cross loses the arms that would lie
        // outside.
        geometry.gridXPositions = {0, 4, 9};
        geometry.gridYPositions = {0, 3, 7};
        geometry.gridOptions = &options;
        geometry.canvas = &canvas;
        canvas.setFillColor(gridGround);
        canvas.clear();
    }

    QImage snapshot()
    {
        // The copy is deep and taken under the lock, so it stays unchanged after the unlock when
        // the canvas is drawn on again.
        canvas.lock();
        const QImage copy = canvas.image()->copy();
        canvas.unlock();
        return copy;
    }

    // Declared before the canvas and so destroyed after it: a QObject deletes the children it
    // still has when it dies, and the canvas is a member, not a heap object.
    QObject owner;
    ViewGeometry geometry;
    GridOptions options;
    DrawingCanvas canvas{&owner, 14, 11};
};

TEST_F(ViewGridTest, linesAndCrossesLieAtTheGridPositionsMirroredByTheCanvasFlags)
{
    struct Case
    {
        bool verticalLines;
        bool horizontalLines;
        bool crosses;
    };
    const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    // QColor::fromRgb() sets the alpha to 0xFF, which makes the colour comparable with pixel().
    const QRgb grid = QColor::fromRgb(gridColor()).rgb();
    for (const bool horizontalMirror : {false, true}) {
        for (const bool verticalMirror : {false, true}) {
            for (const Case &c : cases) {
                canvas.clear();
                canvas.setMirror(horizontalMirror, verticalMirror);
                options.verticalLines = c.verticalLines;
                options.horizontalLines = c.horizontalLines;
                options.crosses = c.crosses;
                drawViewGrid(&options, &canvas, &geometry, nullptr);

                // Mirrored positions count from the far border: at width 14, the columns 0, 4 and
                // 9 become 13, 9 and 4.
                QList<int> xs;
                for (const int x : geometry.gridXPositions)
                    xs << (horizontalMirror ? geometry.width - 1 - x : x);
                QList<int> ys;
                for (const int y : geometry.gridYPositions)
                    ys << (verticalMirror ? geometry.height - 1 - y : y);
                // A cross covers its centre and one pixel to each side: around (4, 3) these are
                // (3, 3), (5, 3), (4, 2) and (4, 4).
                const auto onCross = [&](int px, int py) {
                    for (const int x : xs) {
                        for (const int y : ys) {
                            if ((px == x && qAbs(py - y) <= 1) || (py == y && qAbs(px - x) <= 1))
                                return true;
                        }
                    }
                    return false;
                };
                const QImage image = snapshot();
                int wrong = 0;
                QPoint firstWrong;
                for (int py = 0; py < geometry.height; ++py) {
                    for (int px = 0; px < geometry.width; ++px) {
                        const bool inGrid = (c.verticalLines && xs.contains(px))
                            || (c.horizontalLines && ys.contains(py)) || (c.crosses && onCross(px, py));
                        // The counter goes up only at a wrong pixel, because && stops before it
                        // otherwise, and its old value 0 marks the first one. A bad case gives one
                        // message, not up to 154.
                        if (image.pixel(px, py) != (inGrid ? grid : gridGround) && wrong++ == 0)
                            firstWrong = QPoint(px, py);
                    }
                }
                EXPECT_EQ(wrong, 0) << "first at " << firstWrong.x() << ',' << firstWrong.y() << " mirrors "
                                    << horizontalMirror << verticalMirror << " flags " << c.verticalLines
                                    << c.horizontalLines << c.crosses;
            }
        }
    }
}

TEST_F(ViewGridTest, aCallersPainterDrawsTheGridAndKeepsItsPen)
{
    options.horizontalLines = true;
    QImage target(geometry.width, geometry.height, QImage::Format_RGB32);
    target.fill(gridGround);
    QPainter painter(&target);
    drawViewGrid(&options, &canvas, &geometry, &painter);
    // The pen set for the grid is still in place after the call, so a caller that goes on drawing
    // with this painter has to set its own.
    EXPECT_EQ(painter.pen().color().rgb(), QColor::fromRgb(gridColor()).rgb());
    EXPECT_TRUE(painter.pen().isCosmetic());
    painter.end();
    for (int y = 0; y < geometry.height; ++y) {
        for (int x = 0; x < geometry.width; ++x) {
            const QRgb expected = geometry.gridYPositions.contains(y) ? QColor::fromRgb(gridColor()).rgb() : gridGround;
            EXPECT_EQ(target.pixel(x, y), expected) << x << ',' << y;
        }
    }
    // This pixel lies on the line at y 3, so it would have the grid colour if the canvas had been
    // drawn on besides the painter's image.
    EXPECT_EQ(snapshot().pixel(0, 3), gridGround);
}

TEST_F(ViewGridTest, withNothingToDrawTheCanvasLockIsNotTaken)
{
    struct Case
    {
        GridOptions flags;
        QList<int> xs;
    };
    // No flag set, or lines asked for where there is no position.
    const Case cases[] = {{{false, false, false}, {1, 5}}, {{true, false, false}, {}}, {{false, false, true}, {}}};
    for (const Case &c : cases) {
        options = c.flags;
        geometry.gridXPositions = c.xs;
        canvas.lock();
        // Drawing runs on a second thread because this one holds the lock: a call that tried to
        // take it would wait, and the five seconds would pass without a result.
        auto drawn = std::async(std::launch::async, [this] { drawViewGrid(&options, &canvas, &geometry, nullptr); });
        const bool returned = drawn.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        // Has to come before the wait below, or a blocked drawing call would hang the test.
        canvas.unlock();
        drawn.wait();
        EXPECT_TRUE(returned) << c.flags.verticalLines << c.flags.crosses << ' ' << c.xs.size();
        EXPECT_EQ(snapshot(), [this] {
            QImage clean(geometry.width, geometry.height, QImage::Format_RGB32);
            clean.fill(gridGround);
            return clean;
        }());
    }
    // Missing pieces draw nothing either.
    options.verticalLines = true;
    drawViewGrid(nullptr, &canvas, &geometry, nullptr);
    drawViewGrid(&options, nullptr, &geometry, nullptr);
    drawViewGrid(&options, &canvas, nullptr, nullptr);
    EXPECT_EQ(snapshot().pixel(4, 0), gridGround);
    EXPECT_FALSE(GridOptions().any());
}

} // namespace
