#include "views/scene/beamfanraster.h"

#include "views/scene/beamfanpainter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace beamfanrasterdetail {

// Texel indexes travel in the colour bits of an opaque pixel.
constexpr quint32 kOpaque = 0xFF000000u;
constexpr qint64 kIndexLimit = 1 << 24;

bool reproducible(const QPainter &painter, const BeamFanPainter &fan)
{
    const QPaintDevice *device = painter.device();
    const QPaintEngine *engine = painter.paintEngine();
    const QSize data = fan.image().size();
    return device && engine && engine->type() == QPaintEngine::Raster && device->devicePixelRatioF() == 1.0
        && !(painter.renderHints() & (QPainter::Antialiasing | QPainter::SmoothPixmapTransform))
        && painter.opacity() == 1.0 && fan.isOpaque() && qint64(data.width()) * data.height() < kIndexLimit;
}

} // namespace beamfanrasterdetail

void BeamFanRaster::invalidate()
{
    m_texelsFound = false;
}

bool BeamFanRaster::paint(QPainter *painter, const BeamFanPainter &fan)
{
    using namespace beamfanrasterdetail;
    if (!painter || !reproducible(*painter, fan))
        return false;
    const QTransform transform = painter->combinedTransform();
    const QSize deviceSize(painter->device()->width(), painter->device()->height());
    if (!m_texelsFound || transform != m_transform || deviceSize != m_deviceSize || fan.image().size() != m_dataSize
        || painter->brushOrigin() != m_brushOrigin) {
        findTexels(transform, deviceSize, *painter, fan);
    }
    if (fan.image().cacheKey() != m_pictureKey)
        fillPicture(fan.image());
    if (m_covered.isEmpty())
        return true;
    painter->save();
    painter->resetTransform();
    // Covered pixels are opaque and the rest transparent: over the target,
    // the beams replace what lies below and leave the rest.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(m_covered.topLeft(), m_picture, m_covered);
    painter->restore();
    return true;
}

void BeamFanRaster::findTexels(const QTransform &transform, const QSize &deviceSize, const QPainter &painter,
                               const BeamFanPainter &fan)
{
    using namespace beamfanrasterdetail;
    m_texelsFound = true;
    m_transform = transform;
    m_deviceSize = deviceSize;
    m_dataSize = fan.image().size();
    m_brushOrigin = painter.brushOrigin();
    m_pixels.clear();
    m_texels.clear();
    m_covered = QRect();
    m_pictureKey = 0;
    const QList<QPainterPath> &paths = fan.paths();
    QRectF reach;
    for (const QPainterPath &path : paths)
        reach |= transform.map(path).boundingRect();
    // The picture keeps the device's origin: filled at an offset, a fill's
    // pixels and texels could round otherwise than on the device.
    const QRect box = reach.toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), deviceSize);
    if (box.isEmpty()) {
        m_picture = QImage();
        return;
    }
    const int width = m_dataSize.width();
    QImage indexes(m_dataSize, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < indexes.height(); ++row) {
        auto *line = reinterpret_cast<quint32 *>(indexes.scanLine(row));
        for (int i = 0; i < width; ++i)
            line[i] = kOpaque | quint32(row * width + i);
    }
    const QList<QBrush> brushes = fan.brushesOver(indexes);
    const QSize size(box.right() + 1, box.bottom() + 1);
    QImage found(size, QImage::Format_ARGB32_Premultiplied);
    found.fill(Qt::transparent);
    {
        QPainter filler(&found);
        filler.setRenderHints(painter.renderHints());
        filler.setBrushOrigin(painter.brushOrigin());
        filler.setTransform(transform);
        filler.setCompositionMode(QPainter::CompositionMode_Source);
        filler.setPen(Qt::NoPen);
        for (int i = 0; i < brushes.size() && i < paths.size(); ++i)
            filler.fillPath(paths.at(i), brushes.at(i));
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(found.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!(line[x] & kOpaque))
                continue;
            m_pixels.append(y * size.width() + x);
            m_texels.append(qint32(line[x] & ~kOpaque));
            m_covered |= QRect(x, y, 1, 1);
        }
    }
    m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);
}

void BeamFanRaster::fillPicture(const QImage &image)
{
    m_pictureKey = image.cacheKey();
    if (m_pixels.isEmpty())
        return;
    auto *picture = reinterpret_cast<quint32 *>(m_picture.bits());
    const int width = image.width();
    const int words = image.bytesPerLine() / int(sizeof(quint32));
    const auto *texels = reinterpret_cast<const quint32 *>(image.constBits());
    const qint32 *pixel = m_pixels.constData();
    const qint32 *texel = m_texels.constData();
    const int count = m_pixels.size();
    if (words == width) {
        for (int k = 0; k < count; ++k)
            picture[pixel[k]] = texels[texel[k]];
        return;
    }
    for (int k = 0; k < count; ++k)
        picture[pixel[k]] = texels[texel[k] / width * words + texel[k] % width];
}
