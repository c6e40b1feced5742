#include "views/scene/beamfanraster.h"

#include "views/scene/beamfanpainter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace beamfanrasterdetail {

// Texel indexes travel in the colour bits of an opaque pixel; a pixel that
// no beam covers stays transparent.
constexpr quint32 kOpaque = 0xFF000000u;
constexpr quint32 kIndexBits = 0x00FFFFFFu;
constexpr qint64 kIndexLimit = qint64(kIndexBits) + 1;

bool reproducible(const QPainter &painter, const BeamFanPainter &fan)
{
    const QPaintDevice *device = painter.device();
    const QPaintEngine *engine = painter.paintEngine();
    const QSize data = fan.image().size();
    return device && engine && engine->type() == QPaintEngine::Raster && device->devicePixelRatioF() == 1.0
        && !(painter.renderHints() & (QPainter::Antialiasing | QPainter::SmoothPixmapTransform))
        && painter.opacity() == 1.0 && fan.isOpaque() && qint64(data.width()) * data.height() <= kIndexLimit;
}

} // namespace beamfanrasterdetail

bool BeamFanRaster::Placement::operator==(const Placement &other) const
{
    return transform == other.transform && deviceSize == other.deviceSize && dataSize == other.dataSize
        && brushOrigin == other.brushOrigin;
}

void BeamFanRaster::invalidate()
{
    m_texelsFound = false;
    m_placedOnce = false;
}

bool BeamFanRaster::paint(QPainter *painter, const BeamFanPainter &fan)
{
    using namespace beamfanrasterdetail;
    if (!painter || !reproducible(*painter, fan))
        return false;
    const Placement placement{painter->combinedTransform(),
                              QSize(painter->device()->width(), painter->device()->height()), fan.image().size(),
                              painter->brushOrigin()};
    if (!m_texelsFound || !(placement == m_placement)) {
        // Finding the texels costs about two fills: a placement painted only
        // once, as each step of a zoom is, is left to the fills.
        if (!m_placedOnce || !(placement == m_placement)) {
            m_texelsFound = false;
            m_placedOnce = true;
            m_placement = placement;
            return false;
        }
        findTexels(*painter, fan);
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

void BeamFanRaster::findTexels(const QPainter &painter, const BeamFanPainter &fan)
{
    using namespace beamfanrasterdetail;
    m_texelsFound = true;
    m_pictureKey = 0;
    const QTransform &transform = m_placement.transform;
    const QList<QPainterPath> &paths = fan.paths();
    QRectF reach;
    for (const QPainterPath &path : paths)
        reach |= transform.map(path).boundingRect();
    // The pictures keep the device's origin: filled at an offset, a fill's
    // pixels and texels could round otherwise than on the device.
    m_covered = reach.toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), m_placement.deviceSize);
    if (m_covered.isEmpty()) {
        m_texels = QImage();
        m_picture = QImage();
        return;
    }
    const QSize &dataSize = m_placement.dataSize;
    const int width = dataSize.width();
    QImage indexes(dataSize, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < indexes.height(); ++row) {
        auto *line = reinterpret_cast<quint32 *>(indexes.scanLine(row));
        for (int i = 0; i < width; ++i)
            line[i] = kOpaque | quint32(row * width + i);
    }
    const QList<QBrush> brushes = fan.brushesOver(indexes);
    const QSize size(m_covered.right() + 1, m_covered.bottom() + 1);
    m_texels = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_texels.fill(Qt::transparent);
    {
        QPainter filler(&m_texels);
        filler.setRenderHints(painter.renderHints());
        filler.setBrushOrigin(painter.brushOrigin());
        filler.setTransform(transform);
        filler.setCompositionMode(QPainter::CompositionMode_Source);
        filler.setPen(Qt::NoPen);
        for (int i = 0; i < brushes.size() && i < paths.size(); ++i)
            filler.fillPath(paths.at(i), brushes.at(i));
    }
    // The covered runs of each row, so that each new image is copied run by
    // run.
    m_runs.clear();
    for (int y = m_covered.top(); y <= m_covered.bottom(); ++y) {
        const auto *texel = reinterpret_cast<const quint32 *>(m_texels.constScanLine(y));
        for (int x = m_covered.left(); x <= m_covered.right(); ++x) {
            if (!(texel[x] & kOpaque))
                continue;
            const int start = x;
            while (x <= m_covered.right() && (texel[x] & kOpaque))
                ++x;
            m_runs.push_back({y, start, x});
        }
    }
    m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);
}

void BeamFanRaster::fillPicture(const QImage &image)
{
    using namespace beamfanrasterdetail;
    m_pictureKey = image.cacheKey();
    if (m_covered.isEmpty())
        return;
    const int width = image.width();
    const int words = image.bytesPerLine() / int(sizeof(quint32));
    const auto *samples = reinterpret_cast<const quint32 *>(image.constBits());
    // Rows padded beyond their samples are found by row and sample.
    const auto sampleOf = [&](quint32 index) { return samples[index / width * words + index % width]; };
    // Both pictures have one size and format: one row pitch.
    const int pitch = m_picture.bytesPerLine() / int(sizeof(quint32));
    const auto *texels = reinterpret_cast<const quint32 *>(m_texels.constBits());
    auto *pixels = reinterpret_cast<quint32 *>(m_picture.bits());
    for (const Run &run : m_runs) {
        const quint32 *texel = texels + qptrdiff(run.y) * pitch;
        quint32 *pixel = pixels + qptrdiff(run.y) * pitch;
        if (words == width) {
            for (int x = run.start; x < run.end; ++x)
                pixel[x] = samples[texel[x] & kIndexBits];
        } else {
            for (int x = run.start; x < run.end; ++x)
                pixel[x] = sampleOf(texel[x] & kIndexBits);
        }
    }
}
