#pragma once

#include "param/enums/enumleafinstances.h"     // the pulse type's enumeration
#include "param/enums/pulsetype.h"             // the pulse types
#include "param/enums/thinenumleaves.h"        // the pulse type's leaf class
#include "param/values/doublevalueleafbravo.h" // base class
#include "param/values/typedleaf.h"

class ProbeConfig;

// The pulse settings of a probe and what limits them. The instrument's
// profile gives the default pulse type and the longest pulse of each
// channel kind; the probe's frequency gives the pulse's natural width.
namespace probepulse {

// A period in µs is this factor over the frequency in Hz; the probe record
// carries the frequency divided by it (MHz).
constexpr double kFrequencyFactor = 1.0e6;
// The default pulse lasts half a period, the longest two periods.
constexpr double kWidthFactor = 0.5;
constexpr double kMaximumWidthFactor = 4.0;
// The instrument gives its longest pulse in ns.
constexpr double kProfileWidthFactor = 1000.0;
// The longest pulse where the instrument's profile says nothing, in µs.
constexpr double kWidthLimit = 100.0;

// The profile's keys for the probe's channel kind.
QString defaultPulseTypeKey(bool conventional);
QString maximumPulseWidthKey(bool conventional);

} // namespace probepulse

// The pulse type: its default is the one the instrument's profile names for
// the probe's channel kind, the first type where it names none.
class ProbePulseTypeLeaf : public hmi::param::LeafParam<TwoWayChoiceS>
{
    HMI_PARAM_TYPE(ProbePulseTypeLeaf, hmi::param::LeafParam<TwoWayChoiceS>)

public:
    using LeafParam::LeafParam;
    ~ProbePulseTypeLeaf() override;

    TwoWayChoiceS defaultValue() const override { return defaultPulseType(); }
    TwoWayChoiceS defaultPulseType() const;
};

// The pulse width in µs: half a period of the probe's frequency, at most
// the instrument's longest pulse and a whole period; the shortest for the
// first pulse type, under which it is disabled. A new frequency or pulse
// type sets the default again.
class ProbePulseWidthLeaf : public hmi::param::DoubleValueLeafBravo
{
    HMI_PARAM_TYPE(ProbePulseWidthLeaf, hmi::param::DoubleValueLeafBravo)

public:
    ProbePulseWidthLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *frequency,
                        ProbePulseTypeLeaf *pulseType);
    ~ProbePulseWidthLeaf() override;

    double defaultValue() const override;
    double maximum() const override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    // Half a period of the frequency; 0 without a frequency.
    double naturalWidth() const;

    hmi::param::Leaf *m_frequency;
    ProbePulseTypeLeaf *m_pulseType;
};
