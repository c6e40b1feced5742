/*
 * Switches an action on and off as the active file, view and cursor change, and passes its trigger
 * on to the derived class. The constructor only connects: allowsCommand is pure virtual and cannot
 * be called before the derived object exists, so the first updateEnableState is left to the
 * derived constructor. After that, each signal of the active objects works the state out from
 * scratch.
 */
#include "gui/actions/reaction.h"

#include "gui/actions/actions.h"
#include "gui/actions/activeobjects.h"

#include <QAction>

namespace hmi {
namespace gui {

Reaction::Reaction(QAction *action, ActiveObjects &active, Qt::ConnectionType delivery)
    : QObject(action)
    , m_active(active)
{
    connect(action, &QAction::triggered, this, &Reaction::onTriggered, delivery);
    connect(&active, &ActiveObjects::fileChanged, this, &Reaction::updateEnableState);
    connect(&active, &ActiveObjects::viewChanged, this, &Reaction::updateEnableState);
    connect(&active, &ActiveObjects::cursorChanged, this, &Reaction::updateEnableState);
}

Reaction::~Reaction() = default;

QAction *Reaction::action() const
{
    // The constructor made the action the parent, so the cast holds as long as the reaction is not
    // given another one.
    return static_cast<QAction *>(parent());
}

bool Reaction::flagsAllow() const
{
    const unsigned flags = Actions::flagsOf(action());
    if ((flags & Actions::NeedsFile) && m_active.activeFileId().isEmpty())
        return false;
    if ((flags & Actions::NeedsView) && !m_active.activeView())
        return false;
    // A cursor command acts on the cursors of the active view or on the
    // cursor with the focus.
    if ((flags & Actions::NeedsCursor) && !m_active.activeView() && m_active.activeCursorId().isEmpty())
        return false;
    return true;
}

void Reaction::updateEnableState()
{
    // The flags come first, so allowsCommand is not asked while a flag's condition fails.
    action()->setEnabled(flagsAllow() && allowsCommand());
}

} // namespace gui
} // namespace hmi
