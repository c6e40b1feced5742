/*
 * Works out both limits of the offset from the current gain at each call, so no stored limit can
 * go stale.
 */
#include "config/scan/gainoffsetparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/doubleleafphi.h"

#include <algorithm>

GainOffsetParam::GainOffsetParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *gain,
                                 DoubleLeafPhi *referenceGain)
    : PlainDoubleLeaf(parent, name)
    , m_gain(gain)
    , m_referenceGain(referenceGain)
{
}

GainOffsetParam::~GainOffsetParam() = default;

double GainOffsetParam::minimum() const
{
    hmi::param::ParamLocker locker;
    // A gain of 30 allows -30; a gain of 120 stops at -100.
    return std::max(kLowest, -m_gain->variantValue().toDouble());
}

double GainOffsetParam::maximum() const
{
    hmi::param::ParamLocker locker;
    // With a reference maximum of 110, a gain of 30 allows 80.
    return std::min(kHighest, m_referenceGain->maximum() - m_gain->variantValue().toDouble());
}
