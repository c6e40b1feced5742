/*
 * Ties an action to one cursor command: the type of the active view decides whether the command is
 * allowed, and a trigger carries it out on that view.
 */
#include "gui/actions/addcursorreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"
#include "gui/actions/viewtypeactions.h"

#include "views/framework/hview.h"

#include <QAction>
#include <QString>

namespace hmi {
namespace gui {

AddCursorReaction::AddCursorReaction(QAction *action, ActiveObjects &active, CursorCommand command)
    : Reaction(action, active)
    , m_command(command)
{
    // Called here because m_command is set by now; during the base constructor a virtual call
    // would not reach this class's allowsCommand().
    updateEnableState();
}

AddCursorReaction::~AddCursorReaction() = default;

bool AddCursorReaction::viewTypeOffers(int viewTypeId, CursorCommand command)
{
    return viewTypeOffersAction(viewTypeId, actionOfCursorCommand(command));
}

bool AddCursorReaction::allowsCommand() const
{
    const HView *view = dataViewOf(activeObjects().activeView());
    return view && viewTypeOffers(view->viewTypeId(), m_command);
}

void AddCursorReaction::onTriggered()
{
    LayoutItem *item = activeObjects().activeView();
    HView *view = dataViewOf(item);
    // The view is looked up afresh for each trigger, as it may have gone since the action was
    // enabled.
    if (!view)
        return;
    addCursorOfCommand(*view, m_command);
    refocusViewFrame(item);
}

} // namespace gui
} // namespace hmi
