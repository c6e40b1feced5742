#pragma once

#include "param/values/stringleaf.h" // base class

namespace hmi {
namespace param {

// A curve of a value list as text: "factor,exponent", two numbers. Any
// other text is refused by validation.
class HardwareValueText : public StringLeaf
{
    HMI_PARAM_TYPE(HardwareValueText, StringLeaf)

public:
    using StringLeaf::StringLeaf;

    QString elementTypeName() const override { return typeName(); }
    bool accept(const QString &text) const override;

    // The two numbers of the text; false, with both untouched, for a text
    // that does not hold two numbers.
    static bool parse(const QString &text, double &factor, double &exponent);
};

} // namespace param
} // namespace hmi
