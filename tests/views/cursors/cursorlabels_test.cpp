// The labels of cursors, drawn into images: where a position label and an
// annotation title go, in pixels, and a label whose point is gone.
#include "testcursor.h"

#include "views/cursors/annotationtitlelabel.h"
#include "views/cursors/cursorpositionlabel.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

using hmi::param::ParamLocker;

// Draws labels into an image and compares the bounds of the coloured pixels with the box computed
// from the font's metrics, so a label that is one pixel off fails.
class CursorLabelsTest : public CursorTest
{
protected:
    static constexpr int width = 600;
    static constexpr int height = 400;

    void SetUp() override
    {
        CursorTest::SetUp();
        // The view gets the same size as the image in drawnBounds(), so distances from the view's
        // edges are also distances from the image's edges.
        view->resize(width, height, nullptr);
    }

    // The bounds of what a label drew on a black image.
    static QRect drawnBounds(CursorLabel &label)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        {
            // The painter ends with this block, before the pixels are read.
            QPainter painter(&image);
            label.draw(&painter);
        }
        QRect bounds;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The mask drops the alpha byte, which is set even in black pixels of this format;
                // without it the whole image would count as drawn.
                if ((image.pixel(x, y) & RGB_MASK) != 0)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        // Still a null rectangle if nothing was drawn, which isEmpty() reports as true.
        return bounds;
    }

    // The box of the text with its baseline at (x, y): one pixel wider than
    // the text on each side.
    static QRect expectedBox(int x, int y, const QString &text)
    {
        QFont font;
        font.setPointSize(CursorLabel::pointSize);
        const QRect r = QFontMetrics(font).boundingRect(text);
        // Both corners are inclusive. With x = 52 and a text rectangle from 1 to 12, the box
        // covers the columns 52 to 65.
        return QRect(QPoint(x + r.left() - 1, y + r.top()), QPoint(x + r.right() + 1, y + r.bottom()));
    }

    // The lock is held for the lookup only and is released before the caller uses the pointer.
    static hmi::param::Param *firstPoint(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->point(0);
    }
};

TEST_F(CursorLabelsTest, aPositionLabelKeepsToItsEdgeOrBesideThePoint)
{
    addCursors({selectableKind});
    TestCursor *cursor = cursorAt(0);
    struct Case
    {
        const char *what;
        int side;
        QPoint point;
        QPoint baseline;
    };
    const Case cases[] = {
        {"beside, near the right edge", CursorPositionLabel::besidePoint, {570, 200}, {512, 190}},
        {"beside, near the top", CursorPositionLabel::besidePoint, {40, 9}, {52, 32}},
        {"bottom edge, near the left", CursorPositionLabel::alongHorizontalAxis, {40, 100}, {52, height - 6}},
        {"bottom edge", CursorPositionLabel::alongHorizontalAxis, {200, 100}, {147, height - 6}},
        {"left edge", CursorPositionLabel::alongVerticalAxis, {200, 100}, {8, 123}},
        {"left edge, near the bottom", CursorPositionLabel::alongVerticalAxis, {200, 380}, {8, 357}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cursor->setPixel(c.point);
        // The plain axis shows no reading: the text is the layer's name.
        CursorPositionLabel label(cursor, cursor->id(), firstPoint(cursor), c.side, 8, true);
        EXPECT_EQ(label.labelPosition(width, height, 0), c.baseline);
        EXPECT_EQ(drawnBounds(label), expectedBox(c.baseline.x(), c.baseline.y(), QStringLiteral("C1")));
    }
}

TEST_F(CursorLabelsTest, anAnnotationTitleSitsAboveTheBoxOrInsideItNearTheTop)
{
    addCursors({annotationKind});
    TestCursor *box = cursorAt(0);
    struct Case
    {
        const char *what;
        int top;
        int baseline;
    };
    // The distance from the box's top to the baseline depends on the room above: 100 gives 90, ten
    // pixels higher, while 10 gives 28 and 3 gives 13, both below the top edge.
    const Case cases[] = {
        {"ten pixels above the edge", 100, 90},
        {"inside the box", 10, 28},
        {"at the view's top", 3, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        box->setPixel(QPoint(100, c.top), 1);
        box->setPixel(QPoint(300, c.top + 50), 2);
        AnnotationTitleLabel title(box, box->id());
        // The box's right edge is at 300, so the text starts at 267 in each case; only the
        // baseline changes.
        EXPECT_EQ(drawnBounds(title), expectedBox(300 - 40 + 7, c.baseline, QStringLiteral("N1")));
    }
}

TEST_F(CursorLabelsTest, aLabelWhosePointIsGoneLogsAndDrawsNothing)
{
    addCursors({selectableKind});
    HViewCursor *cursor = manager().cursorAt(0);
    // Built while the point still exists; the block below then removes it, so the loss is met when
    // drawing.
    CursorPositionLabel label(cursor, cursor->id(), firstPoint(cursor), CursorPositionLabel::besidePoint, 5, true);
    {
        ParamLocker locker;
        cursor->layer()->pointCount()->resize(0);
    }
    EXPECT_TRUE(drawnBounds(label).isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("lost the point it shows")));
    // The check above took the one entry that the single drawing logged, so a second entry would
    // be found here.
    EXPECT_FALSE(tookLoggedError(QStringLiteral("lost the point it shows"))) << "once per drawing";
}

} // namespace
