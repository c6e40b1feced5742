/*
 * Builds the percent level leaf and forwards unit choices to its companion, if it has one.
 */
#include "param/values/doubleleafsigma.h"

#include "param/values/doubleleafsigmacompanion.h"

DoubleLeafSigma::DoubleLeafSigma(hmi::param::Param *parent, const QString &name, const double &initial, bool ownTraits)
    : TypedLeaf(parent, name, initial)
{
    if (ownTraits) {
        hmi::param::ParamLocker locker;
        // The base is already built here, so the companion can take this leaf.
        setTraits(new DoubleLeafSigmaCompanion(this));
    }
}

bool DoubleLeafSigma::setUnit(const int &code)
{
    return hmi::param::setCompanionUnit<DoubleLeafSigmaCompanion>(*this, code);
}
