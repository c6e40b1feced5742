#pragma once

#include "param/catalogue/view3doptionentries.h" // the switch's row

class LayerProperties;

// The switch by which a layer's points follow the position of its source
// view: switching it refreshes every point from the view, and leaves the
// layer's moved mark as it was.
class LayerFlagParamB : public Parameter::EntryC035
{
    HMI_PARAM_TYPE(LayerFlagParamB, Parameter::EntryC035)

public:
    LayerFlagParamB(LayerProperties *layer, const QString &name);
    ~LayerFlagParamB() override;

    // False, refreshing nothing, for an equal value or a switch that
    // another transaction holds.
    bool setValue(const bool &value) override;

private:
    LayerProperties *m_layer;
};
