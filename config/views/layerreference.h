#pragma once

#include "param/catalogue/cursorentries.h" // the layer structure base
#include "param/catalogue/typedparamref.h" // base class

// A reference to a layer (a view's own layer or a cursor) of a file's layer
// list: it designates only layer property structures and hands its target
// out as one.
class LayerReference : public hmi::param::TypedParamRef<LayerPropertiesEntry>
{
    HMI_PARAM_TYPE(LayerReference, hmi::param::TypedParamRef<LayerPropertiesEntry>)

public:
    using TypedParamRef::TypedParamRef;
    ~LayerReference() override;

    QString elementTypeName() const override { return typeName(); }
    // A node of another class among the container's children is refused by
    // name, whether or not unresolved names are allowed.
    int preValidate(QString *message) override;
};
