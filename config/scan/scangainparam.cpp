/*
 * Asks the adopted leaf's editor traits for the gain's upper limit under the parameter lock, and
 * keeps no copy of it.
 */
#include "config/scan/scangainparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

ScanConfig::ScanGainParam::ScanGainParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *adopted)
    : ScanGainValue(parent, name)
    , m_adopted(adopted)
{
}

ScanConfig::ScanGainParam::~ScanGainParam() = default;

double ScanConfig::ScanGainParam::maximum() const
{
    if (!m_adopted)
        return ScanGainValue::maximum();
    hmi::param::ParamLocker locker;
    // The editors' record: lower limit, upper limit, default, step, decimals.
    const auto traits = m_adopted->traits(false).value<hmi::param::Leaf::Traits>();
    // Index 1 is the upper limit, so a record with fewer than two entries gives the inherited
    // maximum.
    return traits.size() > 1 ? traits.at(1).toDouble() : ScanGainValue::maximum();
}
