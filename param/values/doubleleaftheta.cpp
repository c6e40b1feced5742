/*
 * Builds the byte leaf; only with ownTraits does it take the lock and install a companion over
 * itself.
 */
#include "param/values/doubleleaftheta.h"

#include "param/values/doubleleafthetacompanion.h"

DoubleLeafTheta::DoubleLeafTheta(hmi::param::Param *parent, const QString &name, const double &initial, bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        hmi::param::ParamLocker locker;
        setTraits(new DoubleLeafThetaCompanion(this));
    }
}
