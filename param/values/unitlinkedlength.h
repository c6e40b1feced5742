#pragma once

#include "param/values/computedleaf.h"         // the companion's base
#include "param/values/leafcompanion.h"        // the companion template
#include "param/values/realvalueleaves.h"      // base class
#include "param/values/unitsystemconversion.h" // the companion's conversion

// A length that editors see in mm or in by the unit system: its companion,
// a child named after it, shows the stored millimetres converted and passes
// edits back converted. What is stored never changes with the units.
class UnitLinkedLength : public hmi::param::ValueLeaf<hmi::param::RealKindO>
{
    HMI_PARAM_TYPE(UnitLinkedLength, hmi::param::ValueLeaf<hmi::param::RealKindO>)

public:
    using Companion = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindO>>,
                                                hmi::param::LengthUnitConversion>;

    // The unit system must be reachable: the tree's "prefs", or one of the
    // leaf's ancestors named so.
    UnitLinkedLength(hmi::param::Param *parent, const QString &name);
    ~UnitLinkedLength() override;

    Companion *companion() const { return static_cast<Companion *>(traits()); }
};
