/*
 * Connects a BeamFanPainter, which holds shapes and brushes, to the graphics scene. Painting tries
 * the cached raster first and falls back to filling the paths one by one.
 */
#include "views/scene/beamfanitem.h"

#include "views/scene/beamfanpainter.h"
#include "views/scene/beamfanraster.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPainter>

#include <memory>

class BeamFanItemPrivate
{
public:
    std::unique_ptr<BeamFanPainter> painter;
    // Not owned, and may be null: QMutexLocker then locks nothing.
    QMutex *m_ptrMutex = nullptr;
    // The fan as last drawn on a raster device: a repaint with the same
    // image blits it, a new image refills its pixels.
    BeamFanRaster raster;
};

BeamFanItem::BeamFanItem(QGraphicsItem *parent, BeamFanPainter *painter, QMutex *mutex)
    : QGraphicsItem(parent)
    , d(new BeamFanItemPrivate)
{
    d->painter.reset(painter ? painter : new BeamFanPainter);
    d->m_ptrMutex = mutex;
}

BeamFanItem::~BeamFanItem() = default;

QRectF BeamFanItem::boundingRect() const
{
    return d->painter->boundingRect();
}

void BeamFanItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QMutexLocker locker(d->m_ptrMutex);
    if (!d->painter->hasBrushes())
        return;
    // False means nothing was drawn, for instance on a placement's first paint, so the fills below
    // must do the work.
    if (d->raster.paint(painter, *d->painter))
        return;
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->setPen(Qt::NoPen);
    const QList<QBrush> &brushes = d->painter->brushes();
    const QList<QPainterPath> &paths = d->painter->paths();
    for (int i = 0; i < brushes.size() && i < paths.size(); ++i)
        painter->fillPath(paths.at(i), brushes.at(i));
}

void BeamFanItem::setGeometry(const QSize &dataSize, const QVector<BeamQuad> &quads)
{
    // Must come before the painter's bounds change, since the scene still indexes the item by the
    // old rectangle.
    prepareGeometryChange();
    d->painter->setGeometry(dataSize, quads);
    // The raster recognises a placement by transform, sizes and brush origin, not by the quads, so
    // moved beams would otherwise be drawn at their old pixels.
    d->raster.invalidate();
}

void BeamFanItem::setImage(const QImage &image)
{
    // No invalidation is needed: the raster notices a new image by its cache key.
    d->painter->setImage(image);
    update();
}

const BeamFanPainter &BeamFanItem::fanPainter() const
{
    return *d->painter;
}
