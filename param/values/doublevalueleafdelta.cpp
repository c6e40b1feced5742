/*
 * Builds the hertz leaf, with or without a companion, and supplies its creation by type name.
 */
#include "param/values/doublevalueleafdelta.h"

#include "param/values/doublevalueleafdeltacompanion.h"

namespace hmi {
namespace param {

DoubleValueLeafDelta::DoubleValueLeafDelta(Param *parent, const QString &name, const double &initial, bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        ParamLocker locker;
        setTraits(new DoubleValueLeafDeltaCompanion(this));
    }
}

template <>
Param *createParam<DoubleValueLeafDelta>(Param *parent, const QString &name)
{
    // The last argument must be given, since the constructor's default makes no companion.
    return new DoubleValueLeafDelta(parent, name, 0.0, true);
}

} // namespace param
} // namespace hmi
