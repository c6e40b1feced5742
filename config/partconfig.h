#pragma once

#include "param/catalogue/partsectionentries.h"

// The part section of a configuration: identification, material, velocities
// and geometry of the inspected part, then its list of welds.
class PartConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(PartConfig, hmi::param::Param)

public:
#define QUILLON_PART_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(PartConfig, Name, Parent, members)
    QUILLON_PART_SECTION_ENTRIES(QUILLON_PART_MEMBER)
#undef QUILLON_PART_MEMBER

    // The surface temperature the section starts with.
    static constexpr double initialTemperature = 20.0;

    PartConfig(hmi::param::Param *parent, const QString &name);
    ~PartConfig() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 5; }
};
