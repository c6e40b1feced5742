#pragma once

// The list classes of the configuration sections: each adds its own type
// name and type path to the list it builds on, so that stored lists read
// back as the right class.

#include "param/catalogue/catalogueclass.h" // the thin classes
#include "param/core/paramlist.h"

QUILLON_THIN_PARAM(TypedListBeta, hmi::param::ParamList)
QUILLON_THIN_PARAM(TypedListBetaChild, TypedListBeta)
QUILLON_THIN_PARAM(TypedListGamma, hmi::param::ParamList)
QUILLON_THIN_PARAM(TypedListEta, hmi::param::ParamList)
QUILLON_THIN_PARAM(TypedListTheta, hmi::param::ParamList)
QUILLON_THIN_PARAM(TemplateParamChildSigma, hmi::param::ParamList)

// A list whose stored element may carry another tag than the list: it is
// read as if tagged with the name of the list's first child, the element
// the list is written as (the part section's weld list).
class FirstChildTaggedList : public hmi::param::ParamList
{
    HMI_PARAM_TYPE(FirstChildTaggedList, hmi::param::ParamList)

public:
    using ParamList::ParamList;
    ~FirstChildTaggedList() override;

    // The given element stays as it is: a deep copy is re-tagged and read.
    void readXml(const QDomElement &element) override;
};
