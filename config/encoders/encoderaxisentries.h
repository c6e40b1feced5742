#pragma once

// The member classes of an encoder axis, one row each in the order in which
// the axis builds them: X(Name, Parent, members). The axis's header declares
// them inside its class, its source defines them.

#include "config/encoders/encoderaxisleaves.h"

#include "param/catalogue/catalogueclass.h"

// Texts that name the member's axis: the pattern's %1 is "Scan axis" or
// "Index axis", so the two axes' rows tell themselves apart.
#define QUILLON_AXIS_LABEL(pattern)                                                                                    \
    QString displayName() const override                                                                               \
    {                                                                                                                  \
        return encoderaxis::axisNamed(*this, QCoreApplication::translate(catalogueContext, pattern));                  \
    }
#define QUILLON_AXIS_SECOND_LABEL(pattern)                                                                             \
    QString translatedSecondText() const override                                                                      \
    {                                                                                                                  \
        return encoderaxis::axisNamed(*this, QCoreApplication::translate(catalogueContext, pattern));                  \
    }
#define QUILLON_AXIS_GROUP_LABEL(pattern)                                                                              \
    QString translatedThirdText() const override                                                                       \
    {                                                                                                                  \
        return encoderaxis::axisNamed(*this, QCoreApplication::translate(catalogueContext, pattern));                  \
    }

#define QUILLON_ENCODER_AXIS_ENTRIES(X)                                                                                \
    X(AxisId, AxisIdentityLeaf, QUILLON_LABEL("Axis") QUILLON_DESCRIPTION("Scan axis or index axis"))                  \
    X(Type, hmi::param::EnumParam<ThreeWayChoiceT>,                                                                    \
      QUILLON_AXIS_LABEL("%1 encoder type") QUILLON_AXIS_SECOND_LABEL("Type of the %1 encoder")                        \
          QUILLON_DESCRIPTION("How the positions of the axis are counted"))                                            \
    X(Resolution, ResolutionLeafBase,                                                                                  \
      QUILLON_AXIS_LABEL("%1 resolution") QUILLON_AXIS_SECOND_LABEL("%1 resolution")                                   \
          QUILLON_AXIS_GROUP_LABEL("%1 encoder resolution")                                                            \
              QUILLON_DESCRIPTION("Number of encoder steps per unit of length")                                        \
                  QUILLON_DEFAULT(encoderaxis::kResolution) QUILLON_MINIMUM(encoderaxis::kMinimumResolution)           \
                      QUILLON_MAXIMUM(encoderaxis::kMaximumResolution))                                                \
    X(AxisName, StringLeaf,                                                                                            \
      QUILLON_AXIS_LABEL("%1 name") QUILLON_AXIS_SECOND_LABEL("%1 name") QUILLON_DESCRIPTION("Free name of the axis")) \
    X(Start, AxisPositionLeaf,                                                                                         \
      QUILLON_AXIS_LABEL("%1 start") QUILLON_AXIS_SECOND_LABEL("%1 start")                                             \
          QUILLON_AXIS_GROUP_LABEL("Position on the %1")                                                               \
              QUILLON_DESCRIPTION("Position of the first acquisition on the axis") QUILLON_DEFAULT(0.0)                \
                  QUILLON_MINIMUM(-encoderaxis::kPositionLimit) QUILLON_MAXIMUM(encoderaxis::kPositionLimit))          \
    X(CountLength, CountLengthLeaf,                                                                                    \
      QUILLON_AXIS_LABEL("%1 count length") QUILLON_AXIS_SECOND_LABEL("%1 count length")                               \
          QUILLON_AXIS_GROUP_LABEL("Length of one %1 encoder step") QUILLON_DESCRIPTION("Length of one encoder step")  \
              QUILLON_MINIMUM(encoderaxis::kMinimumCountLength))                                                       \
    X(Step, AxisLengthLeaf,                                                                                            \
      QUILLON_AXIS_LABEL("%1 step") QUILLON_AXIS_SECOND_LABEL("%1 step") QUILLON_AXIS_GROUP_LABEL("%1 step")           \
          QUILLON_DESCRIPTION("Distance between two acquisitions") QUILLON_MINIMUM(encoderaxis::kMinimumStep)          \
              QUILLON_MAXIMUM(encoderaxis::kMaximumStep))                                                              \
    X(Distance, DistanceLeaf,                                                                                          \
      QUILLON_AXIS_LABEL("%1 distance") QUILLON_AXIS_SECOND_LABEL("%1 distance") QUILLON_AXIS_GROUP_LABEL(             \
          "Scanned distance on the %1") QUILLON_DESCRIPTION("Length of the axis, a whole number of steps")             \
          QUILLON_DEFAULT(encoderaxis::kDistance) QUILLON_MINIMUM(0.0) QUILLON_MAXIMUM(encoderaxis::kMaximumDistance)) \
    X(CellMode, CellModeLeaf,                                                                                          \
      QUILLON_LABEL("Positions")                                                                                       \
          QUILLON_DESCRIPTION("Acquisitions on the step boundaries or at the centres of the cells"))                   \
    X(Invert, InvertLeafBase,                                                                                          \
      QUILLON_AXIS_LABEL("Invert the %1") QUILLON_AXIS_SECOND_LABEL("Invert the %1")                                   \
          QUILLON_AXIS_GROUP_LABEL("Inverted %1") QUILLON_DESCRIPTION("Counts the encoder the other way round")        \
              QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree))                              \
    X(FirstPosition, FirstPositionLeaf, )                                                                              \
    X(PositionCount, AxisPositionCountLeaf, )                                                                          \
    X(Stop, StopLeaf,                                                                                                  \
      QUILLON_AXIS_LABEL("%1 stop") QUILLON_AXIS_SECOND_LABEL("%1 stop")                                               \
          QUILLON_AXIS_GROUP_LABEL("Position on the %1")                                                               \
              QUILLON_DESCRIPTION("Position of the last acquisition on the axis")                                      \
                  QUILLON_MINIMUM(-encoderaxis::kPositionLimit) QUILLON_MAXIMUM(encoderaxis::kPositionLimit))          \
    X(PositionLatched, hmi::param::BoolValueLeaf, )                                                                    \
    X(ResetPosition, ResetPositionLeaf,                                                                                \
      QUILLON_AXIS_LABEL("Reset the %1 position to") QUILLON_AXIS_SECOND_LABEL("Reset the %1 position to")             \
          QUILLON_AXIS_GROUP_LABEL("%1 reset position") QUILLON_DESCRIPTION("Position the encoder is reset to")        \
              QUILLON_MINIMUM(-encoderaxis::kPositionLimit) QUILLON_MAXIMUM(encoderaxis::kPositionLimit))              \
    X(LatchRequest, LatchRequestLeaf,                                                                                  \
      QUILLON_AXIS_LABEL("Latch the %1 position") QUILLON_AXIS_SECOND_LABEL("%1 latch request"))                       \
    X(CountPeriod, CountPeriodLeaf,                                                                                    \
      QUILLON_LABEL("Count period")                                                                                    \
          QUILLON_DESCRIPTION("Time between two encoder steps at the fastest scanning speed"))                         \
    X(EdgeMargin, EdgeMarginLeaf, )                                                                                    \
    X(LowerBound, AxisBoundLeaf, )                                                                                     \
    X(UpperBound, AxisBoundLeaf, )
