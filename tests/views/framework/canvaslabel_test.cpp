// A label draws each of its texts at its own place in its colour and font,
// leaves a one-pixel solid pen of that colour behind, and does nothing
// without a canvas.
#include "views/framework/canvaslabel.h"
#include "views/framework/drawingcanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>

namespace canvaslabeltest {

constexpr QRgb ground = 0xFF000000;

// The box of the pixels that differ from the ground inside the rows and
// columns given; empty when none does.
QRect drawnBox(const QImage &image, const QRect &area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != ground)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(CanvasLabelTest, drawsEachTextAtItsPlaceInItsColour)
{
    QObject owner;
    DrawingCanvas canvas(&owner, 80, 40);
    canvas.setFillColor(ground);
    canvas.clear();
    canvas.setPen(0x00FF00, 3, true);
    CanvasLabel label;
    label.color = 0x123456;
    label.font.setPixelSize(12);
    label.entries = {{QPoint(2, 15), "AB"}, {QPoint(42, 35), "C"}};
    label.draw(&canvas);

    canvas.lock();
    const QImage image = canvas.image()->copy();
    canvas.unlock();
    const QRect first = drawnBox(image, QRect(0, 0, 40, 20));
    const QRect second = drawnBox(image, QRect(40, 20, 40, 20));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // Text stands on its baseline, from its start.
    EXPECT_LE(first.bottom(), 15);
    EXPECT_GE(first.left(), 2);
    EXPECT_LE(second.bottom(), 35);
    EXPECT_GE(second.left(), 42);
    EXPECT_TRUE(drawnBox(image, QRect(40, 0, 40, 20)).isEmpty());
    EXPECT_TRUE(drawnBox(image, QRect(0, 20, 40, 20)).isEmpty());
    bool fullColour = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            fullColour = fullColour || image.pixel(x, y) == (0xFF000000 | label.color);
    EXPECT_TRUE(fullColour);

    EXPECT_EQ(canvas.penColor(), label.color);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_FALSE(canvas.isDashed());
    EXPECT_EQ(canvas.font().pixelSize(), 12);

    label.draw(nullptr);
}

} // namespace canvaslabeltest
