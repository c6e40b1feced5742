/*
 * Lists the classes as rows of one macro, expanded here for the declarations and in the source
 * file for the definitions. A row gives only what differs from its parent, so an absent member,
 * such as the default of FmcFocusDepth, is left to the parent class. Changing a row therefore
 * changes both expansions together.
 */
#pragma once

// The member classes of the FMC scan structure, one row each:
// X(Name, Parent, members).

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/enumparamphi.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/groupnodetypes.h"

using FmcWaveModeParent = EnumParamPhi<ThreeWayChoiceI>;

namespace fmcscanentries {
// Both aperture rows use this as default and as maximum, so they start at their upper limit;
// raising it moves the starting value too.
constexpr double kAperture = 5.0;
// Lower bound of both apertures, giving 0.5 to 5.0.
constexpr double kApertureFloor = 0.5;
// With the floor below, bounds FmcFocusDepth to -100.0 to 100.0, so negative depths are accepted.
constexpr double kFocusLimit = 100.0;
constexpr double kFocusFloor = -100.0;
} // namespace fmcscanentries

namespace Parameter {

// Rows with EditableInModeOne | EditorBinding carry 0x09: by editAllowedByFlags they are editable
// in modes 0 and 1, and not while the file holds acquisition data. FmcWaveMode sets no flags of
// its own. FmcElementRecords has a group node as parent instead of a value and keeps its trailing
// comma to pass an empty members argument.
#define QUILLON_FMC_SCAN_ENTRIES(X)                                                                                    \
    X(FmcIndexOrigin, DoubleUpsilonParam,                                                                              \
      QUILLON_LABELS("Index origin") QUILLON_FLAGS(EditableInModeOne | EditorBinding))                                 \
    X(FmcScanOrigin, DoubleUpsilonParam,                                                                               \
      QUILLON_LABELS("Scan origin") QUILLON_FLAGS(EditableInModeOne | EditorBinding))                                  \
    X(FmcTransmitAperture, LengthLeaf,                                                                                 \
      QUILLON_LABELS("Transmit aperture") QUILLON_DEFAULT(fmcscanentries::kAperture)                                   \
          QUILLON_FLAGS(EditableInModeOne | EditorBinding) QUILLON_MAXIMUM(fmcscanentries::kAperture)                  \
              QUILLON_MINIMUM(fmcscanentries::kApertureFloor))                                                         \
    X(FmcReceiveAperture, LengthLeaf,                                                                                  \
      QUILLON_LABEL("Receive aperture") QUILLON_SECOND_LABEL("Aperture of the receivers")                              \
          QUILLON_DEFAULT(fmcscanentries::kAperture) QUILLON_FLAGS(EditableInModeOne | EditorBinding)                  \
              QUILLON_MAXIMUM(fmcscanentries::kAperture) QUILLON_MINIMUM(fmcscanentries::kApertureFloor))              \
    X(FmcFocusDepth, PlainDoubleLeaf,                                                                                  \
      QUILLON_LABELS("Focus depth") QUILLON_DESCRIPTION("Depth of the synthetic focus")                                \
          QUILLON_FLAGS(EditableInModeOne | EditorBinding) QUILLON_MAXIMUM(fmcscanentries::kFocusLimit)                \
              QUILLON_MINIMUM(fmcscanentries::kFocusFloor))                                                            \
    X(FmcWaveMode, FmcWaveModeParent,                                                                                  \
      QUILLON_LABELS("Wave mode") QUILLON_DESCRIPTION("Wave modes of the reconstruction"))                             \
    X(FmcElementRecords, hmi::param::GroupNodeTypeK, )

// The rows are expanded at this point, so FmcWaveModeParent and the constants must already be
// declared.
QUILLON_FMC_SCAN_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter
