#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedTextLeaf

namespace Parameter {

class AutoSelectReference;

// The name of the item that its reference designates: the reference's own
// value, or, while the reference holds the automatic choice, the item whose
// range suits the frequency of the scan's transmitting probe. It is tried
// again at every read while it cannot be found, and is then empty.
class AutoSelectEffectiveName : public ComputedTextLeaf
{
    HMI_PARAM_TYPE(AutoSelectEffectiveName, ComputedTextLeaf)

public:
    explicit AutoSelectEffectiveName(AutoSelectReference *reference);
    ~AutoSelectEffectiveName() override;

    QString elementTypeName() const override { return typeName(); }
    // Only while the reference leaves the choice to it.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    // Without its value while the reference names an item itself.
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;

protected:
    bool recompute() override;

private:
    const AutoSelectReference &reference() const;
};

} // namespace Parameter
