#pragma once

#include "param/catalogue/view3doptionentries.h" // the switch's row

class LayerProperties;

// The switch that binds a layer's points to the data of its scan: switching
// it places every point again at its data coordinates, and leaves the
// layer's moved mark as it was.
class LayerFlagParam : public Parameter::EntryC039
{
    HMI_PARAM_TYPE(LayerFlagParam, Parameter::EntryC039)

public:
    LayerFlagParam(LayerProperties *layer, const QString &name);
    ~LayerFlagParam() override;

    // False, placing nothing, for an equal value or a switch that another
    // transaction holds. A point that cannot be placed is logged.
    bool setValue(const bool &value) override;

private:
    LayerProperties *m_layer;
};
