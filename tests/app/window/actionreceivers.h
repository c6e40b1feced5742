#pragma once

#include "app/window/actionsqln.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

// Who receives a command: the registry's enabled actions that would do
// nothing when triggered.
namespace ActionReceivers {

// QObject::receivers is protected; its member pointer taken here calls it
// on any object.
class SignalProbe : public QObject
{
public:
    using QObject::receivers;
};

inline int receiverCount(const QObject *sender, const char *signal)
{
    return (sender->*(&SignalProbe::receivers))(signal);
}

// Qt's own listeners to an action's trigger: every menu, menu bar and tool
// button that shows it, and its group.
inline int qtListenerCount(const QAction *action)
{
    const QList<QWidget *> shownIn = action->associatedWidgets();
    return int(std::count_if(shownIn.begin(), shownIn.end(),
                             [](const QWidget *widget) {
                                 return qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget)
                                     || qobject_cast<const QToolButton *>(widget);
                             }))
        + (action->actionGroup() ? 1 : 0);
}

// A submenu holder does its work by opening the submenu, which must offer an
// entry that something receives. An action of a group may be received
// through the group's signal instead of its own.
inline bool hasReceiver(const QAction *action)
{
    if (action->menu() && !action->inherits("hmi::gui::ChoiceAction")) {
        const QList<QAction *> entries = action->menu()->actions();
        return std::any_of(entries.begin(), entries.end(), [](const QAction *entry) {
            return !entry->isSeparator() && entry->isVisible() && hasReceiver(entry);
        });
    }
    if (receiverCount(action, SIGNAL(triggered(bool))) > qtListenerCount(action))
        return true;
    const QActionGroup *group = action->actionGroup();
    return group && receiverCount(group, SIGNAL(triggered(QAction *))) > 0;
}

inline QStringList enabledWithoutReceiver(const hmi::gui::ActionsQLN &registry)
{
    QStringList found;
    for (const QString &name : registry.names()) {
        const QAction *action = registry.action(name);
        if (action && action->isEnabled() && !hasReceiver(action))
            found << name;
    }
    return found;
}

} // namespace ActionReceivers
