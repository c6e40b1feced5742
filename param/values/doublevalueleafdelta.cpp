#include "param/values/doublevalueleafdelta.h"

#include "param/values/doublevalueleafdeltacompanion.h"

namespace hmi {
namespace param {

DoubleValueLeafDelta::DoubleValueLeafDelta(Param *parent, const QString &name, const double &initial,
                                           bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        ParamLocker locker;
        setTraits(new DoubleValueLeafDeltaCompanion(this));
    }
}

} // namespace param
} // namespace hmi
