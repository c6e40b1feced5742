/*
 * Draws a crosshair through a single pixel that follows the layer's first point. onDisplayChanged
 * gives an unplaced layer its starting position, prepare turns the position into a pixel, and draw
 * runs prepare before painting the two lines. Because a repaint leads back to prepare, a new one
 * is requested just when the pixel has changed.
 */
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/cursorpositionlabel.h"
#include "views/cursors/cursorpreparelock.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>
#include <QPen>

using hmi::param::ParamLocker;

HoverCursor::HoverCursor(HView *view, const AxisPair &axes)
    : HViewCursor(-1, view, axes, kind, 1, false, LayerClass::plain, false)
{
    setVisible(false);
}

void HoverCursor::registerKind()
{
    // The creator ignores the layer id it is given, since the constructor passes -1 to the base
    // class.
    HViewCursorManager::registerKind(
        kind, [](HView *view, int, const AxisPair &axes) { return new HoverCursor(view, axes); });
}

void HoverCursor::onDisplayChanged()
{
    HViewCursor::onDisplayChanged();
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        // A layer already marked as moved keeps its position when the display changes.
        if (!own || own->movedLeaf()->value())
            return;
        placeFirstPointAtShares(own, placementFraction, placementFraction, true);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Hover cursor %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void HoverCursor::prepare()
{
    bool moved = false;
    try {
        const CursorPrepareLock locks(this);
        QPoint pixel;
        // Without a placed point the last pixel stays and no repaint is requested.
        if (!placedFirstPointPixel(layer(), &pixel))
            return;
        // The comparison has to come before the assignment. The locks end with the try block, so
        // the view is notified after they are released.
        moved = m_pixelPos[0] != pixel;
        m_pixelPos[0] = pixel;
    } catch (const std::exception &error) {
        logError(QStringLiteral("Hover cursor %1 of view %2 has no pixel: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    // Drawing runs prepare: repainting an unchanged pixel would never end.
    if (moved)
        view()->notifyRepaint();
}

void HoverCursor::draw(QPainter *painter)
{
    painter->save();
    // prepare takes its own locks, so it runs before the cursor is locked for painting; that lock
    // then keeps the pixel steady while both lines are drawn.
    prepare();
    const ViewAppearance &appearance = viewAppearance();
    {
        const QMutexLocker guard = lockCursor(this);
        painter->setPen(QPen(QColor::fromRgb(color()), appearance.cursorLineWidth, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        const QPoint &point = m_pixelPos[0];
        const QSize size = view()->pixelSize();
        painter->drawLine(point.x(), 0, point.x(), size.height());
        painter->drawLine(0, point.y(), size.width(), point.y());
        if (CursorPositionLabel *value = labelValue())
            value->setWithLayerName(false);
        drawPositionLabels(painter);
    }
    painter->restore();
}
