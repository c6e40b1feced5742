/*
 * Prepares a path and a texture brush per beam from two independent inputs, the geometry and the
 * image. setGeometry() and setImage() may come in either order: both end in rebuild(), which makes
 * brushes once the two agree in size. Brush i belongs to path i and image row i, and callers rely
 * on this pairing when they fill.
 */
#include "views/scene/beamfanpainter.h"

#include "support/logging.h"

#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace beamfanpainterdetail {

// The texture's x axis lies along the horizontal; the brush turns it onto
// the centre line.
const QLineF kHorizontal(0.0, 0.0, 1.0, 0.0);
constexpr double kTextureAngle = 0.0;

QPointF along(const QPointF &from, const QPointF &to, double fraction)
{
    return from + (to - from) * fraction;
}

bool allFinite(const QVector<BeamQuad> &quads)
{
    for (const BeamQuad &quad : quads)
        for (const QPointF &corner : {quad.p0, quad.p1, quad.p2, quad.p3})
            if (!std::isfinite(corner.x()) || !std::isfinite(corner.y()))
                return false;
    return true;
}

} // namespace beamfanpainterdetail

BeamFanPainter::BeamFanPainter() = default;

BeamFanPainter::~BeamFanPainter() = default;

void BeamFanPainter::setGeometry(const QSize &dataSize, const QVector<BeamQuad> &inputQuads)
{
    using beamfanpainterdetail::along;
    QVector<BeamQuad> quads = inputQuads;
    if (!beamfanpainterdetail::allFinite(quads)) {
        logWarning(QStringLiteral("Beam fan: a beam corner of the %1 beams is not a number, the fan is not drawn")
                       .arg(quads.size()));
        // Without quads the bounds become empty and there are no centre lines, so isConsistent()
        // fails and no brushes are made, whatever image is held.
        quads.clear();
    }
    m_dataSize = dataSize;
    m_bounds = computeBounds(quads);
    m_paths.clear();
    m_centreLines.clear();
    m_centreLines.reserve(quads.size());
    for (const BeamQuad &quad : quads) {
        m_paths.append(beamPath(quad));
        // The line joins the middle of the near side, p0 to p3, to the middle of the far side, p1
        // to p2, so sample 0 lies at the near end.
        m_centreLines.append(
            QLineF(along(quad.p0, quad.p3, centreLineFraction), along(quad.p1, quad.p2, centreLineFraction)));
    }
    rebuild();
}

void BeamFanPainter::setImage(const QImage &image)
{
    // The textures are read as premultiplied ARGB words: convert once here,
    // so that every brush can share a row of this copy.
    m_opaque = !image.hasAlphaChannel();
    m_image = image.format() == QImage::Format_ARGB32_Premultiplied
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    rebuild();
}

void BeamFanPainter::setLengthFraction(double fraction)
{
    if (!std::isfinite(fraction)) {
        logWarning(QStringLiteral("Beam fan: the beam length fraction %1 is not a number, %2 is kept")
                       .arg(fraction)
                       .arg(m_lengthFraction));
        return;
    }
    m_lengthFraction = fraction;
}

QPainterPath BeamFanPainter::beamPath(const BeamQuad &quad) const
{
    QPainterPath path;
    path.addPolygon(QPolygonF({quad.p0, quad.p1, quad.p2, quad.p3}));
    path.closeSubpath();
    return path;
}

QRectF BeamFanPainter::computeBounds(const QVector<BeamQuad> &quads)
{
    if (quads.isEmpty())
        return QRectF();
    // Starts from a real corner rather than from zero, so a fan away from the origin does not get
    // bounds stretched to it.
    double minX = quads.first().p0.x();
    double maxX = minX;
    double minY = quads.first().p0.y();
    double maxY = minY;
    for (const BeamQuad &quad : quads) {
        for (const QPointF &corner : {quad.p0, quad.p1, quad.p2, quad.p3}) {
            minX = qMin(minX, corner.x());
            maxX = qMax(maxX, corner.x());
            minY = qMin(minY, corner.y());
            maxY = qMax(maxY, corner.y());
        }
    }
    return QRectF(minX, minY, maxX - minX, maxY - minY);
}

void BeamFanPainter::rebuild()
{
    // Cleared before the check, so a mismatch leaves no brushes of the former image or geometry
    // behind.
    m_brushes.clear();
    if (isConsistent())
        rebuildBrushes();
}

bool BeamFanPainter::isConsistent() const
{
    // The last condition ties one image row to one beam; it also fails when setGeometry() has
    // dropped its quads.
    return !m_dataSize.isEmpty() && !m_image.isNull() && m_image.size() == m_dataSize
        && m_image.height() == m_centreLines.size();
}

void BeamFanPainter::rebuildBrushes()
{
    m_brushes = brushesOver(m_image);
}

// The textures point into the image's rows, so the image must outlive the use of the returned
// brushes and stay unmodified meanwhile. An image of another size or format gives an empty list.
QList<QBrush> BeamFanPainter::brushesOver(const QImage &image) const
{
    QList<QBrush> brushes;
    const int width = m_dataSize.width();
    const int rows = std::min(m_dataSize.height(), m_centreLines.size());
    if (image.size() != m_dataSize || image.format() != QImage::Format_ARGB32_Premultiplied)
        return brushes;
    for (int row = 0; row < rows; ++row) {
        // A one-pixel-high view of the row: no copy, the image keeps the
        // memory alive.
        const QImage texture(image.constScanLine(row), width, 1, image.bytesPerLine(),
                             QImage::Format_ARGB32_Premultiplied);
        const QLineF &line = m_centreLines.at(row);
        // A beam of no length has no texture direction: it stays empty.
        if (line.length() == 0.0) {
            // The placeholder keeps later brushes at the index of their own path.
            brushes.append(QBrush());
            continue;
        }
        QTransform transform;
        // Qt applies these steps to a texture point in reverse: scale, then rotate, then move to
        // the line's start.
        transform.translate(line.p1().x(), line.p1().y());
        // angleTo() counts counter-clockwise while rotate() turns clockwise on a y-down canvas,
        // hence the minus. A line straight down has angle 270, and rotating by -270 turns the x
        // axis onto it.
        transform.rotate(beamfanpainterdetail::kTextureAngle - beamfanpainterdetail::kHorizontal.angleTo(line));
        transform.scale(line.length() / width, 1.0);
        QBrush brush(texture);
        brush.setTransform(transform);
        brushes.append(brush);
    }
    return brushes;
}
