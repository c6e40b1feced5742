#include "param/devices/hardwarecountergroup.h"

namespace hmi {
namespace param {

HardwareCounterGroup::HardwareCounterGroup(Param *parent, const QString &name)
    : Param(parent, name)
    , m_startCount(this, QStringLiteral("startDelayCount"))
    , m_minimumSamples(this, QStringLiteral("minimumSampleCountPerAscan"))
    , m_maximumSamples(this, QStringLiteral("maximumSamplesPerAscan"))
    , m_offset(this, QStringLiteral("pulserToDigitizerOffset"), 0.0, true)
    , m_latencyCount(this, QStringLiteral("pipelineLatencySampleCnt"))
    , m_averagingDelay(this, QStringLiteral("averagingDelay"), 0.0, true)
    , m_triggerJitter(this, QStringLiteral("triggerJitterUsec"), 0.0, true)
{
}

HardwareCounterGroup::~HardwareCounterGroup() = default;

QList<Leaf *> HardwareCounterGroup::leaves()
{
    return {&m_startCount,   &m_minimumSamples, &m_maximumSamples, &m_offset,
            &m_latencyCount, &m_averagingDelay, &m_triggerJitter};
}

double HardwareCounterGroup::scaledStart(double rate) const
{
    const quint32 count = quint32(m_startCount.value()) + quint32(m_latencyCount.value());
    return count / rate * scale + m_offset.value();
}

double HardwareCounterGroup::scaledSecondCount(double rate) const
{
    return quint32(m_minimumSamples.value()) / rate * scale;
}

double HardwareCounterGroup::scaledThirdCount(double rate) const
{
    return quint32(m_maximumSamples.value()) / rate * scale;
}

double HardwareCounterGroup::optionalValue(bool wanted) const
{
    return wanted ? m_averagingDelay.value() : 0.0;
}

} // namespace param
} // namespace hmi
