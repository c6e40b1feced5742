#pragma once

#include "config/inspection/hardwareprofileref.h" // held by pointer in the template
#include "config/inspection/pulservoltagerules.h"

#include "param/catalogue/inspectionsettingsentries.h" // the rows
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/typepath.h"
#include "param/values/owningfile.h"

#include <QPointer>

// The pulser voltage of the phased-array or of the conventional channels:
// a set voltage is snapped to the hardware profile's step, bounded by the
// profile's minimum and by its voltage table's maximum for the probes'
// pulse width and the device feature selections, and shown with the
// decimals the step needs. Enabled while the configuration mode drives the
// member's channels. Row is the member's catalogue class.
template <typename Row>
class PulserVoltageParam : public Row
{
    HMI_PARAM_TYPE(PulserVoltageParam, Row)

public:
    PulserVoltageParam(hmi::param::Param *parent, const QString &name, bool phasedArray, HardwareProfileRef *profile,
                       hmi::param::Leaf *pulseWidth, hmi::param::Param *selections,
                       hmi::param::Param *configurationMode)
        : Row(parent, name)
        , m_phasedArray(phasedArray)
        , m_profile(profile)
        , m_pulseWidth(pulseWidth)
        , m_selections(selections)
    {
        hmi::param::ParamLocker locker;
        hmi::param::Param::watchPaths(profile, this, pulservoltage::watchedPaths(phasedArray));
        this->watch(pulseWidth);
        this->watch(selections);
        if (configurationMode)
            this->watch(configurationMode);
    }

    ~PulserVoltageParam() override
    {
        hmi::param::ParamLocker locker;
        if (m_profile)
            hmi::param::unregisterPathWatch(m_profile, this);
    }

    bool isPhasedArray() const { return m_phasedArray; }

    // Snapped to the step; the file is told of a voltage that changes.
    bool setValue(const double &voltage) override
    {
        hmi::param::ParamLocker locker;
        const double result = pulservoltage::snapped(voltage, limits().step);
        if (result != this->value())
            hmi::param::markOwningFileModified(this);
        return Row::setValue(result);
    }

    double minimum() const override
    {
        hmi::param::ParamLocker locker;
        const pulservoltage::Limits l = limits();
        return l.fromProfile ? l.minimum : Row::minimum();
    }

    double maximum() const override
    {
        hmi::param::ParamLocker locker;
        const pulservoltage::Limits l = limits();
        return l.fromProfile ? l.maximum : Row::maximum();
    }

    int decimals() const override
    {
        hmi::param::ParamLocker locker;
        return pulservoltage::decimalsFor(limits().step);
    }

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override
    {
        hmi::param::ParamLocker locker;
        return pulservoltage::isEnabledByMode(this, m_phasedArray) && Row::isEnabled(askingChild);
    }

    void watchedParamChanged(hmi::param::Param *) override { this->notifyChanged(); }

private:
    pulservoltage::Limits limits() const
    {
        return pulservoltage::limitsOf(m_profile, m_phasedArray, m_pulseWidth, m_selections);
    }

    bool m_phasedArray;
    QPointer<HardwareProfileRef> m_profile;
    QPointer<hmi::param::Leaf> m_pulseWidth;
    QPointer<hmi::param::Param> m_selections;
};
