/*
 * Turns the echoes of a wedge scan into a straight line and reads the wedge's angle, height and
 * delay off it. The fit line's compute gathers one point per usable record, and the least-squares
 * helper solves for intercept and slope. The measured values pull those two numbers through the
 * line's accessors, which bring the line up to date first, so callers need no order of their own.
 * Both compute methods return true with 0 as the result when the data does not suffice.
 */
#include "config/extendedscan/wedgemeasurement.h"

#include "config/extendedscan/extendedscancontext.h"
#include "config/extendedscan/extendedscanmembers.h"

#include "param/core/paramlocker.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// The least-squares line y = c0 * q + c1 * x through the points; false for
// fewer than two distinct x.
bool wedgeMeasurementFit(const QVector<QPointF> &points, double q, double *c0, double *c1)
{
    // Held as a double so that the sums below are worked out in floating point. With q = 1 and the
    // points (0,1), (1,3), (2,5): n = 3, sx = 3, sy = 9, sxx = 5, sxy = 13, so the determinant is
    // 6, c0 = (45 - 39) / 6 = 1 and c1 = (39 - 27) / 6 = 2.
    const double n = points.size();
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (const QPointF &p : points) {
        sx += p.x();
        sy += p.y();
        sxx += p.x() * p.x();
        sxy += p.x() * p.y();
    }
    // The normal equations of the columns (q, x).
    const double determinant = q * q * n * sxx - q * sx * q * sx;
    // The determinant is 0 when all x agree. Neither output is written then, which the caller
    // relies on.
    if (points.size() < 2 || std::abs(determinant) < 1e-12)
        return false;
    *c0 = (q * sy * sxx - q * sx * sxy) / determinant;
    *c1 = (q * q * n * sxy - q * sx * q * sy) / determinant;
    return true;
}

} // namespace

WedgeFitLine::WedgeFitLine(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                           const ExtendedScanMembers *members)
    : ComputedParam(parent, name)
    , m_scan(scan)
    , m_members(members)
{
    hmi::param::ParamLocker locker;
    addInput(members->measurementRecords());
}

WedgeFitLine::~WedgeFitLine() = default;

double WedgeFitLine::intercept()
{
    updateIfNeeded();
    return m_intercept;
}

double WedgeFitLine::slope()
{
    updateIfNeeded();
    return m_slope;
}

bool WedgeFitLine::compute()
{
    // Cleared first, so that an early return or a failed fit leaves 0 and not the line of earlier
    // records.
    m_intercept = 0.0;
    m_slope = 0.0;
    const ExtendedMeasurementList::List records = m_members->measurementRecords()->value();
    WedgeMeasurementInputs inputs;
    // The sample count divides below, so 0 has to leave here.
    if (records.size() < 2 || !m_scan->wedgeMeasurementInputs(&inputs) || inputs.recordCount < 3
        || inputs.sampleCount == 0)
        return true;
    const bool tangent = m_members->tangentMode()->value();
    const QVector<QPointF> &elements = m_members->elementPoints();
    QVector<QPointF> points;
    // Only the records, and in tangent mode the element points, that the
    // element range reaches take part.
    for (int i = 0; i < inputs.recordCount; ++i) {
        const int at = inputs.firstElement + i;
        // Ends the loop instead of skipping: with 7 records, first element 5 and a count of 4,
        // records 5 and 6 are used. A negative first element yields no points at all.
        if (at < 0 || at >= records.size() || (tangent && at >= elements.size()))
            break;
        const WedgeMeasurementRecord &record = records.at(at);
        // The sample's share of the range, in floating point: sample 50 of 200 in a range from 10
        // to 30 lies at 10 + 20 * 50 / 200 = 15.
        const double path =
            record.rangeStart + (record.rangeEnd - record.rangeStart) * record.sampleIndex / inputs.sampleCount;
        if (!tangent) {
            // The position counts from element 0, not from the start of the range, so the
            // intercept belongs to element 0.
            points.append(QPointF(at * inputs.elementSpacing, path));
            continue;
        }
        const QPointF element = elements.at(at);
        const double length = std::hypot(element.x(), element.y());
        // An element at the origin gives no direction to place its echo along, and its length
        // would divide by 0.
        if (length <= 0.0)
            continue;
        // The element's vector is stretched to this radius: element (3,4) has length 5, so with an
        // offset of 2 and a path of 8 the echo lies at (6,8), before the origin is taken off.
        const double radius = m_members->radialOffset() + path;
        points.append(element * (radius / length) - m_members->referenceOrigin());
    }
    // The result can be ignored, as a failed fit leaves the zeros set above.
    wedgeMeasurementFit(points, constantTerm, &m_intercept, &m_slope);
    return true;
}

WedgeMeasuredValue::WedgeMeasuredValue(hmi::param::Param *parent, const QString &name, Quantity quantity,
                                       const ExtendedScanContext *scan, const ExtendedScanMembers *members,
                                       hmi::param::ComputedParam *input)
    : ComputedParam(parent, name)
    , m_quantity(quantity)
    , m_scan(scan)
    , m_members(members)
{
    hmi::param::ParamLocker locker;
    addInput(input);
}

WedgeMeasuredValue::~WedgeMeasuredValue() = default;

double WedgeMeasuredValue::value()
{
    updateIfNeeded();
    return m_value;
}

bool WedgeMeasuredValue::compute()
{
    WedgeFitLine *line = m_members->fitLine();
    WedgeMeasurementInputs inputs;
    const bool measured = m_scan->wedgeMeasurementInputs(&inputs);
    switch (m_quantity) {
    case Quantity::Angle: {
        // Outside tangent mode the slope is sound path per distance along the array, hence a sine;
        // in tangent mode it is a ratio of coordinates. A slope of 0.5 gives 30 degrees as a sine
        // and about 26.6 as a tangent.
        const double slope = line->slope();
        // A sine beyond 1 is a line steeper than any beam: taken as 90 degrees.
        const double radians =
            m_members->tangentMode()->value() ? std::atan(slope) : std::asin(std::clamp(slope, -1.0, 1.0));
        m_value = radians * 180.0 / M_PI;
        return true;
    }
    case Quantity::Height: {
        // Distance back from element 0 to where the line is read: length 40, offset 2 and back
        // distance 8 give 30. An intercept of 20 and a slope of 0.5 then make the height 20 - 15 =
        // 5.
        const double back = apertureShare * inputs.probeLength + inputs.elementOffset + inputs.wedgeBackDistance;
        m_value = measured ? line->intercept() * WedgeFitLine::constantTerm - line->slope() * back : 0.0;
        return true;
    }
    case Quantity::Delay: {
        // Doubled for the way there and back, and never negative: heights of 12 and 10 at velocity
        // 2 give a delay of 2.
        const double height = m_members->measuredHeight()->value();
        m_value =
            measured && inputs.velocity > 0.0 ? 2.0 * std::abs(height - inputs.wedgeBackHeight) / inputs.velocity : 0.0;
        return true;
    }
    }
    return true;
}
