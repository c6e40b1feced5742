#pragma once

#include "config/encoders/encoderaxisentries.h"

#include "param/core/param.h"         // base class
#include "param/enums/axisidentity.h" // the identities its callers pass

class EncodersConfig;
class QDomElement;

#define QUILLON_ENCODER_AXIS_MEMBER(Name, Parent, members)                                                             \
    QUILLON_NESTED_CATALOGUE_CLASS(EncoderAxisConfig, Name, Parent, members)

// One encoder axis of the encoders section: the scan axis (identity 0) or
// the index axis (identity 1). It holds what the user sets for the axis and
// derives the grid of acquisition positions from it: the first position,
// the count, the stop and the bounds of the positions on the axis. A
// position maps to the step index floor((x - (first - step / 2)) / step).
// The axis is enabled while its identity is below the section's number of
// encoded axes. Every accessor takes the lock.
class EncoderAxisConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(EncoderAxisConfig, hmi::param::Param)

public:
    QUILLON_ENCODER_AXIS_ENTRIES(QUILLON_ENCODER_AXIS_MEMBER)

    static constexpr unsigned currentVersion = 3;

    // The parent is the encoders section, whose set-up every member watches.
    EncoderAxisConfig(EncodersConfig *parent, const QString &name, int identity);
    ~EncoderAxisConfig() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return currentVersion; }
    // Older elements are read from an upgraded copy.
    void readXml(const QDomElement &element) override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    int identity() const { return m_identity; }
    bool isIndexAxis() const { return m_identity == IndexAxisIdentity; }
    EncodersConfig *section() const { return m_section; }

    // Whether the position lies in [lower bound, upper bound).
    bool contains(double position) const;
    // The grid step of the position; 0 with a step of 0.
    int stepIndexAt(double position) const;
    // The grid position of the position's step.
    double snapToStep(double position) const;

    // The values, each read under the lock (computed ones brought up to date).
    int typeValue() const;
    double resolutionValue() const;
    double startValue() const;
    double stepValue() const;
    double distanceValue() const;
    int cellModeValue() const;
    double firstPositionValue() const;
    int positionCountValue() const;
    double stopValue() const;
    double countLengthValue() const;
    double edgeMarginValue() const;
    double lowerBoundValue() const;
    double upperBoundValue() const;

    AxisId *axisId() const { return m_axisId; }
    Type *type() const { return m_type; }
    Resolution *resolution() const { return m_resolution; }
    AxisName *axisName() const { return m_axisName; }
    Start *start() const { return m_start; }
    CountLength *countLength() const { return m_countLength; }
    Step *step() const { return m_step; }
    Distance *distance() const { return m_distance; }
    CellMode *cellMode() const { return m_cellMode; }
    Invert *invert() const { return m_invert; }
    FirstPosition *firstPosition() const { return m_firstPosition; }
    PositionCount *positionCount() const { return m_positionCount; }
    Stop *stop() const { return m_stop; }
    PositionLatched *positionLatched() const { return m_positionLatched; }
    ResetPosition *resetPosition() const { return m_resetPosition; }
    LatchRequest *latchRequest() const { return m_latchRequest; }
    CountPeriod *countPeriod() const { return m_countPeriod; }
    EdgeMargin *edgeMargin() const { return m_edgeMargin; }
    LowerBound *lowerBound() const { return m_lowerBound; }
    UpperBound *upperBound() const { return m_upperBound; }

private:
    const int m_identity;
    EncodersConfig *m_section = nullptr;
    AxisId *m_axisId = nullptr;
    Type *m_type = nullptr;
    Resolution *m_resolution = nullptr;
    AxisName *m_axisName = nullptr;
    Start *m_start = nullptr;
    CountLength *m_countLength = nullptr;
    Step *m_step = nullptr;
    Distance *m_distance = nullptr;
    CellMode *m_cellMode = nullptr;
    Invert *m_invert = nullptr;
    FirstPosition *m_firstPosition = nullptr;
    PositionCount *m_positionCount = nullptr;
    Stop *m_stop = nullptr;
    PositionLatched *m_positionLatched = nullptr;
    ResetPosition *m_resetPosition = nullptr;
    LatchRequest *m_latchRequest = nullptr;
    CountPeriod *m_countPeriod = nullptr;
    EdgeMargin *m_edgeMargin = nullptr;
    LowerBound *m_lowerBound = nullptr;
    UpperBound *m_upperBound = nullptr;
};

#undef QUILLON_ENCODER_AXIS_MEMBER
