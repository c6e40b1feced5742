// The drawing canvas on real images: the pen rule, clearing, mirrored text,
// copying out mirrored and unmirrored, the border of isInside, raw access
// after setImage, lines drawn together as one by one, and the contract
// checks of both lock classes.
#include "views/framework/drawingcanvas.h"

#include "common/loggederrors.h"

#include "support/logging.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QObject>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QThread>

#include <functional>

namespace {

// No colour drawn in these tests, blended or not, may come out as this one, since a pixel equal to
// it counts as not drawn.
constexpr QRgb canvasGround = 0xFF203040;

class DrawingCanvasTest : public testing::Test
{
protected:
    // A canvas cleared to the canvasGround colour.
    DrawingCanvas &cleared(int width, int height)
    {
        // Builds a new canvas and destroys the one of the previous call, so a reference from an
        // earlier call dangles: take a snapshot before calling this again.
        m_canvas = std::make_unique<DrawingCanvas>(&m_owner, width, height);
        m_canvas->setFillColor(canvasGround);
        m_canvas->clear();
        return *m_canvas;
    }

    // A copy of the canvas image, taken under its lock.
    static QImage snapshot(DrawingCanvas &canvas)
    {
        // image() demands the lock. The copy is deep, so it stays as it is when the canvas is
        // drawn on or destroyed later.
        canvas.lock();
        const QImage copy = canvas.image()->copy();
        canvas.unlock();
        return copy;
    }

