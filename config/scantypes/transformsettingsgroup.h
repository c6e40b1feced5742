#pragma once

#include "config/extendedscan/extendedscanconfig.h" // base class

namespace hmi {
namespace param {
struct IntKindA;
template <typename Kind>
class ValueLeaf;
} // namespace param
} // namespace hmi

// The extended scan structure with one setting of the transform that the
// reconstruction applies: an integer member after the extended ones, which
// the scan record carries and the beam count follows.
class TransformSettingsGroup : public ExtendedScanConfig
{
public:
    using TransformLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

    explicit TransformSettingsGroup(KindTaggedNode *element);
    ~TransformSettingsGroup() override;

    TransformLeaf *secondaryBaseMember() const { return m_secondaryBaseMember; }

private:
    TransformLeaf *m_secondaryBaseMember;
};
