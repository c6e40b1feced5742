#include "views/framework/drawingcanvas.h"

#include "support/logging.h"

#include <QBrush>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The common part of the breach error lines, after the operation's name.
const char canvasHeldBreach[] =
    " was called while the canvas lock is held: a drawing call between lock() and unlock(), "
    "or two threads drawing at once";
const char canvasFreeBreach[] =
    " was called without the canvas lock: the calling thread must take it with lock() first";

// Stops the program with an assertion message. Not Q_ASSERT: the checks must
// hold in release builds too, where a breach would otherwise corrupt an image
// shared by two threads or deadlock on the non-recursive lock.
[[noreturn]] void failCanvasAssertion(const char *operation, const char *condition)
{
    std::fprintf(stderr, "ASSERT failure in DrawingCanvas::%s: \"%s\"\n", operation, condition);
    std::fflush(stderr);
    std::abort();
}

void checkCanvas(bool condition, const char *operation, const char *text)
{
    if (!condition)
        failCanvasAssertion(operation, text);
}

[[noreturn]] void canvasBreach(const char *operation, const char *common, const char *condition)
{
    logError(QLatin1String("DrawingCanvas::") + QLatin1String(operation) + QLatin1String(common));
    failCanvasAssertion(operation, condition);
}

// The lock of a drawing operation: held for the operation only, and free when
// it starts.
class CanvasTakenLock
{
public:
    CanvasTakenLock(QMutex &mutex, const char *operation)
        : m_mutex(mutex)
    {
        if (!m_mutex.tryLock())
            canvasBreach(operation, canvasHeldBreach, "the canvas lock is free");
    }
    ~CanvasTakenLock() { m_mutex.unlock(); }

    CanvasTakenLock(const CanvasTakenLock &) = delete;
    CanvasTakenLock &operator=(const CanvasTakenLock &) = delete;

private:
    QMutex &m_mutex;
};

void beginCanvasPainter(QPainter &painter, QImage *image, const char *operation)
{
    checkCanvas(painter.begin(image), operation, "a painter opens on the image");
}

QRgb opaqueCanvasColor(QRgb color)
{
    return qRgb(qRed(color), qGreen(color), qBlue(color));
}

} // namespace

DrawingCanvas::DrawingCanvas(QObject *owner, int width, int height)
    : m_ptrOwner(owner)
    , m_pen(QBrush(Qt::black), initialPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
{
    checkCanvas(owner != nullptr, "DrawingCanvas", "owner != nullptr");
    createImages(width, height);
}

DrawingCanvas::~DrawingCanvas()
{
    CanvasTakenLock idle(m_mutex, "~DrawingCanvas");
}

void DrawingCanvas::createImages(int width, int height)
{
    m_ptrImage = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    m_ptrBackImage = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    // A view may be painted before its first rendering: never with the
    // memory the images were given.
    m_ptrImage->fill(opaqueCanvasColor(m_fillColor));
    m_ptrBackImage->fill(opaqueCanvasColor(m_fillColor));
    m_backFillDue.reset();
}

void DrawingCanvas::resize(QObject *owner, int width, int height)
{
    CanvasTakenLock taken(m_mutex, "resize");
    m_mirroredStale = true;
    m_ptrOwner = owner;
    createImages(width, height);
}

void DrawingCanvas::clear()
{
    CanvasTakenLock taken(m_mutex, "clear");
    m_mirroredStale = true;
    // RGB32 words carry an opaque alpha byte, whatever the fill colour's.
    m_ptrImage->fill(opaqueCanvasColor(m_fillColor));
    // Only the scrolling steps use the back image: it is filled when next
    // taken, in the colour of this clear.
    m_backFillDue = opaqueCanvasColor(m_fillColor);
}

void DrawingCanvas::setPen(QRgb color, quint8 width, bool dashed)
{
    CanvasTakenLock taken(m_mutex, "setPen");
    m_dashed = dashed;
    m_penWidth = width;
    m_penColor = color;
    m_pen.setWidth(width == 1 ? 0 : width);
    m_pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    // Settings write colours as 0xRRGGBB: no alpha means opaque.
    m_pen.setColor(QColor::fromRgba(qAlpha(color) == 0 ? opaqueCanvasColor(color) : color));
}

void DrawingCanvas::setPen(const QPen &pen)
{
    setPen(pen.color().rgb(), static_cast<quint8>(pen.width()), pen.style() == Qt::DashLine);
}

void DrawingCanvas::setFont(const QFont &font)
{
    CanvasTakenLock taken(m_mutex, "setFont");
    m_font = font;
}

void DrawingCanvas::setMirror(bool horizontal, bool vertical)
{
    m_mirroredStale = true;
    m_horizontalMirror = horizontal;
    m_verticalMirror = vertical;
}

void DrawingCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    CanvasTakenLock taken(m_mutex, "drawLine");
    m_mirroredStale = true;
    QPainter painter;
    beginCanvasPainter(painter, m_ptrImage.get(), "drawLine");
    painter.setPen(m_pen);
    painter.drawLine(x1, y1, x2, y2);
}