    // The pixels that differ from the canvasGround.
    static QRect inkBounds(const QImage &image)
    {
        // Starts null, and uniting with a null rectangle gives the other one, so the first ink
        // pixel sets the bounds. An image without ink returns the null rectangle, whose isValid()
        // is false; the line test relies on that to show that nothing was drawn.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != canvasGround)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    // Declared before the canvas, so the canvas is destroyed first, while its owner still exists.
    QObject m_owner;
    std::unique_ptr<DrawingCanvas> m_canvas;
};

TEST_F(DrawingCanvasTest, thePenMakesTransparentWordsOpaqueDrawsWidthOneCosmeticAndDashesOnRequest)
{
    struct Case
    {
        QRgb color;
        quint8 width;
        bool dashed;
        QRgb penRgba;
        int penWidth;
        Qt::PenStyle style;
        int rowsCovered; // rows of a horizontal line drawn at y = 5
    };
    // A word with alpha 0 is taken as a colour without alpha and drawn opaque, 0x00FF00 as
    // 0xFF00FF00, while 0x8000FF00 keeps its alpha of 128. Width 1 becomes pen width 0, which Qt
    // draws as a cosmetic line one pixel wide. penColor() and penWidth() still return the values
    // given.
    const Case cases[] = {
        {0x00FF00, 1, false, 0xFF00FF00, 0, Qt::SolidLine, 1},
        {0x8000FF00, 3, true, 0x8000FF00, 3, Qt::DashLine, 3},
        {0x000000FF, 2, false, 0xFF0000FF, 2, Qt::SolidLine, 2},
    };
    for (const Case &c : cases) {
        DrawingCanvas &canvas = cleared(30, 11);
        canvas.setPen(c.color, c.width, c.dashed);
        EXPECT_EQ(canvas.pen().color().rgba(), c.penRgba) << c.color;
        EXPECT_EQ(canvas.pen().width(), c.penWidth) << c.color;
        EXPECT_EQ(canvas.pen().isCosmetic(), c.width == 1) << c.color;
        EXPECT_EQ(canvas.pen().style(), c.style) << c.color;
        EXPECT_EQ(canvas.penColor(), c.color);
        EXPECT_EQ(canvas.penWidth(), c.width);
        EXPECT_EQ(canvas.isDashed(), c.dashed);

        canvas.drawLine(2, 5, 27, 5);
        const QImage image = snapshot(canvas);
        const QRect ink = inkBounds(image);
        EXPECT_EQ(ink.height(), c.rowsCovered) << c.color;
        // The line begins with a dash, so its first pixel carries ink even with the dashed pen and
        // serves as the reference for the others.
        const QRgb drawn = image.pixel(2, 5);
        EXPECT_NE(drawn, canvasGround) << c.color;
        int gaps = 0;
        for (int x = 2; x <= 27; ++x) {
            const QRgb p = image.pixel(x, 5);
            if (p == canvasGround)
                ++gaps;
            else {
                EXPECT_EQ(p, drawn) << c.color << " at " << x;
            }
        }
        EXPECT_EQ(gaps > 0, c.dashed) << c.color;
        const int a = qAlpha(c.penRgba);
        // Source-over blending of one channel. With alpha 128 the green of 255 over 48 gives (255
        // * 128 + 48 * 127) / 255 = 151; with alpha 255 the pen's value comes out unchanged. The
        // tolerance of 1 leaves room for the painter's own rounding.
        const auto blend = [a](int pen, int ground) { return (pen * a + ground * (255 - a)) / 255; };
        EXPECT_NEAR(qRed(drawn), blend(qRed(c.penRgba), qRed(canvasGround)), 1) << c.color;
        EXPECT_NEAR(qGreen(drawn), blend(qGreen(c.penRgba), qGreen(canvasGround)), 1) << c.color;
        EXPECT_NEAR(qBlue(drawn), blend(qBlue(c.penRgba), qBlue(canvasGround)), 1) << c.color;
    }

    // A QPen gives its colour without alpha, its width cut to 8 bits, and
    // dashed only for the dash line.
    DrawingCanvas &canvas = cleared(4, 4);
    // 258 is 0x102, and its low 8 bits are 2. The alpha of 0x40 is dropped, so the resulting pen
    // is opaque and not a quarter covered.
    canvas.setPen(QPen(QColor(0x11, 0x22, 0x33, 0x40), 258, Qt::DashLine));
    EXPECT_EQ(canvas.pen().color().rgba(), 0xFF112233u);
    EXPECT_EQ(canvas.pen().width(), 2);
    EXPECT_TRUE(canvas.isDashed());
    // A dotted pen does not count as dashed, and setting it must also clear the flag the dash pen
    // left.
    canvas.setPen(QPen(QBrush(Qt::red), 1, Qt::DotLine));
    EXPECT_FALSE(canvas.isDashed());
    EXPECT_TRUE(canvas.pen().isCosmetic());
}

TEST_F(DrawingCanvasTest, clearFillsBothImagesAlsoAfterAResizeThatKeepsPenFontAndFlags)
{
    DrawingCanvas &canvas = cleared(5, 4);
    canvas.setPen(0x123456, 2, true);
    QFont font;
    font.setPixelSize(17);
    canvas.setFont(font);
    canvas.setMirror(true, false);
    QObject otherOwner;
    canvas.resize(&otherOwner, 7, 3);
    EXPECT_EQ(canvas.owner(), &otherOwner);
    EXPECT_EQ(canvas.pen().width(), 2);
    EXPECT_EQ(canvas.font().pixelSize(), 17);
    EXPECT_TRUE(canvas.horizontalMirror());

    canvas.colorRef() = 0x00ABCDEF; // an alpha-less word still fills opaque
    canvas.clear();
    canvas.lock();
    for (const QImage *image : {canvas.image(), canvas.backImage()}) {
        ASSERT_EQ(image->size(), QSize(7, 3));
        EXPECT_EQ(image->format(), QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y) {
            // Read as raw words because QImage::pixel() reports alpha 255 for this format whatever
            // the top byte holds; a fill with the alpha-less word would pass unnoticed.
            const auto *row = reinterpret_cast<const quint32 *>(image->constScanLine(y));
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(row[x], 0xFFABCDEFu) << x << ',' << y;
        }
    }
    canvas.unlock();
}

TEST_F(DrawingCanvasTest, theBackImageHoldsTheColourOfTheLastClearAndKeepsWhatIsDrawnOnItAfter)
{
    DrawingCanvas &canvas = cleared(5, 4);
    canvas.lock();
    // This pixel must be gone after the clear below, which shows that clear reaches the back image
    // and not just the front one.
    canvas.backImage()->setPixel(1, 1, 0xFF00FF00);
    canvas.unlock();
    canvas.colorRef() = 0x00ABCDEF;
    canvas.clear();
    canvas.colorRef() = 0x00111111; // after the clear: not the back image's colour
    canvas.lock();
    // The colour word has changed again since the clear. Even if the back image were filled only
    // when asked for, it must hold the colour of that clear, 0xFFABCDEF, and not the current
    // 0x111111.
    QImage *back = canvas.backImage();
    EXPECT_EQ(back->pixel(1, 1), 0xFFABCDEFu);
    EXPECT_EQ(back->pixel(4, 3), 0xFFABCDEFu);
    back->setPixel(2, 2, 0xFF00FF00);
    EXPECT_EQ(canvas.backImage()->pixel(2, 2), 0xFF00FF00u) << "taken again, it is not filled again";
    canvas.unlock();
}

TEST_F(DrawingCanvasTest, aNewOrResizedCanvasHoldsItsFillColourBeforeAnyDrawing)
{
    QObject owner;
    DrawingCanvas canvas(&owner, 6, 5);
    canvas.setFillColor(0x00ABCDEF);
    // No clear() follows: the resize alone must fill the new images with the colour set. The fresh
    // canvas shows what holds before a colour is set, opaque black.
    canvas.resize(&owner, 9, 4);
    DrawingCanvas fresh(&owner, 6, 5);
    for (DrawingCanvas *each : {&fresh, &canvas}) {
        const quint32 expected = each == &fresh ? 0xFF000000u : 0xFFABCDEFu;
        each->lock();
        for (const QImage *image : {each->image(), each->backImage()}) {
            for (int y = 0; y < image->height(); ++y) {
                const auto *row = reinterpret_cast<const quint32 *>(image->constScanLine(y));
                for (int x = 0; x < image->width(); ++x)
                    EXPECT_EQ(row[x], expected) << x << ',' << y;
            }
        }
        each->unlock();
    }
}

TEST_F(DrawingCanvasTest, mirroredTextStandsWhereThePlainTextWouldAndTooLongTextIsCutAtItsBox)
{
    const int x = 10;
    const int baseline = 30;
    const auto drawn = [this](const QFont &font, bool horizontal, bool vertical,
                              const std::function<void(DrawingCanvas &)> &draw) {
        // A new canvas for each picture, so that pictures can be compared as wholes. m_canvas is
        // then the canvas of the latest picture and still has its font, which the measurements
        // further down use.
        DrawingCanvas &canvas = cleared(60, 40);
        canvas.setPen(0xFFFFFF, 1, false);
        canvas.setFont(font);
        canvas.setMirror(horizontal, vertical);
        draw(canvas);
        return snapshot(canvas);
    };
    // Sizes and texts that leave odd and even margins in the text box.
    for (const int pixelSize : {11, 14, 17}) {
        for (const QString &text : {QStringLiteral("F\u00e9"), QStringLiteral("Lq7")}) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(pixelSize);
            // Without antialiasing a pixel is either ink or ground, so the mirrored rows can be
            // compared pixel by pixel with no tolerance.
            font.setStyleStrategy(QFont::NoAntialias);
            const auto drawText = [&](DrawingCanvas &c) { c.drawText(x, baseline, text); };
            const QImage plain = drawn(font, false, false, drawText);
            const QRect plainInk = inkBounds(plain);
            ASSERT_FALSE(plainInk.isEmpty());
            // The vertical mirror leaves text alone.
            EXPECT_EQ(drawn(font, false, true, drawText), plain) << pixelSize << ' ' << qPrintable(text);

            const QImage mirrored = drawn(font, true, false, drawText);
            // The box starts at x in both pictures. If the text image is 20 wide, the box spans
            // columns 10 to 29, and ink in column 12 of the plain text must turn up in column 27
            // of the mirrored one.
            const int boxRight = x + m_canvas->mirroredTextImage(text).width() - 1;
            // Same rows, and each row of ink reflected within the text's box.
            const QRect mirroredInk = inkBounds(mirrored);
            EXPECT_EQ(mirroredInk.top(), plainInk.top()) << pixelSize << ' ' << qPrintable(text);
            EXPECT_EQ(mirroredInk.bottom(), plainInk.bottom()) << pixelSize << ' ' << qPrintable(text);
            EXPECT_GE(mirroredInk.left(), x) << pixelSize << ' ' << qPrintable(text);
            EXPECT_LE(mirroredInk.right(), boxRight) << pixelSize << ' ' << qPrintable(text);
            int differing = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int px = x; px <= boxRight; ++px) {
                    const bool plainInked = plain.pixel(px, y) != canvasGround;
                    const bool mirroredInked = mirrored.pixel(boxRight - (px - x), y) != canvasGround;
                    differing += plainInked != mirroredInked;
                }
            }
            EXPECT_EQ(differing, 0) << pixelSize << ' ' << qPrintable(text);
        }
    }

    // The 8-bit form reads UTF-8.
    const QFont font(QStringLiteral("DejaVu Sans"));
    // The bytes C3 A9 are one character in UTF-8; read as Latin-1 they would draw two.
    EXPECT_EQ(drawn(font, false, false, [](DrawingCanvas &c) { c.drawTextAscii(x, baseline, "F\xC3\xA9"); }),
              drawn(font, false, false, [](DrawingCanvas &c) { c.drawText(x, baseline, QStringLiteral("F\u00e9")); }));

    const QImage cut = m_canvas->mirroredTextImage(QString(40, QLatin1Char('W')));
    EXPECT_EQ(cut.width(), DrawingCanvas::mirroredTextBox);
    EXPECT_LT(cut.height(), DrawingCanvas::mirroredTextBox);
}

