/*
 * Computes where a curve point may lie between its neighbours and moves or tests points against
 * that region. The neighbours are optional: one that was not set adds no limit to the ranges.
 * xRange() applies bounds and gaps, yRangeAt() applies bounds and cones, and xRangeForY() narrows
 * xRange() by the cones; the moving and testing methods combine these. A range can come out
 * reversed, with its first end above its second, when nothing fits.
 */
#include "config/processing/curvepointlimiter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

CurvePointLimiter::CurvePointLimiter(double slope, double gap, std::pair<int, int> xBounds,
                                     std::pair<double, double> yBounds)
    : m_slope(slope)
    , m_gap(gap)
    , m_xBounds(xBounds)
    , m_yBounds(yBounds)
{
    // A NaN slope passes, as it compares false.
    if (slope <= 0.0)
        throw std::logic_error("The slope limit of a curve point must be positive.");
}

void CurvePointLimiter::setPrevious(const Point &point)
{
    m_previous = point;
    m_hasPrevious = true;
}

void CurvePointLimiter::setNext(const Point &point)
{
    m_next = point;
    m_hasNext = true;
}

std::pair<double, double> CurvePointLimiter::yRangeAt(double x) const
{
    double lo = m_yBounds.first;
    double hi = m_yBounds.second;
    if (m_hasPrevious) {
        const double d = m_slope * (x - m_previous.x);
        lo = std::max(m_previous.y - d, lo);
        hi = std::min(m_previous.y + d, hi);
    }
    if (m_hasNext) {
        // Left of the next point d is negative, so adding it gives the lower bound and subtracting
        // it the upper one. With slope 2 and the next point at (20, 9), x = 18 gives d = -4 and
        // the range 5 to 13.
        const double d = m_slope * (x - m_next.x);
        lo = std::max(m_next.y + d, lo);
        hi = std::min(m_next.y - d, hi);
    }
    return {lo, hi};
}

std::pair<int, int> CurvePointLimiter::xRange() const
{
    int lo = m_xBounds.first;
    int hi = m_xBounds.second;
    if (m_hasPrevious)
        lo = std::max(lo, int(m_previous.x + m_gap));
    if (m_hasNext)
        hi = std::min(hi, int(m_next.x - m_gap));
    return {lo, hi};
}

std::pair<int, int> CurvePointLimiter::xRangeForY(double y) const
{
    std::pair<int, int> range = xRange();
    if (m_hasPrevious) {
        const double d = (y - m_previous.y) / m_slope;
        // Both signs of d are tried because y may lie above or below the neighbour; the larger
        // result is the one that counts. With slope 2, a previous point at (10, 5) and y = 9, d is
        // 2 and x starts at 12. Rounding is inward, up here and down for the next point.
        range.first = std::max({range.first, int(std::ceil(m_previous.x + d)), int(std::ceil(m_previous.x - d))});
    }
    if (m_hasNext) {
        const double d = (y - m_next.y) / m_slope;
        range.second = std::min({range.second, int(std::floor(m_next.x + d)), int(std::floor(m_next.x - d))});
    }
    return range;
}

void CurvePointLimiter::constrain(Point &point) const
{
    const std::pair<int, int> range = xRange();
    const int xi = int(point.x);
    if (xi < range.first || xi > range.second) {
        // Each end is halved before adding, so the sum of two large ends cannot overflow.
        const int mid = range.first / 2 + range.second / 2;
        point.x = xi < mid ? range.first : range.second;
    }
    // Must follow the move of x, as the allowed heights depend on it.
    const std::pair<double, double> y = yRangeAt(point.x);
    if (point.y < y.first || point.y > y.second)
        point.y = point.y < 0.5 * y.first + 0.5 * y.second ? y.first : y.second;
}

bool CurvePointLimiter::accepts(const Point &point) const
{
    const std::pair<int, int> range = xRangeForY(point.y);
    if (int(point.x) < range.first || int(point.x) > range.second)
        return false;
    const std::pair<double, double> y = yRangeAt(point.x);
    return y.first <= point.y && point.y <= y.second;
}

void CurvePointLimiter::clampXWithOffset(Point &point, int dx) const
{
    const std::pair<int, int> range = xRangeForY(point.y);
    // The fraction of the moved x is dropped. The lower end is applied last, so it wins if the
    // range is reversed.
    point.x = std::max(std::min(int(dx + point.x), range.second), range.first);
}

void CurvePointLimiter::clampYWithOffset(Point &point, double dy) const
{
    const std::pair<double, double> y = yRangeAt(point.x);
    point.y = std::max(std::min(point.y + dy, y.second), y.first);
}

// Uses the previous point without checking that it was set; isEmpty() makes that check before
// calling.
bool CurvePointLimiter::withinPreviousCone(const Point &point) const
{
    if (point.x < xRange().first)
        return false;
    const double d = (point.x - m_previous.x) * m_slope;
    return m_previous.y - d <= point.y && point.y <= m_previous.y + d;
}

bool CurvePointLimiter::isEmpty() const
{
    // Neighbours closer than two gaps leave no room either, even when the
    // next one lies in the previous one's cone.
    if (m_hasPrevious && m_hasNext && !withinPreviousCone(m_next))
        return true;
    // With a gap of 2 and neighbours at x = 10 and 13, the range runs from 12 to 11 and is empty.
    const std::pair<int, int> range = xRange();
    return range.second < range.first;
}
