#pragma once

#include <QObject> // base class
#include <QPointer>

class QAction;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

namespace hmi {
namespace gui {

// Ties one parameter node to one action both ways: the action shows the
// node's value (a check mark for a boolean, a submenu for a node with named
// choices bound to a ChoiceAction, a spin box for an integer bound to a
// SpinBoxAction) and its enabled state, and a user's change of the action
// writes the node. Owns neither side; a side destroyed first is left alone.
// The destructor leaves the action disabled and neutral.
class CursorPropertyActionBinder : public QObject
{
    Q_OBJECT

public:
    CursorPropertyActionBinder(hmi::param::Param *node, QAction *action);
    ~CursorPropertyActionBinder() override;

public slots:
    // Shows the node on the action; reached queued after every committed
    // change of the node.
    void refreshAction();
    // Writes the action's state into the node; the change is committed when
    // the lock is released.
    void applyAction();

private:
    // The node, when both sides are still alive.
    hmi::param::Param *liveNode() const;

    QPointer<hmi::param::Param> m_ptrNode;
    QPointer<QAction> m_ptrAction;
};

} // namespace gui
} // namespace hmi
