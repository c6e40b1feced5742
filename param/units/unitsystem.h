#pragma once

#include "param/core/paramfwd.h"
#include "param/enums/unitsystemchoice.h" // the values of the preference

namespace hmi {
namespace param {

class UnitSystemLeaf;

// Display units follow one preference, prefs/unitSystem: ImperialUnitSystem
// shows imperial units, any other value metric ones. Stored values never
// change with it; every conversion reads it afresh.

// The preference leaf under the root's "prefs"; throws ParamException when
// the tree has no root or no "prefs", ParamTypeException when "prefs" is not
// the preferences node. The caller holds the lock.
UnitSystemLeaf *unitSystemLeaf();
// The preference's value, read under the lock.
int unitSystemValue();
bool isImperialDisplay();

// Makes the node an observer of the preference, so that its
// watchedParamChanged runs when the preference changes. Needs the root.
void watchUnitSystemParam(Param *node);
// The same; before the root exists, the preferences node is looked up from
// the node by the name "prefs" through its ancestors, and the lookup's
// exception leaves when there is none.
void watchUnitSystem(Param *node);

} // namespace param
} // namespace hmi
