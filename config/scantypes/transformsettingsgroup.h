#pragma once

#include "config/scantypes/boundedcountscanconfig.h" // base class

namespace hmi {
namespace param {
struct IntKindA;
template <typename Kind>
class ValueLeaf;
} // namespace param
} // namespace hmi

// The extended scan structure with a bounded count and one setting of the
// transform that the reconstruction applies: an integer member after the
// others, which the scan record carries and the beam count follows.
class TransformSettingsGroup : public BoundedCountScanConfig
{
public:
    using TransformLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

    explicit TransformSettingsGroup(KindTaggedNode *element);
    ~TransformSettingsGroup() override;

    TransformLeaf *secondaryBaseMember() const { return m_secondaryBaseMember; }

private:
    TransformLeaf *m_secondaryBaseMember;
};
