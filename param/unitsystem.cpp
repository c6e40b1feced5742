/*
 * Gives access to the unit system preference held by the PreferencesNode under the root. Reading
 * and watching share unitSystemLeaf, which looks the node up afresh and throws when it cannot be
 * had.
 */
#include "unitsystem.h"

#include "paramexception.h"
#include "paramlocker.h"
#include "paramsys.h"
#include "preferencesnode.h"
#include "standardnames.h"
#include "typednodebypath.h"
#include "unitsystemleaf.h"

namespace hmi {
namespace param {

UnitSystemLeaf *unitSystemLeaf()
{
    Param *root = ParamSys::rootNode();
    if (!root) {
        throw ParamException(QStringLiteral(
            "The unit system cannot be read: the parameter tree has no root yet."));
    }
    Param *prefs = root->child(StandardNames::prefs());
    auto *preferences = dynamic_cast<PreferencesNode *>(prefs);
    if (!preferences)
        throw ParamTypeException<PreferencesNode>(root, StandardNames::prefs(), prefs);
    return preferences->unitSystem();
}

int unitSystemValue()
{
    // The lock spans both the lookup and the read, so the leaf cannot be exchanged between the two
    // by another holder of the lock.
    ParamLocker locker;
    return unitSystemLeaf()->value();
}

bool isImperialDisplay()
{
    return unitSystemValue() == Imperial;
}

void watchUnitSystemParam(Param *node)
{
    ParamLocker locker;
    node->watch(unitSystemLeaf());
}

void watchUnitSystem(Param *node)
{
    ParamLocker locker;
    // Without a root unitSystemLeaf would throw, so a node built earlier searches from its own
    // position instead.
    if (ParamSys::hasRoot()) {
        watchUnitSystemParam(node);
        return;
    }
    node->watch(typedNodeByPath<PreferencesNode>(node, StandardNames::prefs())->unitSystem());
}

} // namespace param
} // namespace hmi
