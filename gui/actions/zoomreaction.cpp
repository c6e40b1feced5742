/*
 * Zooms by imitating the mouse wheel, so a command takes the same path through the view widget as
 * a wheel turn. onTriggered finds the active frame and zoomBySteps builds and delivers the event.
 */
#include "gui/actions/zoomreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

#include "layout/viewframe/hviewframe.h"

#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QWheelEvent>

namespace hmi {
namespace gui {

ZoomReaction::ZoomReaction(QAction *action, ActiveObjects &active, int steps)
    : Reaction(action, active)
    , m_steps(steps)
{
    updateEnableState();
}

ZoomReaction::~ZoomReaction() = default;

bool ZoomReaction::allowsCommand() const
{
    const HView *view = dataViewOf(activeObjects().activeView());
    return view && view->zoomModeCapable();
}

void ZoomReaction::onTriggered()
{
    // The cast gives null both for no active view and for one that is not a view frame.
    if (auto *frame = qobject_cast<HViewFrame *>(activeObjects().activeView()))
        zoomBySteps(*frame, m_steps);
}

void ZoomReaction::zoomBySteps(HViewFrame &frame, int steps)
{
    HViewWidget *widget = frame.viewWidget();
    if (!widget)
        return;
    // Only the size is used, so the point is in the widget's own coordinates: 401 by 300 gives
    // (200, 150).
    const QPoint centre(widget->geometry().width() / 2, widget->geometry().height() / 2);
    // Made here, the event is not spontaneous.
    QWheelEvent wheel(QPointF(centre), QPointF(widget->mapToGlobal(centre)), QPoint(), QPoint(0, steps * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt counts 120 units per wheel notch, so -1 step sends -120. sendEvent delivers before it
    // returns, which lets the event live on the stack.
    QCoreApplication::sendEvent(widget, &wheel);
}

} // namespace gui
} // namespace hmi
