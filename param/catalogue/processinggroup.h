#pragma once

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"

namespace Parameter {

#define QUILLON_PROCESSING_GROUP_ENTRIES(X) \
    X(ProcessingElementIndex, hmi::param::IntValueLeaf, QUILLON_LABEL("Element") QUILLON_SECOND_LABEL("Position in the list")) \
    X(ProcessingElementValue, DoubleSigmaParam, QUILLON_LABEL("Element value") QUILLON_SECOND_LABEL("Element value") QUILLON_DESCRIPTION("Value applied by this element") QUILLON_GROUP_LABEL("Processing") QUILLON_FLAGS(0x09) QUILLON_STEP(0.1))

QUILLON_PROCESSING_GROUP_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter

// An element of a scan's list of processing steps, made by type name by the
// list: its position in the list, then its value.
class ProcessingGroup : public hmi::param::Param
{
    HMI_PARAM_TYPE(ProcessingGroup, hmi::param::Param)

public:
    ProcessingGroup(hmi::param::Param *parent, const QString &name);
    ~ProcessingGroup() override;

    QString elementTypeName() const override { return typeName(); }

    Parameter::ProcessingElementIndex *elementIndex() const { return m_index; }
    Parameter::ProcessingElementValue *elementValue() const { return m_value; }

private:
    Parameter::ProcessingElementIndex *m_index;
    Parameter::ProcessingElementValue *m_value;
};
