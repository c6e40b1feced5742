#include "views/scene/skiplineitem.h"

#include "views/scene/partoverlaygeometry.h"
#include "views/scene/weldplacement.h"

#include "views/framework/changeflagleaf.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include <QPainter>

namespace skiplineitemdetail {

// The weld's centre at the scene's x origin, the probe's index point: the
// scene has no probe item that would place it elsewhere.
const WeldPlacement kWeldPlacement{0.0, false, true};

} // namespace skiplineitemdetail

SkipLineItem::SkipLineItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_ptrGeometry(new PartOverlayGeometry(this))
{
    m_ptrGeometry->trigger()->connectAffected(this, SLOT(rebuild()));
}

SkipLineItem::~SkipLineItem() = default;

void SkipLineItem::bind(const QString &fileKey, const QString &scanKey, const QString &viewKey)
{
    m_ptrGeometry->setKeys(SceneOverlayKeys{fileKey, scanKey, viewKey});
    QMetaObject::invokeMethod(this, &SkipLineItem::rebuild, Qt::AutoConnection);
}

void SkipLineItem::setSceneBounds(const QRectF &rect)
{
    prepareGeometryChange();
    m_bounds = QRectF(rect.x() - rect.width(), rect.y() - rect.height(), 3.0 * rect.width(), 3.0 * rect.height());
    m_ptrGeometry->setSceneRect(m_bounds);
    QMetaObject::invokeMethod(this, &SkipLineItem::rebuild, Qt::AutoConnection);
}

void SkipLineItem::rebuild()
{
    prepareGeometryChange();
    bool shown = true;
    {
        hmi::param::ParamLocker locker;
        m_ptrGeometry->trigger()->setValue(false);
        if (DataViewParams *view = m_ptrGeometry->keys().viewParams())
            shown = view->options()->child(QLatin1String(dataviewoptionkeys::partOverlay))->variantValue().toBool();
    }
    bool visible = false;
    if (shown) {
        m_ptrGeometry->build(skiplineitemdetail::kWeldPlacement);
        visible = !m_ptrGeometry->lines().isEmpty() || !m_ptrGeometry->arcs().isEmpty();
    }
    setVisible(visible);
    update();
}

void SkipLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(m_ptrGeometry->pen());
    painter->drawLines(m_ptrGeometry->lines());
    for (const OverlayArc &arc : m_ptrGeometry->arcs())
        painter->drawArc(arc.rect, arc.startAngle, arc.spanAngle);
}
