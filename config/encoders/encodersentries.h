/*
 * Supplies the names, base classes and catalogue data from which the encoders section's member
 * classes are generated. The table produces nothing until it is expanded with a macro for X, once
 * for the declarations and once for the definitions, which keeps the two in step. Behaviour comes
 * from the base class in the second column, while the third adds texts, units, defaults and
 * limits. The two axes have no row, because the section constructs them directly as
 * EncoderAxisConfig.
 */
#pragma once

// The member classes of the encoders section, one row each in the order in
// which the section builds them: X(Name, Parent, members). The section's
// header declares them inside its class, its source defines them.

#include "config/encoders/encodersleaves.h"

#include "param/catalogue/catalogueclass.h"

#include "support/unitname.h"

// The third argument is a run of macros with no commas between them, because a bare comma would
// begin another argument of X; it is left empty where a row adds nothing, as for PositionCount.
// Each continued line ends in a backslash, so a line comment inside the table would swallow the
// rows after it. The first column becomes a class name that the section's constructor and
// accessors use, so a renamed row must be renamed there too. The default duration is the constant
// that the constructor also passes.
#define QUILLON_ENCODERS_ENTRIES(X)                                                                                    \
    X(Name, StringLeaf,                                                                                                \
      QUILLON_LABEL("Name") QUILLON_SECOND_LABEL("Encoder set-up name")                                                \
          QUILLON_DESCRIPTION("Free name of the encoder set-up") QUILLON_GROUP_LABEL("Encoders"))                      \
    X(Setup, EncoderSetupLeaf,                                                                                         \
      QUILLON_LABEL("Encoder set-up") QUILLON_SECOND_LABEL("Set-up")                                                   \
          QUILLON_DESCRIPTION("No encoder, one encoded axis or two"))                                                  \
    X(PositionCount, TotalPositionCountLeaf, )                                                                         \
    X(CircumferentialReset, CircumferentialResetLeaf,                                                                  \
      QUILLON_LABEL("Circumferential reset") QUILLON_DESCRIPTION("Resets the index position after each turn"))         \
    X(EncodingAreaCenterLinePosition, AreaPositionLeaf,                                                                \
      QUILLON_LABEL("Centre line position") QUILLON_DESCRIPTION("Position of the encoding area's centre line")         \
          QUILLON_MINIMUM(-encoders::kAreaPositionLimit) QUILLON_MAXIMUM(encoders::kAreaPositionLimit))                \
    X(EncodingAreaCenterLineOffset, AreaPositionLeaf,                                                                  \
      QUILLON_LABEL("Centre line offset") QUILLON_DESCRIPTION("Offset of the encoding area's centre line")             \
          QUILLON_MINIMUM(-encoders::kAreaPositionLimit) QUILLON_MAXIMUM(encoders::kAreaPositionLimit))                \
    X(EncodingAreaRotation, AreaRotationLeaf,                                                                          \
      QUILLON_LABEL("Rotation") QUILLON_DESCRIPTION("Rotation of the encoding area on the part"))                      \
    X(TimedRecording, TimedRecordingLeaf,                                                                              \
      QUILLON_LABEL("Timed recording") QUILLON_DESCRIPTION("Records for a fixed duration when no encoder is used"))    \
    X(RecordingDuration, DurationLeaf,                                                                                 \
      QUILLON_LABEL("Recording duration") QUILLON_DESCRIPTION("Duration of a timed recording")                         \
          QUILLON_UNIT(Unit::Second) QUILLON_DEFAULT(encoders::kRecordingDuration) QUILLON_MINIMUM(0.0)                \
              QUILLON_MAXIMUM(encoders::kMaximumRecordingDuration))                                                    \
    X(PlacementFrame, EncoderPlacementFrame, )                                                                         \
    X(AreaFrame, EncodingAreaFrame, )
