/*
 * Describes the scan's member classes as rows of one list macro, with their parents and limits
 * kept beside it. An expansion passes a macro X that receives each row's name, parent and
 * settings, so one list can yield both the declarations and the definitions. The aliases combine
 * the parent templates: the kind is a computed leaf wrapped once more, and the file-bound leaves
 * wrap an ordinary double or flag leaf. The constants sit in their own namespace so that short
 * names such as kStep do not clash with others where the header is included.
 */
#pragma once

// The member classes of a scan's parameter structure, one row each:
// X(Name, Parent, members). The structure's header declares them inside its
// class; the scan elements read the kind, the focal-law count, the start and
// the extent.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/computedleafparamalt.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/fileboundleaf.h"

using ScanKindParent = hmi::param::ComputedLeafParamAlt<hmi::param::ComputedLeaf<SevenWayChoiceC>>;
using FocalLawCountParent = hmi::param::ComputedLeaf<int>;
// The leaves whose edits the user must save.
using FileBoundDoubleLeaf = hmi::param::FileBoundLeaf<DoubleBravoParam>;
using FileBoundFlagLeaf = hmi::param::FileBoundLeaf<FlagLeaf>;

// The scan's start, extent and end in millimetres; one step for all three.
namespace scanentries {
// Default start, 20 steps of 0.5 above the row's minimum of 0.0.
constexpr double kStart = 10.0;
// Shared by three rows: the maximum of the start, the maximum of the extent and the default of the
// end. A change here moves all of them, and kEndLimit has to be considered with it.
constexpr double kLimit = 5000.0;
// The index offset does not use this step; its row sets 1.0 directly.
constexpr double kStep = 0.5;
// Default extent, 100 steps long. The extent's row sets a maximum but no minimum, so any lower
// bound has to come from its parent class.
constexpr double kExtent = 50.0;
// Twice kLimit: the largest start, 5000, plus the largest extent, 5000, gives 10000, so an end at
// start plus extent still fits. If kLimit grows, this has to grow with it to keep that true.
constexpr double kEndLimit = 10000.0;
// Upper bound of the index offset; unlike the start, the offset may lie on either side of zero.
constexpr double kOffsetLimit = 500.0;
// Mirrors kOffsetLimit, which puts the default offset of 0.0 in the middle, 500 steps of 1.0 from
// either end. Change the two together to keep the range symmetric.
constexpr double kOffsetFloor = -500.0;
// This and kGainLimit are not lengths; they serve ScanGainValue alone. The default must stay
// between the row's minimum of 0.0 and kGainLimit.
constexpr double kGain = 20.0;
// Maximum of the gain, 60 above its default.
constexpr double kGainLimit = 80.0;
} // namespace scanentries

