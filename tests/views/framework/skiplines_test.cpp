// Skip lines land on the pixels of the multiples of the step inside a side's
// range, mirrored in the reversed layouts, and nothing is drawn where the
// range or the step gives no lines.
#include "views/framework/drawingcanvas.h"
#include "views/framework/skiplines.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QPainter>

#include <cmath>

namespace skiplinestest {

constexpr QRgb ground = 0xFF000000;
constexpr int canvasWidth = 60;
constexpr int canvasHeight = 40;

// The range a view gives for the side: side 1 across the canvas width with
// vertical lines, side 2 down its height with horizontal ones.
SkipLines::Range rangeOf(SkipLines::Side side, double a, double b)
{
    if (side == SkipLines::side1)
        return {a, b, canvasWidth, true};
    return {a, b, canvasHeight, false};
}

// The columns (vertical) or rows that hold a pixel of the pen's colour.
QList<int> drawnPositions(const QImage &image, bool vertical)
{
    const QRgb blue = SkipLines::pen().color().rgb();
    QList<int> found;
    const int outer = vertical ? image.width() : image.height();
    const int inner = vertical ? image.height() : image.width();
    for (int i = 0; i < outer; ++i)
        for (int j = 0; j < inner; ++j)
            if ((vertical ? image.pixel(i, j) : image.pixel(j, i)) == blue) {
                found.append(i);
                break;
            }
    return found;
}

TEST(SkipLinesTest, linesFallOnTheStepMultiplesInEveryLayout)
{
    struct Case
    {
        int layoutMode;
        double a, b, step;
        int count;
        QList<int> expected;
    };
    // Side 1 spans 60 pixels, side 2 spans 40; a range of 30 gives 2 or 4/3
    // pixels per unit.
    const Case cases[] = {
        {0, 30.0, 0.0, 10.0, 5, {0, 20, 40}},
        // Mirrored, the line at 0 falls just past the far edge.
        {1, 30.0, 0.0, 10.0, 5, {20, 40}},
        {2, 30.0, 0.0, 10.0, 5, {0, 13, 26}},
        {3, 30.0, 0.0, 10.0, 5, {13, 26}},
        // Values below b are skipped: the first line is the multiple at or
        // above it.
        {0, 35.0, 5.0, 10.0, 5, {10, 30, 50}},
        {1, 35.0, 5.0, 10.0, 5, {10, 30, 50}},
        {0, 30.0, 0.0, 10.0, 1, {0}},
        {0, 30.0, 0.0, 10.0, 0, {}},
        {0, 30.0, 0.0, 10.0, -2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layoutMode << " b " << c.b << " count " << c.count);
        bool reversed = false;
        const SkipLines::Side side = SkipLines::sideOfLayout(c.layoutMode, reversed);
        const SkipLines::Range range = rangeOf(side, c.a, c.b);

        QObject owner;
        DrawingCanvas canvas(&owner, canvasWidth, canvasHeight);
        canvas.setFillColor(ground);
        canvas.clear();
        canvas.lock();
        {
            QPainter painter(canvas.image());
            SkipLines::paint(painter, SkipLines::lines(range, reversed, c.step, c.count, canvas.image()->size()));
        }
        const QImage image = canvas.image()->copy();
        canvas.unlock();

        EXPECT_EQ(drawnPositions(image, range.vertical), c.expected);
    }
}

TEST(SkipLinesTest, aRangeWithoutExtentOrAStepThatDoesNotAdvanceGivesNoLines)
{
    const QSize image(canvasWidth, canvasHeight);
    const SkipLines::Range flat{12.0, 12.0, canvasWidth, true};
    const SkipLines::Range normal{30.0, 0.0, canvasWidth, true};
    const SkipLines::Range unknown{std::nan(""), 0.0, canvasWidth, true};
    EXPECT_TRUE(SkipLines::lines(flat, false, 10.0, 5, image).isEmpty());
    EXPECT_TRUE(SkipLines::lines(unknown, false, 10.0, 5, image).isEmpty());
    EXPECT_TRUE(SkipLines::lines(normal, false, 0.0, 1000000, image).isEmpty());
    EXPECT_TRUE(SkipLines::lines(normal, false, -4.0, 5, image).isEmpty());
}

TEST(SkipLinesTest, otherLayoutsHaveNoSide)
{
    bool reversed = true;
    EXPECT_EQ(SkipLines::sideOfLayout(4, reversed), SkipLines::noSide);
    EXPECT_FALSE(reversed);
    EXPECT_EQ(SkipLines::sideOfLayout(-1, reversed), SkipLines::noSide);
}

TEST(SkipLinesTest, linesSpanTheImageAcrossTheirSide)
{
    // Layout mode 1, the case of a line at p = 10 of 200 pixels: pixel 190.
    const SkipLines::Range vertical{100.0, 0.0, 200, true};
    const SkipLines::Range horizontal{100.0, 0.0, 200, false};
    const QSize image(200, 80);
    EXPECT_EQ(SkipLines::lines(vertical, true, 5.0, 2, image),
              (QVector<QLine>{QLine(200, 0, 200, 80), QLine(190, 0, 190, 80)}));
    EXPECT_EQ(SkipLines::lines(horizontal, false, 5.0, 2, image),
              (QVector<QLine>{QLine(0, 0, 200, 0), QLine(0, 10, 200, 10)}));
}

} // namespace skiplinestest
