#include "param/values/limitedvalueleaf.h"

#include <QtGlobal>

LimitedValueLeaf::LimitedValueLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *source,
                                   const QString &sourceName, const QString &ownLabel, int lowerDecimals,
                                   int upperDecimals, bool linked)
    : ComputedDoubleUpsilonSource(parent, name, source, sourceName, ownLabel, true, true, linked)
    , m_lowerDecimals(lowerDecimals)
    , m_upperDecimals(upperDecimals)
{
}

LimitedValueLeaf::~LimitedValueLeaf() = default;

int LimitedValueLeaf::decimals() const
{
    return qBound(m_lowerDecimals, ComputedDoubleUpsilonSource::decimals(), m_upperDecimals);
}