TEST_F(DrawingCanvasTest, paintOntoCopiesTheImageMirroredByItsFlagsInBothSizeForms)
{
    const int width = 8;
    const int height = 6;
    DrawingCanvas &canvas = cleared(width, height);
    canvas.lock();
    // The buffer is written as one run of width * height words, row after row. The factor gives
    // the 48 pixels different colours, from 0x010203 to 0x306090 with no carry between channels,
    // so a pixel copied from the wrong place shows.
    quint32 *pixels = canvas.pixels();
    for (int i = 0; i < width * height; ++i)
        pixels[i] = 0xFF000000u | quint32(0x010203 * (i + 1));
    const QImage source = canvas.image()->copy();
    canvas.unlock();

    struct Case
    {
        int w;
        int h;
        QSize copied; // the painter's source-rectangle form: a size of -1 runs to the image's edge
    };
    const Case cases[] = {
        {DrawingCanvas::wholeImage, DrawingCanvas::wholeImage, {width, height}},
        {5, 3, {5, 3}},
        {DrawingCanvas::wholeImage, 5, {width, 5}},
    };
    // The target leaves a margin around the copy: the whole picture covers columns 3 to 10 of 16
    // and rows 2 to 7 of 12, and paint outside the copied part counts as wrong too.
    const QPoint at(3, 2);
    const QRgb targetGround = 0xFF7F7F7F;
    for (const bool horizontal : {false, true}) {
        for (const bool vertical : {false, true}) {
            for (const Case &c : cases) {
                canvas.setMirror(horizontal, vertical);
                QImage target(16, 12, QImage::Format_RGB32);
                target.fill(targetGround);
                {
                    QPainter painter(&target);
                    canvas.paintOnto(at.x(), at.y(), c.w, c.h, &painter);
                }
                int wrong = 0;
                for (int y = 0; y < target.height(); ++y) {
                    for (int x = 0; x < target.width(); ++x) {
                        const int sx = x - at.x();
                        const int sy = y - at.y();
                        QRgb expected = targetGround;
                        // The mirror turns the whole image and not the part that is copied: in the
                        // 5 x 3 form with the horizontal flag, columns 0 to 4 of the copy show
                        // source columns 7 down to 3.
                        if (QRect(QPoint(0, 0), c.copied).contains(sx, sy))
                            expected = source.pixel(horizontal ? width - 1 - sx : sx, vertical ? height - 1 - sy : sy);
                        wrong += target.pixel(x, y) != expected;
                    }
                }
                EXPECT_EQ(wrong, 0) << horizontal << vertical << ' ' << c.w << 'x' << c.h;
            }
        }
    }
    // A null painter is allowed; the call has to return without drawing.
    canvas.paintOnto(0, 0, DrawingCanvas::wholeImage, DrawingCanvas::wholeImage, nullptr);
}

