#include "config/probe/probepulseleaves.h"

#include "config/configroot.h"
#include "config/probe/probeconfig.h"
#include "config/productprofilenode.h"
#include "config/scan/scandeviceproperties.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"

#include "param/enums/enumvaluename.h"
#include "support/hexception.h"

#include <algorithm>

namespace probepulse {

QString defaultPulseTypeKey(bool conventional)
{
    return conventional ? QStringLiteral("conventionalPulseType") : QStringLiteral("phasedArrayPulseType");
}

QString maximumPulseWidthKey(bool conventional)
{
    return QStringLiteral("%1MaxPulseWidth")
        .arg(conventional ? QStringLiteral("conventional") : QStringLiteral("phasedArray"));
}

} // namespace probepulse

namespace {

ProbeConfig *pulseProbeOf(const hmi::param::Param &member)
{
    return dynamic_cast<ProbeConfig *>(member.parentParam());
}

// The text the instrument's profile holds under the key; the fallback
// outside a configuration or where the profile says nothing.
QString pulseProfileText(hmi::param::Param *node, const QString &key, const QString &fallback)
{
    try {
        if (auto *configuration = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(node)))
            return configuration->productProfile()->settings().value(key, fallback).toString();
    } catch (const HException &) {
    }
    return fallback;
}

} // namespace

ProbePulseTypeLeaf::~ProbePulseTypeLeaf() = default;

TwoWayChoiceS ProbePulseTypeLeaf::defaultPulseType() const
{
    hmi::param::ParamLocker locker;
    ProbeConfig *probe = pulseProbeOf(*this);
    const QString first = hmi::param::enumValueName<TwoWayChoiceS>(ShortestWidthPulseType);
    const QString name =
        probe ? pulseProfileText(probe, probepulse::defaultPulseTypeKey(probe->conventionalFlag()), first) : first;
    for (int value = 0; value < valueCount; ++value) {
        if (hmi::param::enumValueName<TwoWayChoiceS>(value) == name)
            return TwoWayChoiceS(value);
    }
    return ShortestWidthPulseType;
}

ProbePulseWidthLeaf::ProbePulseWidthLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *frequency,
                                         ProbePulseTypeLeaf *pulseType)
    : DoubleValueLeafBravo(parent, name)
    , m_frequency(frequency)
    , m_pulseType(pulseType)
{
    hmi::param::ParamLocker locker;
    watch(frequency);
    watch(pulseType);
}

ProbePulseWidthLeaf::~ProbePulseWidthLeaf() = default;

double ProbePulseWidthLeaf::naturalWidth() const
{
    const double frequency = m_frequency->variantValue().toDouble();
    return frequency > 0.0 ? probepulse::kFrequencyFactor / frequency * probepulse::kWidthFactor : 0.0;
}

double ProbePulseWidthLeaf::defaultValue() const
{
    hmi::param::ParamLocker locker;
    if (m_pulseType->value() == ShortestWidthPulseType)
        return minimum();
    return std::min(naturalWidth(), maximum());
}

double ProbePulseWidthLeaf::maximum() const
{
    hmi::param::ParamLocker locker;
    double profileLimit = probepulse::kWidthLimit;
    if (ProbeConfig *probe = pulseProbeOf(*this)) {
        const QString key = probepulse::maximumPulseWidthKey(probe->conventionalFlag());
        const double stored = ScanDeviceProperties(probe).doubleValue(key, -1.0);
        if (stored >= 0.0)
            profileLimit = stored / probepulse::kProfileWidthFactor;
    }
    return std::min(profileLimit, naturalWidth() * probepulse::kMaximumWidthFactor);
}

bool ProbePulseWidthLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    return m_pulseType->value() == SetWidthPulseType && DoubleValueLeafBravo::isEnabled(askingChild);
}

void ProbePulseWidthLeaf::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_frequency || source == m_pulseType)
        setValue(defaultValue());
    notifyChanged();
}
