/*
 * A sample count leaf tied to one scan: construction stores the scan pointer and the device-limit
 * flag without acting on either, and both display texts are translated by Qt at each call, so they
 * follow the installed language.
 */
#include "config/scandependentcountparam.h"

#include <QCoreApplication>

ScanDependentCountParam::ScanDependentCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                                 bool limitedByDevice)
    : ComputedCountLeaf(parent, name)
    , m_scan(scan)
    , m_limitedByDevice(limitedByDevice)
{
}

ScanDependentCountParam::~ScanDependentCountParam() = default;
FmcAlignedSampleCount::~FmcAlignedSampleCount() = default;

QString ScanDependentCountParam::displayName() const
{
    return QCoreApplication::translate("ScanDependentCountParam", "Samples");
}

QString ScanDependentCountParam::translatedSecondText() const
{
    return QCoreApplication::translate("ScanDependentCountParam", "Samples per beam");
}