// Only ScanStartValue and FileBoundBoolLeaf have a file-bound parent. ScanBoundDoubleParam, the
// extent, derives directly from DoubleBravoParam in spite of its name, so go by the second
// argument of a row and not by its first. Rows such as ScanAcquired and ScanTimeWindow add no
// settings and keep the trailing comma, which hands X an empty third argument. The flag names are
// unqualified and must be visible where the list is expanded. A new row needs a backslash at its
// end unless it is the last, and no // comment may stand between the rows.
#define QUILLON_SCAN_ENTRIES(X)                                                                                        \
    X(ComputedScanKind, ScanKindParent,                                                                                \
      QUILLON_LABEL("Scan kind") QUILLON_SECOND_LABEL("Kind of scan") QUILLON_GROUP_LABEL("Scan"))                     \
    X(FocalLawCount, FocalLawCountParent, QUILLON_LABEL("Focal laws") QUILLON_SECOND_LABEL("Number of focal laws"))    \
    X(ScanStartValue, FileBoundDoubleLeaf,                                                                             \
      QUILLON_LABEL("Scan start") QUILLON_SECOND_LABEL("Scan start")                                                   \
          QUILLON_DESCRIPTION("Position of the first sample of the scan") QUILLON_GROUP_LABEL("Scan range")            \
              QUILLON_DEFAULT(scanentries::kStart) QUILLON_MAXIMUM(scanentries::kLimit) QUILLON_MINIMUM(0.0)           \
                  QUILLON_STEP(scanentries::kStep))                                                                    \
    X(ScanBoundDoubleParam, DoubleBravoParam,                                                                          \
      QUILLON_LABEL("Scan extent") QUILLON_SECOND_LABEL("Scan extent")                                                 \
          QUILLON_DESCRIPTION("Length covered by the samples of the scan") QUILLON_GROUP_LABEL("Scan range")           \
              QUILLON_DEFAULT(scanentries::kExtent) QUILLON_MAXIMUM(scanentries::kLimit)                               \
                  QUILLON_STEP(scanentries::kStep))                                                                    \
    X(ScanEndValue, ComputedDoubleLeafBravo,                                                                           \
      QUILLON_LABELS("Scan end") QUILLON_DESCRIPTION("Position of the last sample of the scan")                        \
          QUILLON_GROUP_LABEL("Scan range") QUILLON_DEFAULT(scanentries::kLimit)                                       \
              QUILLON_MAXIMUM(scanentries::kEndLimit) QUILLON_STEP(scanentries::kStep))                                \
    X(ScanIndexOffset, LengthLeaf,                                                                                     \
      QUILLON_LABELS("Index offset") QUILLON_DESCRIPTION("Offset of the scan along the index axis")                    \
          QUILLON_DEFAULT(0.0) QUILLON_MAXIMUM(scanentries::kOffsetLimit) QUILLON_MINIMUM(scanentries::kOffsetFloor)   \
              QUILLON_STEP(1.0))                                                                                       \
    X(PointsPerTrace, ComputedCountLeaf,                                                                               \
      QUILLON_LABEL("Points") QUILLON_SECOND_LABEL("Points per trace")                                                 \
          QUILLON_DESCRIPTION("Number of samples of one trace") QUILLON_GROUP_LABEL("Sampling"))                       \
    X(ScanSummary, ComputedTextLeaf, QUILLON_LABEL("Summary"))                                                         \
    X(ScanEnabled, FlagLeaf,                                                                                           \
      QUILLON_LABEL("Enabled") QUILLON_SECOND_LABEL("Scan enabled") QUILLON_GROUP_LABEL("Scan")                        \
          QUILLON_FLAGS(EditableInModeOne | EditableWithAcquisitionData))                                              \
    X(ScanAcquired, FlagLeaf, )                                                                                        \
    X(ScanModeDependentValue, ComputedDoubleLeafTheta, )                                                               \
    X(ScanTimeWindow, ComputedDoubleLeafCharlie, )                                                                     \
    X(ScanVelocityValue, ComputedDoubleLeafIota, QUILLON_LABEL("Velocity"))                                            \
    X(ScanGainValue, DoublePhiParam,                                                                                   \
      QUILLON_LABEL("Gain") QUILLON_SECOND_LABEL("Scan gain") QUILLON_DESCRIPTION("Gain of the scan's receivers")      \
          QUILLON_DEFAULT(scanentries::kGain) QUILLON_FLAGS(EditableInModeOne | EditorBinding) QUILLON_MINIMUM(0.0)    \
              QUILLON_MAXIMUM(scanentries::kGainLimit))                                                                \
    X(FileBoundBoolLeaf, FileBoundFlagLeaf,                                                                            \
      QUILLON_LABELS("Bound to the file") QUILLON_DESCRIPTION("The scan follows the file's settings")                  \
          QUILLON_GROUP_LABEL("Scan") QUILLON_DEFAULT(false) QUILLON_FLAGS(EditableInModeOne))                         \
    X(ScanDataPresent, ComputedFlagLeaf, QUILLON_DEFAULT(false))                                                       \
    X(ScanSoundPath, ComputedDoubleLeafBravo,                                                                          \
      QUILLON_LABEL("Sound path") QUILLON_SECOND_LABEL("Length of the sound path")                                     \
          QUILLON_DESCRIPTION("Computed from the scan's geometry"))                                                    \
    X(ScanTrueDepth, ComputedDoubleLeafBravo,                                                                          \
      QUILLON_LABEL("True depth") QUILLON_SECOND_LABEL("Depth below the surface")                                      \
          QUILLON_DESCRIPTION("Computed from the scan's geometry"))                                                    \
    X(ScanProjection, ComputedDoubleLeafBravo,                                                                         \
      QUILLON_LABEL("Projection") QUILLON_SECOND_LABEL("Distance along the surface")                                   \
          QUILLON_DESCRIPTION("Distance from the probe's exit point"))                                                 \
    X(ScanIndexPosition, ComputedSignedLengthLeaf,                                                                     \
      QUILLON_LABEL("Index position") QUILLON_SECOND_LABEL("Position along the index axis"))                           \
    X(ScanScanPosition, ComputedSignedLengthLeaf,                                                                      \
      QUILLON_LABEL("Scan position") QUILLON_SECOND_LABEL("Position along the scan axis"))
