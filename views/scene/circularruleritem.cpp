/*
 * Keeps the beam labels of the sectorial view in step with the view's option, the scan's geometry,
 * the theme and the zoom. Changes of watched parameters arrive through the trigger, changes of
 * zoom through setScale, and both lead to rebuild. That computes the radius, lets the label group
 * make its items, shows or hides the ruler and emits rulerChanged. A new item shows nothing until
 * bind has named the view and setScale has given a scale other than 0.
 */
#include "views/scene/circularruleritem.h"

#include "views/scene/beamlabelgroup.h"

#include "views/framework/changeflagleaf.h"
#include "views/framework/datamappinglookups.h"

#include "config/currenttheme.h"
#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QPolygonF>

#include <exception>

namespace circularruleritemdetail {

// The scan's per-beam geometry, whose first beam the ruler measures.
const char *const beamGeometryTableKey = "beamGeometryTable";

} // namespace circularruleritemdetail

CircularRulerItem::CircularRulerItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_ptrLabels(new BeamLabelGroup(this))
    , m_ptrTrigger(new ChangeFlagLeaf(nullptr, QStringLiteral("circularRulerTrigger")))
{
    m_ptrTrigger->connectAffected(this, SLOT(rebuild()));
    // Hidden until a rebuild yields labels; the view counts the ruler into its scene bounds only
    // while it is visible.
    setVisible(false);
}

CircularRulerItem::~CircularRulerItem()
{
    // The trigger was made without a parent and is deleted here, whereas the label group goes as a
    // child item.
    delete m_ptrTrigger;
}

void CircularRulerItem::bind(const QString &fileKey, const QString &scanKey, const QString &viewKey)
{
    m_keys = SceneOverlayKeys{fileKey, scanKey, viewKey};
    m_ptrLabels->setKeys(m_keys);
    {
        hmi::param::ParamLocker locker;
        // Drops what an earlier bind watched, or changes in the former view would still rebuild
        // this ruler.
        m_ptrTrigger->unwatchAll();
        DataViewParams *view = m_keys.viewParams();
        if (view) {
            m_ptrTrigger->watch(view->options()->child(QLatin1String(dataviewoptionkeys::circularRuler)));
            // The labels take the theme's colours.
            if (hmi::param::Param *palette = themePreference())
                m_ptrTrigger->watch(palette);
            if (KindTaggedNode *scan = m_keys.scan()) {
                if (hmi::param::Param *table =
                        scan->child(QLatin1String(circularruleritemdetail::beamGeometryTableKey)))
                    m_ptrTrigger->watch(table);
            }
        }
    }
    // Also runs when no view was found: the labels of the former binding then disappear.
    rebuild();
}

void CircularRulerItem::setScale(double scale)
{
    // Rebuilds even for an unchanged scale, so the caller filters out small changes, as
    // centreAndScale does.
    m_scale = scale;
    rebuild();
}

double CircularRulerItem::rulerRadius() const
{
    if (m_scale == 0.0)
        return 0.0;
    try {
        hmi::param::ParamLocker locker;
        const BeamProfile profile = datamapping::profileOf(m_keys.fileKey, m_keys.scanKey);
        if (profile.isEmpty())
            return 0.0;
        const double length = (profile.first().farPoint - profile.first().nearPoint).norm();
        // The gap is converted from pixels to scene units: a beam of 50 at 0.5 units per pixel
        // gives 50 + 8 x 0.5 = 54.
        return length + labelGapPixels * m_scale;
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("Circular ruler: the scan %1 of file %2 has no beams to label: %3")
                       .arg(m_keys.scanKey, m_keys.fileKey, QString::fromLocal8Bit(error.what())));
        return 0.0;
    }
}

int CircularRulerItem::labelCount() const
{
    return m_ptrLabels->childItems().size();
}

void CircularRulerItem::rebuild()
{
    {
        hmi::param::ParamLocker locker;
        // Lowered before the inputs are read, so that a change during the rebuild can raise the
        // flag again instead of being wiped out afterwards.
        m_ptrTrigger->setValue(false);
    }
    // Must come before the labels change, because boundingRect is derived from them and the scene
    // has to drop the old box first.
    prepareGeometryChange();
    m_ptrLabels->setRulerRadius(rulerRadius());
    m_ptrLabels->rebuildOverlayLineItems();
    setVisible(labelCount() > 0);
    emit rulerChanged();
}

QRectF CircularRulerItem::boundingRect() const
{
    QPolygonF places;
    // Label positions are relative to the group and are mapped to this item. The extent of the
    // text is left out; refreshScene adds a margin in pixels for it.
    for (const QGraphicsItem *label : m_ptrLabels->childItems())
        places.append(mapFromItem(m_ptrLabels, label->pos()));
    return places.isEmpty() ? QRectF() : places.boundingRect();
}

void CircularRulerItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}
