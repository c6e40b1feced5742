#pragma once

// The members of a scan's DAC group, one row each: X(Name, Parent, members).
// The group's header declares them inside its class, its source defines
// them; the group builds them in the order of its own constructor.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"

namespace dacgroup {
// A new group draws two sub-curves; there are never more than the three
// tolerance entries.
constexpr int kDefaultSubCurveCount = 2;
constexpr int kMaximumSubCurveCount = 3;
} // namespace dacgroup

using DacUnitChoiceParent = hmi::param::EnumLeaf<TwoWayChoiceI>;

#define QUILLON_DAC_GROUP_ENTRIES(X)                                                                                   \
    X(MainFlag, FlagLeaf,                                                                                              \
      QUILLON_LABEL("DAC") QUILLON_SECOND_LABEL("Distance-amplitude correction") QUILLON_DESCRIPTION(                  \
          "Corrects the amplitude of an echo by its distance") QUILLON_GROUP_LABEL("DAC")                              \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditableWithAcquisitionData))    \
    X(Split, FlagLeaf,                                                                                                 \
      QUILLON_LABEL("Split curves") QUILLON_SECOND_LABEL("Split the DAC curve")                                        \
          QUILLON_DESCRIPTION("Draws the DAC as separate sub-curves") QUILLON_FLAGS(EditableInModeOne))                \
    X(Linear, FlagLeaf,                                                                                                \
      QUILLON_LABEL("Linear") QUILLON_SECOND_LABEL("Linear DAC")                                                       \
          QUILLON_DESCRIPTION("Joins the points of the DAC by straight lines") QUILLON_FLAGS(EditableInModeOne))       \
    X(AutoRefresh, FlagLeaf,                                                                                           \
      QUILLON_LABEL("Auto refresh") QUILLON_SECOND_LABEL("Refresh the DAC")                                            \
          QUILLON_DESCRIPTION("Draws the DAC anew after every change of its points") QUILLON_FLAGS(EditableInModeOne)) \
    X(ReferenceGain, DoublePhiParam,                                                                                   \
      QUILLON_LABELS("DAC reference gain") QUILLON_DEFAULT(0.0) QUILLON_FLAGS(EditableInModeOne))                      \
    X(SubCurveCount, hmi::param::ValueLeaf<hmi::param::IntKindA>,                                                      \
      QUILLON_LABELS("Sub-curves") QUILLON_DESCRIPTION("Number of sub-curves drawn beside the DAC")                    \
          QUILLON_GROUP_LABEL("DAC") QUILLON_DEFAULT(dacgroup::kDefaultSubCurveCount) QUILLON_FLAGS(EditableInModeOne) \
              QUILLON_MAXIMUM(dacgroup::kMaximumSubCurveCount) QUILLON_MINIMUM(0))                                     \
    X(Units, DacUnitChoiceParent,                                                                                      \
      QUILLON_LABEL("Tolerance unit") QUILLON_SECOND_LABEL("Unit of the tolerances")                                   \
          QUILLON_DESCRIPTION("Whether the tolerances are in decibels or in percent") QUILLON_GROUP_LABEL("DAC")       \
              QUILLON_FLAGS(EditableInModeOne))                                                                        \
    X(ReferenceCorrection, FlagLeaf,                                                                                   \
      QUILLON_LABEL("Reference correction") QUILLON_SECOND_LABEL("Correct by the reference")                           \
          QUILLON_DESCRIPTION("Corrects the DAC by the reference gain") QUILLON_FLAGS(EditableInModeOne))
