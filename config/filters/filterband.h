#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h"   // members
#include "param/values/realvalueleaves.h" // members

// One filter of a filter group of the acquisition hardware: its pass band
// in hertz and the three flags that decide whether it may be chosen for a
// probe's frequency. Construct under the global lock.
class FilterBand : public hmi::param::Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(FilterBand, hmi::param::Param)

public:
    FilterBand(hmi::param::Param *parent, const QString &name);
    ~FilterBand() override;

    QString elementTypeName() const override { return typeName(); }

    hmi::param::ValueLeaf<hmi::param::RealKindN> &lowFrequency() { return m_lowFrequency; }
    hmi::param::ValueLeaf<hmi::param::RealKindN> &highFrequency() { return m_highFrequency; }
    hmi::param::ValueLeaf<hmi::param::RealKindN> &centreFrequency() { return m_centreFrequency; }
    // Whether the hardware applies the band as given.
    hmi::param::BoolValueLeaf &enabled() { return m_enabled; }
    // Whether the filter may be offered as the nearest band.
    hmi::param::BoolValueLeaf &selectable() { return m_selectable; }
    // A filter kept out of the nearest-band search.
    hmi::param::BoolValueLeaf &excluded() { return m_excluded; }

private:
    hmi::param::ValueLeaf<hmi::param::RealKindN> m_lowFrequency;
    hmi::param::ValueLeaf<hmi::param::RealKindN> m_highFrequency;
    hmi::param::ValueLeaf<hmi::param::RealKindN> m_centreFrequency;
    hmi::param::BoolValueLeaf m_enabled;
    hmi::param::BoolValueLeaf m_selectable;
    hmi::param::BoolValueLeaf m_excluded;
};
