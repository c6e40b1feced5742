/*
 * Guards each use of the unit-system preference with a lookup of the root's preferences child,
 * under one lock.
 */
#include "param/values/unitsystemconversion.h"

#include "param/core/counterholder.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

namespace hmi {
namespace param {

bool keepsUnitSystem()
{
    ParamLocker locker;
    Param *root = ParamSys::rootNode();
    // No root, no such child or a child of another class gives false.
    return root && dynamic_cast<CounterHolder *>(root->findChild(StandardNames::prefs()));
}

bool showsImperialWhereKept()
{
    ParamLocker locker;
    return keepsUnitSystem() && isImperialDisplay();
}

void watchUnitSystemWhereKept(Param *node)
{
    ParamLocker locker;
    if (keepsUnitSystem())
        watchUnitSystemParam(node);
}

} // namespace param
} // namespace hmi
