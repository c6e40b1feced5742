#pragma once

#include "param/values/doublevalueleafbravo.h" // members
#include "param/values/intvalueleaf.h"         // members

namespace hmi {
namespace param {

// Sample counts of an acquisition channel and the time offsets that go
// with them. The scaled values turn counts into microseconds at a sampling
// rate in hertz. Every read takes the lock.
class HardwareCounterGroup : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(HardwareCounterGroup, Param)

public:
    // Microseconds per second: counts over a rate in hertz give microseconds.
    static constexpr double scale = 1e6;

    HardwareCounterGroup(Param *parent, const QString &name);
    ~HardwareCounterGroup() override;

    // The leaf members in member order.
    QList<Leaf *> leaves();

    // The start and the latency counts add as 32-bit unsigned numbers.
    double scaledStart(double rate) const;
    double scaledSecondCount(double rate) const;
    double scaledThirdCount(double rate) const;
    double optionalValue(bool wanted) const;

    IntValueLeaf &startCount() { return m_startCount; }
    IntValueLeaf &minimumSamples() { return m_minimumSamples; }
    IntValueLeaf &maximumSamples() { return m_maximumSamples; }
    DoubleValueLeafBravo &offset() { return m_offset; }
    IntValueLeaf &latencyCount() { return m_latencyCount; }
    DoubleValueLeafBravo &averagingDelay() { return m_averagingDelay; }
    DoubleValueLeafBravo &triggerJitter() { return m_triggerJitter; }

private:
    IntValueLeaf m_startCount;
    IntValueLeaf m_minimumSamples;
    IntValueLeaf m_maximumSamples;
    DoubleValueLeafBravo m_offset;
    IntValueLeaf m_latencyCount;
    DoubleValueLeafBravo m_averagingDelay;
    DoubleValueLeafBravo m_triggerJitter;
};

} // namespace param
} // namespace hmi
