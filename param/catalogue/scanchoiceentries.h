#pragma once

// The choice classes between the enumeration leaves and the choice members
// of the scan's sub-groups, one row each: X(Name, Parent, members).

#include "param/catalogue/catalogueclass.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

using DetectionChoiceParent = hmi::param::LeafParam<ThreeWayChoiceB>;
using SweepChoiceParent = hmi::param::LeafParam<TwoWayChoiceJ>;
using WindowChoiceParent = hmi::param::EnumParam<ThreeWayChoiceF>;

namespace Parameter {

#define QUILLON_SCAN_CHOICE_ENTRIES(X)                                                                                 \
    X(DetectionChoice, DetectionChoiceParent, )                                                                        \
    X(SweepChoice, SweepChoiceParent, )                                                                                \
    X(WindowChoiceBase, WindowChoiceParent, )                                                                          \
    X(WindowChoice, WindowChoiceBase, )

QUILLON_SCAN_CHOICE_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter
