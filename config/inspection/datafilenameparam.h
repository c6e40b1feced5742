#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

#include <functional>

// The name of the automatically named data files: a stored empty name is
// read as the default name, so that recorded files always have one. Its
// description shows the name the next file gets, which the document layer
// makes (it reads nodes of the whole file) and installs at start-up.
class DataFilenameParam : public Parameter::InspectionDataFilename
{
    HMI_PARAM_TYPE(DataFilenameParam, Parameter::InspectionDataFilename)

public:
    using InspectionDataFilename::InspectionDataFilename;

    using NextNameSource = std::function<QString(const DataFilenameParam *)>;
    static void setNextNameSource(NextNameSource source);

    void readXml(const QDomElement &element) override;
    QString descriptionText() const override;
};
