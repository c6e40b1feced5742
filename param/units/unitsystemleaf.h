#pragma once

#include "param/enums/enumleafinstances.h" // base class, made by its table

namespace hmi {
namespace param {

// The preference "unitSystem": 0 shows values in their stored (metric)
// units, 1 in imperial ones.
class UnitSystemLeaf : public EnumLeaf<TwoWayChoiceY>
{
    Q_OBJECT
    HMI_PARAM_TYPE(UnitSystemLeaf, EnumLeaf<TwoWayChoiceY>)

public:
    using EnumLeaf::EnumLeaf;
};

} // namespace param
} // namespace hmi
