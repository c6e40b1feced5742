/*
 * Holds the settings of an axis kind and the default point operations, which find the coordinate
 * through the virtual reading(). Writes end in writeReading(), which converts the value for int
 * readings. A derived kind supplies reading() and copyValue(), and overrides moveBy() or
 * setValue() where it rounds or shifts a value. clamp() writes straight to the reading, so such a
 * shift is not added to a limit.
 */
#include "views/framework/axiskind.h"

#include "config/layers/cursormeasurements.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

using hmi::param::ParamLocker;

AxisKind::AxisKind(int kindId, quint32 color, int unitCode, double step, ReadingType type)
    : AxisKind(kindId, QColor(QRgb(color)), unitCode, step, type)
{
}

AxisKind::AxisKind(int kindId, const QColor &color, int unitCode, double step, ReadingType type)
    : m_kindId(kindId)
    , m_color(color)
    , m_unitCode(unitCode)
    , m_step(step)
    , m_readingType(type)
{
}

AxisKind::~AxisKind() = default;

void AxisKind::setLimits(double a, double b)
{
    m_lowerLimit = qMin(a, b);
    m_upperLimit = qMax(a, b);
    m_hasLimits = true;
}

void AxisKind::clamp(CursorMeasurements &point) const
{
    if (!m_hasLimits)
        return;
    // A NaN fails both comparisons below, so it is left in place.
    const double v = value(point);
    if (m_lowerLimit > v)
        writeReading(point, m_lowerLimit);
    else if (v > m_upperLimit)
        writeReading(point, m_upperLimit);
}

// A field added to the class has to be copied here and compared in sameSettings(), or copies lose
// it unnoticed.
void AxisKind::copyFrom(const AxisKind &other)
{
    m_kindId = other.m_kindId;
    m_color = other.m_color;
    m_unitCode = other.m_unitCode;
    m_step = other.m_step;
    m_lowerLimit = other.m_lowerLimit;
    m_upperLimit = other.m_upperLimit;
    m_hasLimits = other.m_hasLimits;
    m_showsLabels = other.m_showsLabels;
    m_offsetCorrection = other.m_offsetCorrection;
    m_readingType = other.m_readingType;
}

bool AxisKind::sameSettings(const AxisKind &other) const
{
    // Doubles are compared exactly, and the limits count even while m_hasLimits is false.
    return m_kindId == other.m_kindId && m_color == other.m_color && m_unitCode == other.m_unitCode
        && m_step == other.m_step && m_lowerLimit == other.m_lowerLimit && m_upperLimit == other.m_upperLimit
        && m_hasLimits == other.m_hasLimits && m_showsLabels == other.m_showsLabels
        && m_offsetCorrection == other.m_offsetCorrection && m_readingType == other.m_readingType;
}

void AxisKind::moveBy(CursorMeasurements &point, double delta) const
{
    // One lock spans the read and the write, so no other change slips between them. An int reading
    // of 5 moved by 0.6 becomes 5.6 and is cut back to 5.
    ParamLocker locker;
    writeReading(point, value(point) + delta);
}

double AxisKind::value(CursorMeasurements &point) const
{
    ParamLocker locker;
    return reading(point)->variantValue().toDouble();
}

void AxisKind::setValue(CursorMeasurements &point, double value) const
{
    writeReading(point, value);
}

hmi::param::Param *AxisKind::watchNode(CursorMeasurements &point) const
{
    ParamLocker locker;
    return reading(point);
}

hmi::param::Param *AxisKind::valueNode(CursorMeasurements &point) const
{
    ParamLocker locker;
    return reading(point);
}

double AxisKind::step(CursorMeasurements &) const
{
    return m_step;
}

void AxisKind::writeReading(CursorMeasurements &point, double value) const
{
    ParamLocker locker;
    hmi::param::Leaf *leaf = reading(point);
    if (m_readingType == ReadingType::Double) {
        leaf->setVariant(value);
        return;
    }
    // A NaN has no integer; a value beyond the int range goes to its end, and
    // the reading's own limits bound it further.
    if (std::isnan(value))
        return;
    // Cut first, then bounded, so that the cast below is defined: -2.7 gives -2 and 3e9 gives
    // 2147483647.
    const double bounded =
        qBound(double(std::numeric_limits<int>::min()), std::trunc(value), double(std::numeric_limits<int>::max()));
    leaf->setVariant(static_cast<int>(bounded));
}