void DrawingCanvas::drawLines(const QVector<QLine> &lines)
{
    CanvasTakenLock taken(m_mutex, "drawLines");
    if (lines.isEmpty())
        return;
    m_mirroredStale = true;
    QPainter painter;
    beginCanvasPainter(painter, m_ptrImage.get(), "drawLines");
    painter.setPen(m_pen);
    // The raster engine rasterises each line of a solid pen on its own, in
    // one call as in many; a dashed pen's pattern could run on from one
    // line to the next, so its lines go one by one, as drawLine draws each.
    if (!m_dashed) {
        painter.drawLines(lines);
        return;
    }
    for (const QLine &line : lines)
        painter.drawLine(line);
}

void DrawingCanvas::fillPolygons(const QList<QPolygon> &polygons, const QList<QColor> &colors)
{
    CanvasTakenLock taken(m_mutex, "fillPolygons");
    m_mirroredStale = true;
    const int filled = std::min(polygons.size(), colors.size());
    {
        QPainter painter;
        beginCanvasPainter(painter, m_ptrImage.get(), "fillPolygons");
        for (int i = 0; i < filled; ++i) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setBrush(QBrush(colors.at(i)));
            painter.drawPolygon(polygons.at(i), Qt::OddEvenFill);
        }
    }
    if (filled < polygons.size()) {
        logError(QStringLiteral("DrawingCanvas::fillPolygons: %1 of %2 polygons have no colour and were not filled")
                     .arg(polygons.size() - filled)
                     .arg(polygons.size()));
    }
}

void DrawingCanvas::drawText(int x, int y, const QString &text)
{
    CanvasTakenLock taken(m_mutex, "drawText");
    m_mirroredStale = true;
    QPainter painter;
    beginCanvasPainter(painter, m_ptrImage.get(), "drawText");
    painter.setPen(m_pen);
    painter.setFont(m_font);
    if (m_horizontalMirror)
        painter.drawImage(QPoint(x, y - painter.fontMetrics().ascent()), mirroredTextImage(text));
    else
        painter.drawText(x, y, text);
}

void DrawingCanvas::drawTextAscii(int x, int y, const char *text)
{
    drawText(x, y, QString::fromUtf8(text));
}

void DrawingCanvas::paintOnto(int x, int y, int w, int h, QPainter *target)
{
    CanvasTakenLock taken(m_mutex, "paintOnto");
    if (!target)
        return;
    const bool mirrored = m_horizontalMirror || m_verticalMirror;
    // Mirrored once per change of the picture, not at every paint.
    if (mirrored && m_mirroredStale) {
        m_mirroredImage = m_ptrImage->mirrored(m_horizontalMirror, m_verticalMirror);
        m_mirroredStale = false;
    }
    const QImage &source = mirrored ? m_mirroredImage : *m_ptrImage;
    if (w == wholeImage && h == wholeImage)
        target->drawImage(QPoint(x, y), source);
    else
        target->drawImage(QPoint(x, y), source, QRect(0, 0, w, h));
}

QImage DrawingCanvas::mirroredTextImage(const QString &text) const
{
    const QRect box(0, 0, mirroredTextBox, mirroredTextBox);
    QImage boxImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    boxImage.fill(Qt::transparent);
    QRect drawn;
    {
        QPainter painter;
        checkCanvas(painter.begin(&boxImage), "mirroredTextImage", "a painter opens on the text box");
        painter.setPen(m_pen);
        painter.setFont(m_font);
        // From the corner, not centred: a centred line starts half a pixel
        // off whenever the box leaves an odd margin, and the copy then sits
        // a pixel away from where the plain text would stand.
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text, &drawn);
    }
    return boxImage.copy(drawn & box).mirrored(true, false);
}

void DrawingCanvas::lock()
{
    m_mutex.lock();
    // The holder may write the raw image.
    m_mirroredStale = true;
    m_lockHolder = QThread::currentThreadId();
}

void DrawingCanvas::unlock()
{
    m_lockHolder = nullptr;
    m_mutex.unlock();
}

void DrawingCanvas::checkHeldByCaller(const char *operation) const
{
    if (m_lockHolder.load() != QThread::currentThreadId())
        canvasBreach(operation, canvasFreeBreach, "the calling thread holds the canvas lock");
}

quint32 *DrawingCanvas::pixels()
{
    checkHeldByCaller("pixels");
    // bits() detaches an image shared with a setImage argument: raw writes
    // never reach the caller's copy.
    return reinterpret_cast<quint32 *>(m_ptrImage->bits());
}

QImage *DrawingCanvas::image()
{
    checkHeldByCaller("image");
    return m_ptrImage.get();
}

QImage *DrawingCanvas::backImage()
{
    checkHeldByCaller("backImage");
    if (m_backFillDue) {
        m_ptrBackImage->fill(*m_backFillDue);
        m_backFillDue.reset();
    }
    return m_ptrBackImage.get();
}

void DrawingCanvas::setImage(const QImage &image)
{
    checkHeldByCaller("setImage");
    // An RGB32 argument is shared, not converted.
    m_ptrImage = std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32));
}

bool DrawingCanvas::isInside(const QPoint &p) const
{
    return p.x() >= 1 && p.x() <= m_ptrImage->width() - 2 && p.y() >= 1 && p.y() <= m_ptrImage->height() - 2;
}
