#pragma once

// The member classes of an encoder axis, one row each in the order in which
// the axis builds them: X(Name, Parent, members). The axis's header declares
// them inside its class, its source defines them.

#include "config/encoders/encoderaxisleaves.h"

#include "param/catalogue/catalogueclass.h"

#define QUILLON_ENCODER_AXIS_ENTRIES(X)                                                                                \
    X(AxisId, AxisIdentityLeaf, QUILLON_LABEL("Axis") QUILLON_DESCRIPTION("Scan axis or index axis"))                  \
    X(Type, hmi::param::EnumParam<ThreeWayChoiceT>,                                                                    \
      QUILLON_LABEL("Encoder type") QUILLON_SECOND_LABEL("Type of the axis's encoder")                                 \
          QUILLON_DESCRIPTION("How the positions of the axis are counted"))                                            \
    X(Resolution, ResolutionLeafBase,                                                                                  \
      QUILLON_LABEL("Resolution") QUILLON_SECOND_LABEL("Encoder resolution")                                           \
          QUILLON_DESCRIPTION("Number of encoder steps per unit of length") QUILLON_DEFAULT(encoderaxis::kResolution)  \
              QUILLON_MINIMUM(encoderaxis::kMinimumResolution) QUILLON_MAXIMUM(encoderaxis::kMaximumResolution))       \
    X(AxisName, StringLeaf, QUILLON_LABEL("Axis name") QUILLON_DESCRIPTION("Free name of the axis"))                   \
    X(Start, AxisPositionLeaf,                                                                                         \
      QUILLON_LABEL("Start") QUILLON_SECOND_LABEL("Start position")                                                    \
          QUILLON_DESCRIPTION("Position of the first acquisition on the axis") QUILLON_DEFAULT(0.0)                    \
              QUILLON_MINIMUM(-encoderaxis::kPositionLimit) QUILLON_MAXIMUM(encoderaxis::kPositionLimit))              \
    X(CountLength, CountLengthLeaf,                                                                                    \
      QUILLON_LABEL("Count length") QUILLON_DESCRIPTION("Length of one encoder step")                                  \
          QUILLON_MINIMUM(encoderaxis::kMinimumCountLength))                                                           \
    X(Step, AxisLengthLeaf,                                                                                            \
      QUILLON_LABEL("Step") QUILLON_SECOND_LABEL("Acquisition step")                                                   \
          QUILLON_DESCRIPTION("Distance between two acquisitions") QUILLON_MINIMUM(encoderaxis::kMinimumStep)          \
              QUILLON_MAXIMUM(encoderaxis::kMaximumStep))                                                              \
    X(Distance, DistanceLeaf,                                                                                          \
      QUILLON_LABEL("Distance") QUILLON_SECOND_LABEL("Scanned distance")                                               \
          QUILLON_DESCRIPTION("Length of the axis, a whole number of steps") QUILLON_DEFAULT(encoderaxis::kDistance)   \
              QUILLON_MINIMUM(0.0) QUILLON_MAXIMUM(encoderaxis::kMaximumDistance))                                     \
    X(CellMode, CellModeLeaf,                                                                                          \
      QUILLON_LABEL("Positions")                                                                                       \
          QUILLON_DESCRIPTION("Acquisitions on the step boundaries or at the centres of the cells"))                   \
    X(Invert, InvertLeafBase,                                                                                          \
      QUILLON_LABEL("Invert") QUILLON_SECOND_LABEL("Invert the direction")                                             \
          QUILLON_DESCRIPTION("Counts the encoder the other way round")                                                \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree))                              \
    X(FirstPosition, FirstPositionLeaf, )                                                                              \
    X(PositionCount, AxisPositionCountLeaf, )                                                                          \
    X(Stop, StopLeaf,                                                                                                  \
      QUILLON_LABEL("Stop") QUILLON_SECOND_LABEL("Stop position")                                                      \
          QUILLON_DESCRIPTION("Position of the last acquisition on the axis")                                          \
              QUILLON_MINIMUM(-encoderaxis::kPositionLimit) QUILLON_MAXIMUM(encoderaxis::kPositionLimit))              \
    X(PositionLatched, hmi::param::BoolValueLeaf, )                                                                    \
    X(ResetPosition, ResetPositionLeaf,                                                                                \
      QUILLON_LABEL("Reset position to") QUILLON_DESCRIPTION("Position the encoder is reset to")                       \
          QUILLON_MINIMUM(-encoderaxis::kPositionLimit) QUILLON_MAXIMUM(encoderaxis::kPositionLimit))                  \
    X(LatchRequest, LatchRequestLeaf, )                                                                                \
    X(CountPeriod, CountPeriodLeaf,                                                                                    \
      QUILLON_LABEL("Count period")                                                                                    \
          QUILLON_DESCRIPTION("Time between two encoder steps at the fastest scanning speed"))                         \
    X(EdgeMargin, EdgeMarginLeaf, )                                                                                    \
    X(LowerBound, AxisBoundLeaf, )                                                                                     \
    X(UpperBound, AxisBoundLeaf, )
