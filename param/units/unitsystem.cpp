/*
 * Finds the unit system preference by walking from the root to "prefs" on each call, then reads it
 * or attaches an observer to it. No pointer is cached, so a replaced tree is picked up by the next
 * call.
 */
#include "param/units/unitsystem.h"

#include "param/core/counterholder.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/typednodebypath.h"
#include "param/units/unitsystemleaf.h"

namespace hmi {
namespace param {

UnitSystemLeaf *unitSystemLeaf()
{
    Param *root = ParamSys::rootNode();
    if (!root) {
        throw ParamException(QStringLiteral("The unit system cannot be read: the parameter tree has no root yet."));
    }
    Param *prefs = root->child(StandardNames::prefs());
    // dynamic_cast gives null both for a null child and for a node of another type, so one test
    // covers both.
    auto *preferences = dynamic_cast<CounterHolder *>(prefs);
    if (!preferences)
        throw ParamTypeException<CounterHolder>(root, StandardNames::prefs(), prefs);
    return preferences->unitSystem();
}

int unitSystemValue()
{
    ParamLocker locker;
    return unitSystemLeaf()->value();
}

bool isImperialDisplay()
{
    return unitSystemValue() == ImperialUnitSystem;
}

void watchUnitSystemParam(Param *node)
{
    ParamLocker locker;
    node->watch(unitSystemLeaf());
}

void watchUnitSystem(Param *node)
{
    // watchUnitSystemParam takes the lock again, so ParamLocker has to nest. Holding it here keeps
    // the root check and the registration together.
    ParamLocker locker;
    if (ParamSys::hasRoot()) {
        watchUnitSystemParam(node);
        return;
    }
    node->watch(typedNodeByPath<CounterHolder>(node, StandardNames::prefs())->unitSystem());
}

} // namespace param
} // namespace hmi
