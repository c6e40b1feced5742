/*
 * Describes each class as a row of a list macro, and a second macro passed in as X decides what a
 * row becomes. This header expands the lists with QUILLON_CATALOGUE_CLASS and the source file
 * expands the same lists with QUILLON_CATALOGUE_CLASS_DEFINITION, so both sides stay in step and a
 * new class needs only a new row. A row names the class, its parent and the members that differ
 * from the parent. The constants and parent aliases above the lists feed the rows and must be
 * declared before the expansion at the end.
 */
#pragma once

// The member classes of the extended scan configuration and of the file's
// extra section, one row each: X(Name, Parent, members).

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/clampedcombination.h"
#include "param/catalogue/computedleafparamalt.h"
#include "param/catalogue/computedleafparamext.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

using ClampedLengthSum = ClampedCombination<ComputedLengthLeaf, Combination::Sum>;
using ClampedLengthDifference = ClampedCombination<ComputedLengthLeaf, Combination::Difference>;
using ClampedIndexSum = ClampedCombination<hmi::param::ComputedLeaf<int>, Combination::Sum>;
using ClampedIndexDifference = ClampedCombination<hmi::param::ComputedLeaf<int>, Combination::Difference>;
using FitChoiceParent = hmi::param::EnumParam<ThreeWayChoiceR>;
using RequestedCountParent = hmi::param::ComputedLeafParamAlt<ComputedCountLeaf>;
using ComputedFlagParam = hmi::param::ComputedLeafParamExt<FlagLeaf>;

// The limits that the computed values of the extended scan configuration
// clamp to, and the defaults they start with.
namespace extendedscanentries {
// Default of FitWindowEnd and also of both element rows, whose parents hold an int. Keep it a
// whole number, or give those rows a constant of their own.
constexpr double kFirstStart = 1.0;
// Default of FitWindowStart alone.
constexpr double kSecondStart = 2.0;
// Upper bound of both window rows, which pair it with a minimum of 0.0.
constexpr double kLengthLimit = 1000.0;
// Upper bound of both element rows, which pair it with a minimum of 0.
constexpr int kIndexLimit = 128;
// Has to lie between the floor and the limit below, as it is the default of the row they bound.
constexpr double kTolerance = 5.0;
constexpr double kToleranceLimit = 50.0;
// Serves FitTolerance both as minimum and as step, so a change moves both. From 0.5 in steps of
// 0.5, the default 5.0 is 9 steps up and the limit 50.0 is 99, so both lie on the grid.
constexpr double kToleranceFloor = 0.5;
} // namespace extendedscanentries

namespace Parameter {

// The preprocessor splits arguments at commas and does not see angle brackets, so a parent such as
// ClampedCombination with two template arguments must come in through an alias. The members form
// one argument: they follow each other with no comma between them. Each line but the last needs
// its backslash. FitMode and FitSource share parent and labels and differ in description and in
// the default that only FitMode sets. Flags of EditableInModeOne | EditorBinding make 0x09, which
// editAllowedByFlags accepts in modes 0 and 1, refuses in 2 and 3, and refuses in all four once
// the file holds acquisition data.
#define QUILLON_EXTENDED_SCAN_ENTRIES(X)                                                                               \
    X(FitWindowEnd, ClampedLengthSum,                                                                                  \
      QUILLON_DEFAULT(extendedscanentries::kFirstStart) QUILLON_MAXIMUM(extendedscanentries::kLengthLimit)             \
          QUILLON_MINIMUM(0.0))                                                                                        \
    X(FitWindowStart, ClampedLengthDifference,                                                                         \
      QUILLON_DEFAULT(extendedscanentries::kSecondStart) QUILLON_MAXIMUM(extendedscanentries::kLengthLimit)            \
          QUILLON_MINIMUM(0.0))                                                                                        \
    X(FitElementEnd, ClampedIndexSum,                                                                                  \
      QUILLON_DEFAULT(extendedscanentries::kFirstStart) QUILLON_MAXIMUM(extendedscanentries::kIndexLimit)              \
          QUILLON_MINIMUM(0))                                                                                          \
    X(FitElementStart, ClampedIndexDifference,                                                                         \
      QUILLON_DEFAULT(extendedscanentries::kFirstStart) QUILLON_MAXIMUM(extendedscanentries::kIndexLimit)              \
          QUILLON_MINIMUM(0))                                                                                          \
    X(FitMode, FitChoiceParent,                                                                                        \
      QUILLON_LABEL("Fit") QUILLON_SECOND_LABEL("Fitted line")                                                         \
          QUILLON_DESCRIPTION("How the line is fitted through the echoes") QUILLON_DEFAULT(1)                          \
              QUILLON_FLAGS(EditableInModeOne))                                                                        \
    X(FitSource, FitChoiceParent,                                                                                      \
      QUILLON_LABEL("Fit") QUILLON_SECOND_LABEL("Fitted line")                                                         \
          QUILLON_DESCRIPTION("Echoes the line is fitted through") QUILLON_FLAGS(EditableInModeOne))                   \
    X(FittedEchoCount, RequestedCountParent, QUILLON_FLAGS(EditableInModeOne | EditorBinding))                         \
    X(FitWindowLength, UIntKindBParamAlt, QUILLON_FLAGS(EditableInModeOne | EditorBinding))                            \
    X(FittedAngle, ComputedDoubleUpsilonParam, QUILLON_FLAGS(EditableInModeOne | EditorBinding))                       \
    X(FittedProbeValue, ComputedDoubleUpsilonParam, QUILLON_FLAGS(EditableInModeOne | EditorBinding))                  \
    X(FitTolerance, LinkableDoubleDeltaParam,                                                                          \
      QUILLON_LABEL("Tolerance") QUILLON_SECOND_LABEL("Fit tolerance")                                                 \
          QUILLON_DESCRIPTION("Largest distance of an echo from the fitted line") QUILLON_DECIMALS(2)                  \
              QUILLON_DEFAULT(extendedscanentries::kTolerance) QUILLON_FLAGS(EditableInModeOne | EditorBinding)        \
                  QUILLON_MAXIMUM(extendedscanentries::kToleranceLimit)                                                \
                      QUILLON_MINIMUM(extendedscanentries::kToleranceFloor)                                            \
                          QUILLON_STEP(extendedscanentries::kToleranceFloor))                                          \
    X(FitShown, FlagLeaf, QUILLON_LABELS("Fitted line") QUILLON_FLAGS(EditableInModeOne))

// These rows override nothing, so everything comes from ComputedFlagParam. The comma before the
// closing bracket stays: it passes an empty third argument to X, which expects three.
#define QUILLON_FILE_EXTRA_ENTRIES(X)                                                                                  \
    X(FileHoldsScans, ComputedFlagParam, )                                                                             \
    X(FileHoldsFmcData, ComputedFlagParam, )                                                                           \
    X(FileHoldsEncodedScans, ComputedFlagParam, )                                                                      \
    X(FileHoldsTfmData, ComputedFlagParam, )                                                                           \
    X(FileHoldsProcessing, ComputedFlagParam, )                                                                        \
    X(FileHoldsCursors, ComputedFlagParam, )

// Names inside the rows are looked up here, not where the lists are defined, so aliases and
// constants must be visible by this line. The namespace around it is the one the classes land in;
// the list macros themselves belong to no namespace and stay defined for the source file.
QUILLON_EXTENDED_SCAN_ENTRIES(QUILLON_CATALOGUE_CLASS)
QUILLON_FILE_EXTRA_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter
