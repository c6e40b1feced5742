/*
 * Gives each value class a subclass that adds nothing but the snapshot restriction and the version
 * number. All rows pass the same members argument, so the classes differ only in name and parent.
 * The list is expanded here for the declarations and in the source file for the definitions, which
 * keeps the two in step. To cover another value class, add an alias if its parent is a template,
 * and then a row.
 */
#pragma once

// The leaf classes that only the observation and debug snapshots carry, one
// row per value class they extend: X(Name, Parent, members). Their format
// version is 2.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/fullsnapshotonly.h"
#include "param/enums/enumleafinstances.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/inspectionchoices.h"
#include "param/values/intvalueleaf.h"
#include "param/values/intvalueleafbravo.h"
#include "param/values/partviewchoices.h"
#include "param/values/preferencechoices.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

using FullSnapshotFourWayChoiceMParent = hmi::param::EnumLeaf<FourWayChoiceM>;
using FullSnapshotIntKindAParent = hmi::param::ValueLeaf<hmi::param::IntKindA>;
using FullSnapshotRealKindKParent = hmi::param::ValueLeaf<hmi::param::RealKindK>;
using FullSnapshotRealKindNParent = hmi::param::ValueLeaf<hmi::param::RealKindN>;
using FullSnapshotRealKindOParent = hmi::param::ValueLeaf<hmi::param::RealKindO>;
using FullSnapshotRealKindPParent = hmi::param::ValueLeaf<hmi::param::RealKindP>;
using FullSnapshotRealKindSParent = hmi::param::ValueLeaf<hmi::param::RealKindS>;
using FullSnapshotViewKindParent = hmi::param::EnumLeaf<ThirtyFourWayChoice>;
using FullSnapshotTenWayChoiceParent = hmi::param::EnumLeaf<TenWayChoice>;
using FullSnapshotThreeWayChoiceMParent = hmi::param::EnumLeaf<ThreeWayChoiceM>;
using FullSnapshotTwoWayChoiceTParent = hmi::param::EnumLeaf<TwoWayChoiceT>;

// Two members joined into the single third argument of a row, hence no comma between them. Every
// row uses it, so raising the version here raises it for all seventeen classes at once; a class
// that needs its own version has to spell out its members in its row.
#define QUILLON_FULL_SNAPSHOT_ONLY QUILLON_WRITTEN_IN_FULL_SNAPSHOTS_ONLY QUILLON_VERSION(2)

namespace Parameter {

// Eleven rows take their parent from the aliases above, and the other six name a class that needs
// no template argument. Rows do not refer to each other, so their order matters to no other row. A
// new row goes before the last one, or the present last line needs a backslash, since the macro
// ends at the first line without one.
#define QUILLON_FULL_SNAPSHOT_ENTRIES(X)                                                                               \
    X(FullSnapshotFourWayChoiceM, FullSnapshotFourWayChoiceMParent, QUILLON_FULL_SNAPSHOT_ONLY)                        \
    X(FullSnapshotText, StringLeaf, QUILLON_FULL_SNAPSHOT_ONLY)                                                        \
    X(FullSnapshotFlag, hmi::param::BoolValueLeaf, QUILLON_FULL_SNAPSHOT_ONLY)                                         \
    X(FullSnapshotIntKindA, FullSnapshotIntKindAParent, QUILLON_FULL_SNAPSHOT_ONLY)                                    \
    X(FullSnapshotCount, hmi::param::IntValueLeaf, QUILLON_FULL_SNAPSHOT_ONLY)                                         \
    X(FullSnapshotRealKindK, FullSnapshotRealKindKParent, QUILLON_FULL_SNAPSHOT_ONLY)                                  \
    X(FullSnapshotCountBravo, hmi::param::IntValueLeafBravo, QUILLON_FULL_SNAPSHOT_ONLY)                               \
    X(FullSnapshotRealBravo, hmi::param::DoubleValueLeafBravo, QUILLON_FULL_SNAPSHOT_ONLY)                             \
    X(FullSnapshotRealKindN, FullSnapshotRealKindNParent, QUILLON_FULL_SNAPSHOT_ONLY)                                  \
    X(FullSnapshotRealKindO, FullSnapshotRealKindOParent, QUILLON_FULL_SNAPSHOT_ONLY)                                  \
    X(FullSnapshotRealKindP, FullSnapshotRealKindPParent, QUILLON_FULL_SNAPSHOT_ONLY)                                  \
    X(FullSnapshotRealKindS, FullSnapshotRealKindSParent, QUILLON_FULL_SNAPSHOT_ONLY)                                  \
    X(FullSnapshotRealCharlie, hmi::param::DoubleValueLeafCharlie, QUILLON_FULL_SNAPSHOT_ONLY)                         \
    X(FullSnapshotViewKind, FullSnapshotViewKindParent, QUILLON_FULL_SNAPSHOT_ONLY)                                    \
    X(FullSnapshotTenWayChoice, FullSnapshotTenWayChoiceParent, QUILLON_FULL_SNAPSHOT_ONLY)                            \
    X(FullSnapshotThreeWayChoiceM, FullSnapshotThreeWayChoiceMParent, QUILLON_FULL_SNAPSHOT_ONLY)                      \
    X(FullSnapshotTwoWayChoiceT, FullSnapshotTwoWayChoiceTParent, QUILLON_FULL_SNAPSHOT_ONLY)

// Each row becomes a class in Parameter here. The parents have to be complete types by this line,
// because a class cannot derive from one that is only declared, so their headers must stay
// included above.
QUILLON_FULL_SNAPSHOT_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter
