#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the row
#include "param/core/typepath.h"

#include <functional>

// The name of the automatically named data files: a stored empty name is
// read as the default name, so that recorded files always have one. Its
// description shows the name the next file gets, which the document layer
// makes (it reads nodes of the whole file) and installs at start-up. The
// name is a pattern whose keywords name the texts it takes; it offers them
// as choices, first the keyword that stands for the open file's own name,
// and any other text is taken as well.
class DataFilenameParam : public Parameter::InspectionDataFilename
{
    HMI_PARAM_TYPE(DataFilenameParam, Parameter::InspectionDataFilename)

public:
    using InspectionDataFilename::InspectionDataFilename;

    using NextNameSource = std::function<QString(const DataFilenameParam *)>;
    static void setNextNameSource(NextNameSource source);

    // The pattern that stands for the open file's own name, compared whole.
    static const QString &wholeFileNameKeyword();
    // The keywords, the file's own name first, as (label, keyword) pairs.
    static const hmi::param::NamedValueList &namingChoices();

    void readXml(const QDomElement &element) override;
    QString descriptionText() const override;
    // The choices whatever the filter: a pattern is not limited to them.
    hmi::param::NamedValueList allowedValues(bool filter) const override;
    // The translated label of the choice that the name is; empty when it is
    // none of them.
    QString choiceLabel() const;
    // The choice's label, else the name as it stands.
    QString displayText() const override;
};
