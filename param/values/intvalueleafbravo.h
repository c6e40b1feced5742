#pragma once

#include "param/values/typedleaf.h" // base class

namespace hmi {
namespace param {

// A general-purpose unsigned leaf, 0 to 4294967295. Built with ownTraits it
// owns a companion that presents its value to editors (its traits).
class IntValueLeafBravo : public TypedLeaf<unsigned int, IntValueLeafBravo>
{
public:
    IntValueLeafBravo(Param *parent, const QString &name, const unsigned int &initial = 0, bool ownTraits = false);

    // Reads the leading unsigned number of the text; a text without one
    // (a negative number included) sets 0. Never refused.
    bool setValueText(const QString &text) override;

    // No values to choose from: editors take the limits.
    static const NamedValueList &allowedValues() { return emptyNamedValueList(); }
    using TypedLeaf::allowedValues;
};

} // namespace param
} // namespace hmi
