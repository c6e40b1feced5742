#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

// The name of the automatically named data files: a stored empty name is
// read as the default name, so that recorded files always have one.
class DataFilenameParam : public Parameter::InspectionDataFilename
{
    HMI_PARAM_TYPE(DataFilenameParam, Parameter::InspectionDataFilename)

public:
    using InspectionDataFilename::InspectionDataFilename;

    void readXml(const QDomElement &element) override;
};