TEST_F(DrawingCanvasTest, theMirroredPictureFollowsEveryChangeOfTheImageAndOfTheFlags)
{
    const int width = 8;
    const int height = 6;
    DrawingCanvas &canvas = cleared(width, height);
    canvas.setMirror(true, false);
    canvas.setPen(0xFF00FF00, 1, false);
    // Writes through the pointer, with no drawing call that could mark the picture as changed.
    const auto rawWrite = [](DrawingCanvas &c) {
        c.lock();
        c.pixels()[1] = 0xFF112233;
        c.unlock();
    };
    struct Case
    {
        const char *what;
        std::function<void(DrawingCanvas &)> change;
    };
    const Case cases[] = {
        {"a line", [](DrawingCanvas &c) { c.drawLine(0, 0, 3, 0); }},
        {"some lines",
         [](DrawingCanvas &c) {
             c.drawLines({QLine(0, 2, 3, 2), QLine(1, 4, 1, 5)});
         }},
        {"clearing", [](DrawingCanvas &c) { c.clear(); }},
        {"a raw write", rawWrite},
        {"a new image",
         [](DrawingCanvas &c) {
             QImage image(width, height, QImage::Format_RGB32);
             image.fill(0xFF445566);
             // One pixel differs from the rest, because an even image would look the same when
             // mirrored and prove nothing.
             image.setPixel(0, 0, 0xFF778899);
             c.lock();
             c.setImage(image);
             c.unlock();
         }},
        {"a polygon", [](DrawingCanvas &c) { c.fillPolygons({QPolygon(QRect(0, 1, 3, 3))}, {QColor(Qt::red)}); }},
        {"the vertical flag", [](DrawingCanvas &c) { c.setMirror(true, true); }},
        {"a resize",
         [](DrawingCanvas &c) {
             c.resize(c.owner(), width, height);
             c.clear();
             c.drawLine(0, 5, 2, 5);
         }},
    };
    const auto painted = [&] {
        QImage target(width, height, QImage::Format_RGB32);
        QPainter painter(&target);
        canvas.paintOnto(0, 0, DrawingCanvas::wholeImage, DrawingCanvas::wholeImage, &painter);
        return target;
    };
    // Painted once before the first change, so that a mirrored picture kept from an earlier paint
    // would be out of date afterwards and the comparison would show it. The cases run on one
    // canvas in order: from the vertical flag on, both mirrors are set.
    painted();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.change(canvas);
        const QImage expected = snapshot(canvas).mirrored(canvas.horizontalMirror(), canvas.verticalMirror());
        EXPECT_EQ(painted(), expected);
        EXPECT_EQ(painted(), expected) << "painted twice";
    }
}

TEST_F(DrawingCanvasTest, isInsideExcludesTheOnePixelBorder)
{
    struct Case
    {
        QSize size;
        QPoint p;
        bool inside;
    };
    // Inside means 1 to width - 2 and 1 to height - 2: (4, 2) is the last inner pixel of a 6 x 4
    // canvas, and a 2 x 2 canvas has none.
    const Case cases[] = {
        {{3, 3}, {1, 1}, true},   {{3, 3}, {0, 1}, false}, {{3, 3}, {2, 1}, false}, {{3, 3}, {1, 0}, false},
        {{3, 3}, {1, 2}, false},  {{6, 4}, {4, 2}, true},  {{6, 4}, {5, 2}, false}, {{6, 4}, {4, 3}, false},
        {{6, 4}, {-1, 1}, false}, {{2, 2}, {1, 1}, false},
    };
    for (const Case &c : cases) {
        const DrawingCanvas canvas(&m_owner, c.size.width(), c.size.height());
        EXPECT_EQ(canvas.isInside(c.p), c.inside)
            << c.size.width() << 'x' << c.size.height() << " at " << c.p.x() << ',' << c.p.y();
    }
}

TEST_F(DrawingCanvasTest, setImageCopiesAndRawWritesNeverReachTheCallersImage)
{
    DrawingCanvas &canvas = cleared(4, 3);
    // This image has another format, so storing it as RGB32 makes a copy anyway. The second image
    // below already has the canvas format, where QImage's implicit sharing would let a raw write
    // reach the caller if the canvas did not detach.
    QImage given(4, 3, QImage::Format_ARGB32);
    given.fill(0xFF102030);
    canvas.lock();
    canvas.setImage(given);
    canvas.pixels()[0] = 0xFFFFFFFF;
    EXPECT_EQ(canvas.image()->format(), QImage::Format_RGB32);
    EXPECT_EQ(canvas.image()->pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.image()->pixel(1, 0), 0xFF102030u);
    canvas.unlock();
    EXPECT_EQ(given.pixel(0, 0), 0xFF102030u);

    QImage shared(4, 3, QImage::Format_RGB32);
    shared.fill(0xFF405060);
    canvas.lock();
    canvas.setImage(shared);
    canvas.pixels()[1] = 0xFF000001;
    canvas.unlock();
    EXPECT_EQ(shared.pixel(1, 0), 0xFF405060u);
}

TEST_F(DrawingCanvasTest, drawLinesDrawsThePixelsOfOneDrawLineALine)
{
    // Lines that meet, cross, overlap, stand still or leave the image.
    const QVector<QLine> lines = {QLine(2, 3, 30, 3),    QLine(30, 3, 12, 20), QLine(12, 20, 12, 20),
                                  QLine(5, 22, 35, 1),   QLine(0, 10, 39, 10), QLine(-5, 14, 50, 16),
                                  QLine(20, -3, 20, 30), QLine(8, 8, 9, 9)};
    struct Case
    {
        const char *what;
        QRgb color;
        quint8 width;
        bool dashed;
    };
    const Case cases[] = {
        {"the one-pixel pen", 0xFF00FF, 1, false},
        {"a dashed one-pixel pen", 0x00FF00, 1, true},
        {"a wide pen", 0xFFFFFF, 3, false},
        {"a wide dashed pen", 0x3366FF, 6, true},
        // Blended twice where two lines cross, as two calls blend it.
        {"a translucent wide pen", 0x80FF8000, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DrawingCanvas &oneByOne = cleared(40, 24);
        oneByOne.setPen(c.color, c.width, c.dashed);
        for (const QLine &line : lines)
            oneByOne.drawLine(line.x1(), line.y1(), line.x2(), line.y2());
        const QImage expected = snapshot(oneByOne);
        // Two empty pictures would be equal as well; this makes sure there is something to
        // compare.
        ASSERT_TRUE(inkBounds(expected).isValid());
        DrawingCanvas &together = cleared(40, 24);
        together.setPen(c.color, c.width, c.dashed);
        // The dash pattern has to start anew with each line, as it does in separate calls, and the
        // line of zero length has to leave the same pixels.
        together.drawLines(lines);
        EXPECT_EQ(snapshot(together), expected);
    }
    // No line draws nothing.
    DrawingCanvas &canvas = cleared(5, 5);
    canvas.drawLines({});
    EXPECT_FALSE(inkBounds(snapshot(canvas)).isValid());
}

TEST_F(DrawingCanvasTest, fillPolygonsFillsEachInItsColourAndReportsPolygonsWithoutOne)
{
    DrawingCanvas &canvas = cleared(16, 16);
    const QList<QPolygon> polygons = {QPolygon(QRect(2, 2, 7, 7)), QPolygon(QRect(6, 6, 7, 7)),
                                      QPolygon(QRect(0, 12, 3, 3))};
    // Two colours for three polygons: the third is reported and left out, so (1, 13) inside it
    // keeps the ground. (7, 7) lies in both of the first two and shows blue, since the later
    // polygon is painted over the earlier.
    canvas.fillPolygons(polygons, {QColor(Qt::red), QColor(Qt::blue)});
    EXPECT_TRUE(tookLoggedError("DrawingCanvas::fillPolygons: 1 of 3 polygons have no colour"));
    const QImage image = snapshot(canvas);
    EXPECT_EQ(image.pixel(4, 4), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(10, 10), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(7, 7), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(1, 13), canvasGround);
    // The outline is the painter's own black pen, not the canvas pen.
    canvas.setPen(0xFFFFFF, 1, false);
    // The corner at (1, 1) belongs to the outline and is black although the canvas pen is white;
    // (2, 2) is the interior.
    canvas.fillPolygons({QPolygon(QRect(1, 1, 3, 3))}, {QColor(Qt::green)});
    const QImage outlined = snapshot(canvas);
    EXPECT_EQ(outlined.pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(outlined.pixel(2, 2), QColor(Qt::green).rgb());
}

// In the death tests' child: the error line goes to standard error, where
// the test reads it before the assertion message.
void printCanvasErrors(int, const QString &message)
{
    std::fprintf(stderr, "logged: %s\n", qPrintable(message));
    std::fflush(stderr);
}

class DrawingCanvasDeathTest : public DrawingCanvasTest
{
protected:
    // In this style the child runs the test program anew and does not just continue from a fork,
    // which matters when threads exist. State set up in the parent is not carried over, so the log
    // observer is set inside the death statement.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DrawingCanvasDeathTest, aDrawingCallUnderTheLockWritesItsErrorLineAndFailsTheAssertion)
{
    using Call = std::function<void(DrawingCanvas &)>;
    struct Case
    {
        const char *operation;
        Call call;
    };
    QObject owner;
    const Case cases[] = {
        {"drawLine", [](DrawingCanvas &c) { c.drawLine(0, 0, 1, 1); }},
        {"drawLines", [](DrawingCanvas &c) { c.drawLines({QLine(0, 0, 1, 1)}); }},
        {"setPen", [](DrawingCanvas &c) { c.setPen(QPen(Qt::red)); }},
        {"setFont", [](DrawingCanvas &c) { c.setFont(QFont()); }},
        {"clear", [](DrawingCanvas &c) { c.clear(); }},
        {"resize", [&owner](DrawingCanvas &c) { c.resize(&owner, 3, 3); }},
        {"fillPolygons", [](DrawingCanvas &c) { c.fillPolygons({}, {}); }},
        {"drawText", [](DrawingCanvas &c) { c.drawTextAscii(1, 1, "a"); }},
        {"paintOnto",
         [](DrawingCanvas &c) {
             QImage target(2, 2, QImage::Format_RGB32);
             QPainter painter(&target);
             c.paintOnto(0, 0, DrawingCanvas::wholeImage, DrawingCanvas::wholeImage, &painter);
         }},
        {"~DrawingCanvas", [](DrawingCanvas &c) { c.~DrawingCanvas(); }},
    };
    for (const Case &c : cases) {
        // Asks for both texts in their order: the logged line, then the assertion that names the
        // same operation. Either one alone fails the case.
        const std::string pattern = std::string("logged: DrawingCanvas::") + c.operation
            + " was called while the canvas lock is held.*ASSERT failure in DrawingCanvas::" + c.operation;
        // The statement runs in the child alone, so neither the canvas left locked nor the
        // observer reaches the tests that follow in the parent.
        EXPECT_DEATH(
            {
                setLogErrorObserver(printCanvasErrors);
                DrawingCanvas canvas(&owner, 4, 4);
                canvas.lock();
                c.call(canvas);
            },
            pattern)
            << c.operation;
    }
}

TEST_F(DrawingCanvasDeathTest, aRawImageCallWithoutTheLockWritesItsErrorLineAndFailsTheAssertion)
{
    using Call = std::function<void(DrawingCanvas &)>;
    struct Case
    {
        const char *operation;
        Call call;
    };
    const Case cases[] = {
        {"pixels", [](DrawingCanvas &c) { c.pixels(); }},
        {"image", [](DrawingCanvas &c) { c.image(); }},
        {"backImage", [](DrawingCanvas &c) { c.backImage(); }},
        {"setImage", [](DrawingCanvas &c) { c.setImage(QImage()); }},
        // Held, but by another thread.
        {"image",
         [](DrawingCanvas &c) {
             // The thread ends without unlocking, so the canvas stays locked by a thread other
             // than the caller. A check that asked only whether the lock is held would let image()
             // through; it has to compare the holder. wait() makes sure the lock is taken before
             // the call.
             QThread *holder = QThread::create([&c] { c.lock(); });
             holder->start();
             holder->wait();
             delete holder;
             c.image();
         }},
    };
    // A null owner fails the constructor's own assertion; no logged line is asked for here.
    EXPECT_DEATH(DrawingCanvas(nullptr, 2, 2), "ASSERT failure in DrawingCanvas::DrawingCanvas: \"owner != nullptr\"");
    for (const Case &c : cases) {
        const std::string pattern = std::string("logged: DrawingCanvas::") + c.operation
            + " was called without the canvas lock.*ASSERT failure in DrawingCanvas::" + c.operation;
        EXPECT_DEATH(
            {
                setLogErrorObserver(printCanvasErrors);
                DrawingCanvas canvas(&m_owner, 4, 4);
                c.call(canvas);
            },
            pattern)
            << c.operation;
    }
}

} // namespace
