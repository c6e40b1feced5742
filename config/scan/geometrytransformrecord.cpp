/*
 * Converts between a depth and a sample position on a time axis, for sound that runs down from one
 * point and up to another a fixed spacing apart. Half the spacing and the depth are the short
 * sides of a right triangle whose long side is half the sound path. inverse and slope share
 * pathTime, which turns a sample position into travel time. The unit system is looked up at each
 * conversion, so a record follows a change of preference.
 */
#include "config/scan/geometrytransformrecord.h"

#include "param/core/paramlocker.h"
#include "param/units/displayconversions.h"
#include "param/units/unitsystem.h"

#include "support/fuzzycompare.h"

#include <cmath>
#include <exception>

namespace geometrytransformrecord {

constexpr double kEqualityTolerance = 1e-9;

} // namespace geometrytransformrecord

GeometryTransformRecord::GeometryTransformRecord(double sampleStep, double startTime, double referenceTime,
                                                 double delayTime, double spacing, double velocity, double radius,
                                                 int convertLength, bool curvatureOffset)
    : m_sampleStep(sampleStep)
    , m_startTime(startTime)
    , m_referenceTime(referenceTime)
    , m_delayTime(delayTime)
    , m_halfSpacing(0.5 * spacing)
    , m_velocity(velocity)
    , m_convertLength(convertLength != 0)
    , m_depthOffset(0.0)
{
    if (curvatureOffset) {
        // The offset is the height of the arc over a chord: with radius 50, velocity 6 and
        // reference time 10, half the chord is 30 and the offset 50 - 40 = 10.
        const double halfChord = 0.5 * velocity * referenceTime;
        m_depthOffset = radius - std::sqrt(radius * radius - halfChord * halfChord);
    }
}

GeometryTransformRecord::~GeometryTransformRecord() = default;

bool GeometryTransformRecord::convertsUnits() const
{
    if (!m_convertLength)
        return false;
    hmi::param::ParamLocker locker;
    try {
        return hmi::param::unitSystemValue() == ImperialUnitSystem;
    } catch (const std::exception &) {
        // A tree without preferences shows metric units.
        return false;
    }
}

double GeometryTransformRecord::forward(double depth) const
{
    double below = depth - m_depthOffset;
    // Depths above the offset count as 0; the negated test catches NaN too.
    if (!(below >= 0.0))
        below = 0.0;
    if (convertsUnits())
        below *= hmi::param::kMillimetresPerInch;
    const double path = std::sqrt(below * below + m_halfSpacing * m_halfSpacing);
    double time = 2.0 * path / m_velocity - m_delayTime + m_referenceTime - m_startTime;
    if (time < 0.0)
        time = m_referenceTime - m_startTime;
    return time / m_sampleStep;
}

double GeometryTransformRecord::pathTime(double value) const
{
    const double time = value * m_sampleStep + m_startTime;
    // A sample before the reference time has no travel time, so it gives 0 rather than a negative
    // value, whose square would pass for a real path.
    return m_referenceTime > time ? 0.0 : time - m_referenceTime + m_delayTime;
}

double GeometryTransformRecord::inverse(double value) const
{
    const double u = pathTime(value);
    // This is four times the squared depth below the offset. With velocity 5, travel time 2 and
    // half spacing 3 it is 100 - 36 = 64, which gives a depth of 4. Zero or less means the time is
    // too short to reach below the surface.
    const double h = m_velocity * m_velocity * u * u - 4.0 * m_halfSpacing * m_halfSpacing;
    const double below = h > 0.0 ? 0.5 * std::sqrt(h) : 0.0;
    const double depth = m_depthOffset + below;
    return convertsUnits() ? depth * hmi::param::kInchesPerMillimetre : depth;
}

double GeometryTransformRecord::slope(double value) const
{
    const double u = pathTime(value);
    const double h = m_velocity * m_velocity * u * u - 4.0 * m_halfSpacing * m_halfSpacing;
    if (h < 0.0)
        return 0.0;
    const double s = 2.0 * std::sqrt(h);
    // The slope grows without bound as the root nears zero, so 0 stands in for the division there.
    if (s == 0.0)
        return 0.0;
    // The derivative of the depth by travel time: in the example of inverse, 25 * 2 / 16 = 3.125.
    const double result = m_velocity * m_velocity * u / s;
    return convertsUnits() ? result * hmi::param::kInchesPerMillimetre : result;
}

bool GeometryTransformRecord::equals(const AxisConversion *other) const
{
    // A null pointer or another kind of conversion fails the cast and compares unequal.
    const auto *record = dynamic_cast<const GeometryTransformRecord *>(other);
    if (!record)
        return false;
    const double tolerance = geometrytransformrecord::kEqualityTolerance;
    return fuzzyEqual(m_sampleStep, record->m_sampleStep, tolerance)
        && fuzzyEqual(m_startTime, record->m_startTime, tolerance)
        && fuzzyEqual(m_referenceTime, record->m_referenceTime, tolerance)
        && fuzzyEqual(m_delayTime, record->m_delayTime, tolerance)
        && fuzzyEqual(m_halfSpacing, record->m_halfSpacing, tolerance)
        && fuzzyEqual(m_velocity, record->m_velocity, tolerance) && m_convertLength == record->m_convertLength;
}
