#pragma once

#include <QObject> // base class

class QAction;

namespace hmi {
namespace gui {

class ActiveObjects;

// What one command of a window does and when it may be done: a child of its
// action, it watches the window's active objects, owns the action's enabled
// state and does the work when the action is triggered. The work runs from
// the event loop, after the menu or button that triggered it has finished,
// unless the reaction asks for it at once.
// The conditions that the action's registry flags name hold for every
// reaction: a command that needs a file is disabled while the window shows
// none, one of a view while no view is active, one of the cursors while
// neither a view nor a cursor is.
class Reaction : public QObject
{
    Q_OBJECT

public:
    // The delivery of the trigger to the work: queued, or direct.
    Reaction(QAction *action, ActiveObjects &active, Qt::ConnectionType delivery = Qt::QueuedConnection);
    ~Reaction() override;

    QAction *action() const;
    ActiveObjects &activeObjects() const { return m_active; }

protected:
    // Enables the action when its flags' conditions hold and the reaction
    // allows the command. Each reaction calls it once its own members are
    // set, and again on every change it watches beyond the active file,
    // view and cursor, which the base follows.
    void updateEnableState();
    // Whether the command may be done on the active objects as they are.
    virtual bool allowsCommand() const = 0;
    virtual void onTriggered() = 0;

private:
    bool flagsAllow() const;

    ActiveObjects &m_active;
};

} // namespace gui
} // namespace hmi
