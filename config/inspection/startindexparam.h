#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // base class
#include "param/core/typepath.h"

// The number of the first automatically named data file. It is available
// only while the section's increment ("incrementType") is the running
// index, the one increment that counts from it.
class StartIndexParam : public Parameter::InspectionStartIndex
{
    HMI_PARAM_TYPE(StartIndexParam, Parameter::InspectionStartIndex)

public:
    // The section member whose value decides.
    static const QString &incrementKey();

    using InspectionStartIndex::InspectionStartIndex;
    ~StartIndexParam() override;

    // Throws HException code 3 for a node without a section.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
};
