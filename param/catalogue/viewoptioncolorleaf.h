#pragma once

// The text option of a view that names a colour: the line colours of a 2D
// view's curves. It offers "None" and then the colour names that Qt knows;
// any other text stays acceptable, as with every text option.

#include "param/catalogue/viewentryparents.h" // the text option it builds on

namespace hmi {
namespace param {

class ViewOptionColorLeaf : public ViewOptionLeaf<TextKind>
{
    HMI_PARAM_TYPE(ViewOptionColorLeaf, ViewOptionLeaf<TextKind>)

public:
    using ViewOptionLeaf<TextKind>::ViewOptionLeaf;
    ~ViewOptionColorLeaf() override;

    // The text of the first choice, which draws no line.
    static QString noColourText();
    // "None", then each colour name, label and value alike; built once.
    NamedValueList allowedValues(bool filter) const override;
};

} // namespace param
} // namespace hmi
