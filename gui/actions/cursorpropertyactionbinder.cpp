/*
 * Carries a node's value to an action and the user's change back to the node, each way under the
 * parameter lock and only while liveNode finds both sides. On a check mark the two directions do
 * not chase each other: setChecked emits toggled, and only triggered leads to applyAction. The
 * constructor shows the node once, so the action is right before the first change arrives.
 */
#include "gui/actions/cursorpropertyactionbinder.h"

#include "gui/actions/paramactionvalue.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"

#include <QAction>

namespace hmi {
namespace gui {

using hmi::param::Param;

CursorPropertyActionBinder::CursorPropertyActionBinder(Param *node, QAction *action)
    : m_ptrNode(node)
    , m_ptrAction(action)
{
    if (node)
        node->connectAffected(this, SLOT(refreshAction()));
    if (action)
        connect(action, &QAction::triggered, this, &CursorPropertyActionBinder::applyAction);
    refreshAction();
}

CursorPropertyActionBinder::~CursorPropertyActionBinder()
{
    hmi::param::ParamLocker locker;
    if (!m_ptrAction)
        return;
    // Done even when the node is gone; only the clearing needs the node, whose value type decides
    // what there is to clear.
    m_ptrAction->setEnabled(false);
    if (Param *node = liveNode())
        clearParamFromAction(*node, *m_ptrAction);
}

Param *CursorPropertyActionBinder::liveNode() const
{
    // A QPointer turns null only in the QObject destructor, so a node already being torn down has
    // to be asked itself. A non-null result also vouches for the action, which the callers then
    // dereference without a further test.
    if (!m_ptrAction || !m_ptrNode || m_ptrNode->isBeingDestroyed())
        return nullptr;
    return m_ptrNode;
}

void CursorPropertyActionBinder::refreshAction()
{
    hmi::param::ParamLocker locker;
    Param *node = liveNode();
    if (!node)
        return;
    showParamOnAction(*node, *m_ptrAction);
    m_ptrAction->setEnabled(node->isEnabled());
}

void CursorPropertyActionBinder::applyAction()
{
    hmi::param::ParamLocker locker;
    if (Param *node = liveNode())
        writeActionToParam(*node, *m_ptrAction);
}

} // namespace gui
} // namespace hmi
