#pragma once

#include <QObject> // base class

class QAction;

namespace hmi {
namespace gui {

class ActiveObjects;

// What one command of a window does and when it may be done: a child of its
// action, it watches the window's active objects, owns the action's enabled
// state and does the work when the action is triggered. The work runs from
// the event loop, after the menu or button that triggered it has finished.
class Reaction : public QObject
{
    Q_OBJECT

public:
    Reaction(QAction *action, ActiveObjects &active);
    ~Reaction() override;

    QAction *action() const;
    ActiveObjects &activeObjects() const { return m_active; }

protected:
    // Enables or disables the action for the active objects as they are;
    // each reaction calls it once its own members are set, and again on
    // every change it watches.
    virtual void updateEnableState() = 0;
    virtual void onTriggered() = 0;

private:
    ActiveObjects &m_active;
};

} // namespace gui
} // namespace hmi
