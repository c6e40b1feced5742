#pragma once

#include "config/views/valuetransform.h" // base class

// The scan-geometry mapping of a value transform: between a depth along the
// sound path and a time-based axis value, for a transmitter and a receiver
// placed symmetrically about the point at a given spacing, so that the time
// of flight is 2 sqrt(depth^2 + (spacing / 2)^2) / velocity. forward takes a
// depth, inverse gives one back, and the derivative is the slope of the
// inverse. With convertLength, depths follow the unit-system preference,
// read afresh under the lock on each call. Immutable once built.
class GeometryTransformRecord : public ValueTransform::Mapping
{
public:
    // With curvatureOffset, depths count from the sagitta of the chord that
    // the reference time spans on a circle of the radius; NaN when the chord
    // does not fit.
    GeometryTransformRecord(double sampleStep, double startTime, double referenceTime, double delayTime, double spacing,
                            double velocity, double radius, int convertLength, bool curvatureOffset);
    ~GeometryTransformRecord() override;

    double forward(double depth) const override;
    double inverse(double value) const override;
    double derivative(double value) const override { return slope(value); }
    // The derivative of the inverse path length with respect to the
    // unscaled time.
    double slope(double value) const;
    // The same six values (within a tolerance) and conversion switch; the
    // depth offset takes no part.
    bool equals(const AxisConversion *other) const override;

    double depthOffset() const { return m_depthOffset; }

private:
    // convertLength and the preference shows imperial units.
    bool convertsUnits() const;
    // The path term u of the inverse and the slope for an axis value.
    double pathTime(double value) const;

    double m_sampleStep;
    double m_startTime;
    double m_referenceTime;
    double m_delayTime;
    double m_halfSpacing;
    double m_velocity;
    bool m_convertLength;
    double m_depthOffset;
};
