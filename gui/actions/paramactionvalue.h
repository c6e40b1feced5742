#pragma once

class QAction;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

namespace hmi {
namespace gui {

// How an action shows a parameter's value and how a user's change of the
// action goes back into it: a check mark for a boolean, a submenu for a node
// with named choices on a ChoiceAction, a spin box for an integer on a
// SpinBoxAction; any other pair shows nothing. None of them touches the
// action's enabled state. The caller holds the parameter lock.
void showParamOnAction(const hmi::param::Param &node, QAction &action);
// Writes the action's state into the node; the change is committed when the
// lock is released.
void writeActionToParam(hmi::param::Param &node, const QAction &action);
// Leaves the action neutral, as it shows no node: unchecked, without
// choices, or a spin box at 0 in the range 0 to 1.
void clearParamFromAction(const hmi::param::Param &node, QAction &action);

} // namespace gui
} // namespace hmi
