/*
 * Builds the velocity leaf with an optional companion, to which setUnit passes the unit code.
 */
#include "param/values/doubleleafiota.h"

#include "param/values/doubleleafiotacompanion.h"

DoubleLeafIota::DoubleLeafIota(hmi::param::Param *parent, const QString &name, const double &initial, bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        hmi::param::ParamLocker locker;
        setTraits(new DoubleLeafIotaCompanion(this));
    }
}

bool DoubleLeafIota::setUnit(const int &code)
{
    // The type named here must match the one the constructor installs.
    return hmi::param::setCompanionUnit<DoubleLeafIotaCompanion>(*this, code);
}
