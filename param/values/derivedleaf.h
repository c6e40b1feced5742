#pragma once

#include "param/values/computedleafparam.h"    // base template
#include "param/values/doubleleafphi.h"        // the decibel instance
#include "param/values/doublevalueleafdelta.h" // the level instance
#include "param/values/leafcompanion.h"        // the length's display holder
#include "param/values/realvalueleaves.h"      // the length and plain instances
#include "param/values/stringleaf.h"           // the text instance
#include "param/values/unitsystemconversion.h" // the holder shows the chosen units

#include <QString>

namespace hmi {
namespace param {

// The readings a source publishes under names of their own in a list of
// its file, as linked leaves: a text, a level in decibels, a level in
// percent (the gate's own level), and a plain number (the base cursor's
// readings of its found point).
#define QUILLON_DERIVED_LEAF(Class, Kind)                                                                              \
    class Class : public ComputedLeafParam<Kind>                                                                       \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Class, ComputedLeafParam<Kind>)                                                                 \
                                                                                                                       \
    public:                                                                                                            \
        using ComputedLeafParam<Kind>::ComputedLeafParam;                                                              \
        ~Class() override;                                                                                             \
    };

QUILLON_DERIVED_LEAF(DerivedStringLeaf, StringLeaf)
QUILLON_DERIVED_LEAF(DerivedPhiLeaf, DoubleLeafPhi)
QUILLON_DERIVED_LEAF(ComputedLeafDeltaSource, DoubleValueLeafDelta)
QUILLON_DERIVED_LEAF(DerivedReadingLeaf, double)

#undef QUILLON_DERIVED_LEAF

// A published length. Built with a display holder, it is shown through it
// in the units of the unit system (mm or in), while its own value stays in
// millimetres; the unit system must then be reachable (the tree's "prefs").
class DerivedDoubleLeaf : public ComputedLeafParam<ValueLeaf<RealKindO>>
{
    HMI_PARAM_TYPE(DerivedDoubleLeaf, ComputedLeafParam<ValueLeaf<RealKindO>>)

public:
    using Holder = LeafCompanion<ComputedLeaf<ValueLeaf<RealKindO>>, LengthUnitConversion>;

    DerivedDoubleLeaf(Param *parent, const QString &name, Param *source, const QString &ownLabel, bool readOnly,
                      bool removeWithSource, bool withHolder = false);
    ~DerivedDoubleLeaf() override;

    // Null when built without one.
    Holder *holder() const;
};

} // namespace param
} // namespace hmi
