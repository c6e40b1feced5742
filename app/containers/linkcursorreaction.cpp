#include "app/containers/linkcursorreaction.h"

#include "app/containers/layoutcontainerviewdata2d.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

#include "layout/items/layoutitem.h"

#include <QAction>

LinkCursorReaction::LinkCursorReaction(QAction *action, hmi::gui::ActiveObjects &active)
    : Reaction(action, active)
{
    updateEnableState();
}

LinkCursorReaction::~LinkCursorReaction() = default;

bool LinkCursorReaction::allowsCommand() const
{
    return hmi::gui::dataViewOf(activeObjects().activeView()) != nullptr;
}

void LinkCursorReaction::onTriggered()
{
    // The container that hosts the active view.
    const LayoutItem *item = activeObjects().activeView();
    if (auto *container = qobject_cast<LayoutContainerViewData2D *>(item ? item->parentWidget() : nullptr))
        container->slotCursorActionTriggered(action());
}
