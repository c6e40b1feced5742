#pragma once

#include "config/views/viewparams.h"

#include "param/catalogue/typedparamref.h" // base class

// A reference to a view structure of a file's view list: it designates only
// view structures and hands its target out as one.
class ViewReference : public hmi::param::TypedParamRef<ViewParams>
{
    HMI_PARAM_TYPE(ViewReference, hmi::param::TypedParamRef<ViewParams>)

public:
    using TypedParamRef::TypedParamRef;
    ~ViewReference() override;

    QString elementTypeName() const override { return typeName(); }
    // A node of another class among the container's children is refused by
    // name, whether or not unresolved names are allowed.
    int preValidate(QString *message) override;
};
