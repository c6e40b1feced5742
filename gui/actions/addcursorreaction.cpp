#include "gui/actions/addcursorreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

#include "layout/viewframe/hviewframe.h"

#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"

#include <QAction>

#include <algorithm>
#include <initializer_list>

namespace hmi {
namespace gui {

namespace {

// The cursors that a view of one of the types offers.
struct ViewTypeCursors
{
    std::initializer_list<int> viewTypes;
    std::initializer_list<CursorCommand> commands;
};

using C = CursorCommand;

const ViewTypeCursors kViewTypeCursors[] = {
    {{0, 8}, {C::AddFreehand, C::AddCartesian, C::AddAngular, C::AddExtractionBox, C::AddAnnotation}},
    {{1, 23}, {C::AddCartesian, C::AddGate}},
    {{3}, {C::AddCartesian, C::AddFreehand}},
    {{2, 6, 7, 9, 10, 21, 25, 26}, {C::AddAnnotation, C::AddCartesian, C::AddFreehand}},
    {{4, 5, 11, 13, 15, 16, 17, 19, 20, 22}, {C::AddCartesian, C::AddFreehand}},
    {{24}, {C::AddFreehand, C::AddHyperbolic, C::AddCartesian, C::AddAnnotation}},
    {{32}, {C::AddCartesian, C::AddAngular}},
};

} // namespace

AddCursorReaction::AddCursorReaction(QAction *action, ActiveObjects &active, CursorCommand command)
    : Reaction(action, active)
    , m_command(command)
{
    connect(&active, &ActiveObjects::viewChanged, this, &AddCursorReaction::updateEnableState);
    updateEnableState();
}

AddCursorReaction::~AddCursorReaction() = default;

bool AddCursorReaction::viewTypeOffers(int viewTypeId, CursorCommand command)
{
    for (const ViewTypeCursors &row : kViewTypeCursors) {
        if (std::find(row.viewTypes.begin(), row.viewTypes.end(), viewTypeId) != row.viewTypes.end())
            return std::find(row.commands.begin(), row.commands.end(), command) != row.commands.end();
    }
    return false;
}

void AddCursorReaction::updateEnableState()
{
    const HView *view = dataViewOf(activeObjects().activeView());
    action()->setEnabled(view && viewTypeOffers(view->viewTypeId(), m_command));
}

void AddCursorReaction::onTriggered()
{
    LayoutItem *item = activeObjects().activeView();
    HView *view = dataViewOf(item);
    if (!view)
        return;
    addCursorOfCommand(*view, m_command);
    if (auto *frame = qobject_cast<HViewFrame *>(item)) {
        frame->setFocus(Qt::OtherFocusReason);
        if (HViewWidget *widget = frame->viewWidget())
            widget->update();
    }
}

} // namespace gui
} // namespace hmi
