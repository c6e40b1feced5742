#pragma once

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/processingelementvalue.h"

namespace Parameter {

#define QUILLON_PROCESSING_GROUP_ENTRIES(X)                                                                            \
    X(ProcessingElementIndex, hmi::param::IntValueLeaf,                                                                \
      QUILLON_LABEL("Element") QUILLON_SECOND_LABEL("Position in the list"))

QUILLON_PROCESSING_GROUP_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter

// An element of a scan's list of processing steps, made by type name by the
// list: its position in the list, then its value "tol".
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
