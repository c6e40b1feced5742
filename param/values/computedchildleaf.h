#pragma once

#include "param/values/computedleaf.h"      // base template
#include "param/values/intvalueleafbravo.h" // the value class it computes

// An unsigned computed leaf; subclasses compute the value. Built with
// ownTraits it owns a companion that presents the value to editors.
class ComputedChildLeaf : public hmi::param::ComputedLeaf<hmi::param::IntValueLeafBravo>
{
    HMI_PARAM_TYPE(ComputedChildLeaf, hmi::param::ComputedLeaf<hmi::param::IntValueLeafBravo>)

public:
    ComputedChildLeaf(hmi::param::Param *parent, const QString &name, bool ownTraits = false);
};
