/*
 * Builds the microsecond leaf, optionally with a companion that setUnit then addresses by type.
 */
#include "param/values/doublevalueleafbravo.h"

#include "param/values/doublevalueleafbravocompanion.h"

namespace hmi {
namespace param {

DoubleValueLeafBravo::DoubleValueLeafBravo(Param *parent, const QString &name, const double &initial, bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        // The lock is held until the companion is installed, and not taken without one.
        ParamLocker locker;
        setTraits(new DoubleValueLeafBravoCompanion(this));
    }
}

bool DoubleValueLeafBravo::setUnit(const int &code)
{
    return setCompanionUnit<DoubleValueLeafBravoCompanion>(*this, code);
}

} // namespace param
} // namespace hmi
