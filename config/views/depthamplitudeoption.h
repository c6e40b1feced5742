#pragma once

// The choice of what the colours of a 2D view show, amplitude (0) or depth
// (1). A change picks the preferences' default palette of the new choice,
// unless the palette was set in the same transaction (a layout read, an
// undo, an editor that sets both) or the preferred palette is not loaded.

#include "param/catalogue/dataviewoptionentries.h" // the option's row

class DepthAmplitudeOption : public Parameter::DepthAmplitude
{
    HMI_PARAM_TYPE(DepthAmplitudeOption, Parameter::DepthAmplitude)

public:
    using DepthAmplitude::DepthAmplitude;
    ~DepthAmplitudeOption() override;

    // True when the choice changed.
    bool setValue(const TwoWayChoiceF &value) override;

private:
    void pickDefaultPalette(const TwoWayChoiceF &value);
};

// The palette of a 2D view, chosen among the palettes that the preferences
// offer as their default palette.
class PaletteOption : public Parameter::Palette
{
    HMI_PARAM_TYPE(PaletteOption, Parameter::Palette)

public:
    using Palette::Palette;
    ~PaletteOption() override;

    // Those of the preferences' default palette; none without preferences.
    hmi::param::NamedValueList allowedValues(bool filter) const override;
};
