#pragma once

// The member classes of the encoder and scan-type structures, the per-beam
// values and the computed values of the settings-group scans, one row each:
// X(Name, Parent, members).

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/computedleafparamalt.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

using BeamStepParent = hmi::param::ComputedLeafParamAlt<ComputedDoubleLeafCharlie>;
using ScanDirectionParent = hmi::param::LeafParam<TwoWayChoiceJ>;

namespace Parameter {

// The per-beam computation works on a grid of ten to the minus the decimals
// of the beam step.
#define QUILLON_SCAN_TYPE_ENTRIES(X)                                                                                   \
    X(BeamTimeStep, BeamStepParent,                                                                                    \
      QUILLON_LABEL("Time step") QUILLON_SECOND_LABEL("Step between beams")                                            \
          QUILLON_DESCRIPTION("Time between the starts of two beams") QUILLON_GROUP_LABEL("Beams") QUILLON_DECIMALS(3) \
              QUILLON_DEFAULT(0.1) QUILLON_FLAGS(EditableInModeOne | EditorBinding | EditableWithAcquisitionData)      \
                  QUILLON_MAXIMUM(1000.0))                                                                             \
    X(BeamFirstDelay, ComputedDoubleLeafCharlie,                                                                       \
      QUILLON_LABEL("First delay") QUILLON_SECOND_LABEL("Delay of the first beam")                                     \
          QUILLON_DESCRIPTION("Delay before the first beam fires") QUILLON_GROUP_LABEL("Beams") QUILLON_DECIMALS(3)    \
              QUILLON_DEFAULT(0.0) QUILLON_FLAGS(EditableInModeOne))                                                   \
    X(BeamLastDelay, ComputedDoubleLeafCharlie,                                                                        \
      QUILLON_LABEL("Last delay") QUILLON_SECOND_LABEL("Delay of the last beam")                                       \
          QUILLON_DESCRIPTION("Delay before the last beam fires") QUILLON_GROUP_LABEL("Timing") QUILLON_DECIMALS(3)    \
              QUILLON_DEFAULT(0.0) QUILLON_FLAGS(EditableInModeOne))                                                   \
    X(BeamCoverage, ComputedLengthLeaf,                                                                                \
      QUILLON_LABEL("Coverage") QUILLON_SECOND_LABEL("Covered length")                                                 \
          QUILLON_DESCRIPTION("Length covered by all beams") QUILLON_GROUP_LABEL("Geometry") QUILLON_DECIMALS(2))      \
    X(ScanDirection, ScanDirectionParent,                                                                              \
      QUILLON_LABEL("Direction") QUILLON_SECOND_LABEL("Scan direction")                                                \
          QUILLON_DESCRIPTION("Direction in which the beams sweep") QUILLON_GROUP_LABEL("Sweep")                       \
              QUILLON_FLAGS(EditableInModeOne | EditorBinding | EditableWithAcquisitionData))                          \
    X(ReverseBeamOrder, FlagLeaf,                                                                                      \
      QUILLON_LABEL("Reverse order") QUILLON_SECOND_LABEL("Fire the beams in reverse")                                 \
          QUILLON_DESCRIPTION("Fires the last beam first") QUILLON_GROUP_LABEL("Order")                                \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                      \
    X(BeamRefractedAngle, ComputedAngleLeaf, QUILLON_FLAGS(EditableInModeOne | EditorBinding))                         \
    X(BeamSkewAngle, ComputedAngleLeaf, QUILLON_FLAGS(EditableInModeOne | EditorBinding))                              \
    X(SettingsGroupDelay, ComputedDoubleLeafCharlie,                                                                   \
      QUILLON_LABELS("Group delay") QUILLON_DESCRIPTION("Group delay") QUILLON_DECIMALS(2) QUILLON_DEFAULT(0.0)        \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(SettingsGroupDuration, ComputedDoubleLeafCharlie,                                                                \
      QUILLON_LABELS("Group duration") QUILLON_DESCRIPTION("Group duration") QUILLON_DECIMALS(2) QUILLON_DEFAULT(0.0)  \
          QUILLON_FLAGS(EditableInModeOne))                                                                            \
    X(SettingsGroupPeriod, ComputedDoubleLeafCharlie,                                                                  \
      QUILLON_LABELS("Group period") QUILLON_DESCRIPTION("Group period") QUILLON_DECIMALS(2) QUILLON_DEFAULT(0.0)      \
          QUILLON_FLAGS(EditableInModeOne))

QUILLON_SCAN_TYPE_ENTRIES(QUILLON_CATALOGUE_CLASS)

} // namespace Parameter
