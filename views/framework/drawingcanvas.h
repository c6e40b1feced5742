#pragma once

#include <QFont>
#include <QImage> // the mirrored copy, held by value
#include <QList>
#include <QMutex>
#include <QPen>
#include <QRgb>
#include <QVector>

#include <atomic>
#include <memory>
#include <optional>

class QColor;
class QLine;
class QObject;
class QPainter;
class QPoint;
class QPolygon;
class QString;

// The off-screen drawing surface of one 2-D view: a drawing image and a back
// image of the view's size (RGB32), the pen, font and fill colour of the
// render steps, the mirror flags of the view's layout, and a non-recursive
// lock. The canvas does not serialise its users, it checks them: a drawing
// call takes the lock for its own duration and finds it free, a raw-image
// call runs between lock() and unlock() on the same thread. A breach writes
// an error line and stops the program with an assertion message, in every
// build. lock() and unlock() make the canvas a lockable for std::lock_guard.
class DrawingCanvas
{
public:
    // Width of the pen before the first setPen.
    static constexpr qreal initialPenWidth = 1.0;
    // The size given to paintOnto that copies the whole image.
    static constexpr int wholeImage = -1;
    // The box into which mirrored text is laid out; longer text is cut.
    static constexpr int mirroredTextBox = 100;

    // The owner must not be null; the images are not cleared.
    DrawingCanvas(QObject *owner, int width, int height);
    ~DrawingCanvas();

    DrawingCanvas(const DrawingCanvas &) = delete;
    DrawingCanvas &operator=(const DrawingCanvas &) = delete;

    QObject *owner() const { return m_ptrOwner; }

    // New owner and new images of the new size, not cleared; pen, font, fill
    // colour and mirror flags stay.
    void resize(QObject *owner, int width, int height);
    // Fills the drawing image, then the back image, with the fill colour.
    void clear();
    void setFillColor(const QRgb &color) { m_fillColor = color; }
    QRgb &colorRef() { return m_fillColor; }

    // A colour word of alpha 0 gives an opaque pen; width 1 is the one-pixel
    // cosmetic pen.
    void setPen(QRgb color, quint8 width, bool dashed);
    // The pen's colour without its alpha, its width cut to 8 bits, dashed
    // when its style is the dash line.
    void setPen(const QPen &pen);
    const QPen &pen() const { return m_pen; }
    // What the last setPen was given (before it made the colour opaque).
    QRgb penColor() const { return m_penColor; }
    quint8 penWidth() const { return m_penWidth; }
    bool isDashed() const { return m_dashed; }

    void setFont(const QFont &font);
    QFont font() const { return m_font; }

    void setMirror(bool horizontal, bool vertical);
    bool horizontalMirror() const { return m_horizontalMirror; }
    bool verticalMirror() const { return m_verticalMirror; }

    void drawLine(int x1, int y1, int x2, int y2);
    // The lines one after the other, as as many drawLine calls would draw
    // them, through one painter.
    void drawLines(const QVector<QLine> &lines);
    // Fills polygon i with colour i (odd-even rule, outlined by a one-pixel
    // black pen). Polygons without a colour are left out and reported.
    void fillPolygons(const QList<QPolygon> &polygons, const QList<QColor> &colors);
    // The baseline of the first character at (x, y). With the horizontal
    // mirror the text is drawn mirrored in the same place, so that it reads
    // right once the image is shown mirrored.
    void drawText(int x, int y, const QString &text);
    // 8-bit text in the program's string encoding (UTF-8).
    void drawTextAscii(int x, int y, const char *text);
    // Copies the drawing image, mirrored by the flags, to (x, y) on the
    // target: the whole image when w and h are both wholeImage, else the
    // region (0, 0, w, h) unscaled.
    void paintOnto(int x, int y, int w, int h, QPainter *target);
    // The text in the pen and font, laid out from the top-left corner of a
    // transparent box of mirroredTextBox pixels square, cut out of it and
    // mirrored left-right.
    QImage mirroredTextImage(const QString &text) const;

    // Plain blocking lock of the canvas, for work on the raw images.
    void lock();
    void unlock();

    // Raw access; the calling thread must hold the lock. pixels() is the
    // first scan line of the drawing image, 0xFFRRGGBB words row after row;
    // take it again after setImage.
    quint32 *pixels();
    QImage *image();
    // Taken first after a clear, it is filled in that clear's colour.
    QImage *backImage();
    // Replaces the drawing image by a copy of the argument in RGB32.
    void setImage(const QImage &image);

    // Inside the one-pixel border of the drawing image.
    bool isInside(const QPoint &p) const;

private:
    void createImages(int width, int height);
    void checkHeldByCaller(const char *operation) const;

    QObject *m_ptrOwner;
    QPen m_pen;
    quint8 m_penWidth = 1;
    QRgb m_penColor = 0xFFFFFF;
    QRgb m_fillColor = 0;
    bool m_dashed = false;
    std::unique_ptr<QImage> m_ptrImage;
    std::unique_ptr<QImage> m_ptrBackImage;
    // The colour of a clear not yet given to the back image.
    std::optional<QRgb> m_backFillDue;
    QFont m_font;
    QMutex m_mutex;
    // The thread between lock() and unlock(), null while none is.
    std::atomic<Qt::HANDLE> m_lockHolder{nullptr};
    bool m_horizontalMirror = false;
    bool m_verticalMirror = false;
    // The drawing image as paintOnto shows it while a mirror flag is set;
    // stale after every change of the image or the flags, under the lock.
    QImage m_mirroredImage;
    bool m_mirroredStale = true;
};
