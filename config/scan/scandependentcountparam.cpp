/*
 * Derives a scan's sample count from its sibling settings and bounds it by the instrument's limit.
 * recompute() reads the settings by name from the scan element and stores either the manual count
 * or the result of scanformulas::sampleCount. maximum() is worked out separately on each call, and
 * recompute() does not itself clamp to it. The constructor's watch ties the parameter to the
 * device properties.
 */
#include "config/scan/scandependentcountparam.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"
#include "config/scan/scanformulas.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

#include <limits>

ScanDependentCountParam::ScanDependentCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                                 bool limitedByDevice)
    : ComputedCountLeaf(parent, name)
    , m_scan(scan)
    , m_limitedByDevice(limitedByDevice)
{
    // The maximum follows the instrument's sample limits.
    if (hmi::param::Param *properties = scan ? scan->deviceProperties() : nullptr) {
        hmi::param::ParamLocker locker;
        watch(properties);
    }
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

bool ScanDependentCountParam::recompute()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *element = m_scan->element();
    auto member = [element](const char *name) {
        // The cast is unchecked and the result is used directly, so each name passed here must be
        // that of a Leaf child of the element.
        return static_cast<hmi::param::Leaf *>(element->child(QString::fromLatin1(name)));
    };
    auto number = [member](const char *name) { return member(name)->variantValue().toDouble(); };
    const int manual = member("manualSampleCount")->integerValue();
    // Zero means that no manual count is set. A manual 500 is stored as 500 whatever the
    // sub-sampling factor, range or velocity.
    if (manual != 0) {
        setComputedValue(static_cast<unsigned int>(manual));
        return true;
    }
    const auto factor =
        m_limitedByDevice ? static_cast<unsigned int>(member("effectiveSubSamplingFactor")->integerValue()) : 1u;
    unsigned int count = 0;
    const bool counted =
        scanformulas::sampleCount(number("samplingRate"), factor, number("soundVelocity"), number("rangePath"), count);
    // Stored even when the calculation fails, so that an earlier count does not outlive the
    // settings it came from.
    setComputedValue(count);
    return counted;
}

unsigned int ScanDependentCountParam::maximum() const
{
    if (!m_limitedByDevice)
        return std::numeric_limits<unsigned int>::max();
    hmi::param::ParamLocker locker;
    const ScanDeviceProperties properties(m_scan->element());
    // An undetermined kind answers false here and so takes the multi-element limit; either key
    // falls back to 8192 when the profile lacks it.
    return m_scan->isPlainOrTofdScan() ? properties.unsignedValue(QStringLiteral("sampleLimitSingleElement"), limit)
                                       : properties.unsignedValue(QStringLiteral("sampleLimitMultiElement"), limit);
}
