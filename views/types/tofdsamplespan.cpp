/*
 * Places values as fractions of a span and turns a position with its tolerance into whole sample
 * numbers.
 */
#include "views/types/tofdsamplespan.h"

#include <cmath>
#include <limits>

namespace {

bool toInt(double value, int *out)
{
    if (!std::isfinite(value) || value < double(std::numeric_limits<int>::min())
        || value > double(std::numeric_limits<int>::max()))
        return false;
    *out = int(value);
    return true;
}

} // namespace

bool TofdSampleSpan::isValid() const
{
    // A NaN or infinite end makes the difference non-finite too, so one test covers both ends.
    const double extent = m_end - m_first;
    return std::isfinite(extent) && extent != 0.0;
}

double TofdSampleSpan::fraction(double v) const
{
    return isValid() ? (v - m_first) / (m_end - m_first) : 0.0;
}

bool TofdSampleSpan::trackingWindow(int n, double m, double t, int polaritySetting, TrackingWindow *window) const
{
    if (!isValid())
        return false;
    // Filled aside, so a failure leaves the caller's window untouched.
    TrackingWindow made;
    // For a span of 0 to 10, n 100, m 2.26 and t 0.5, start is 17, end 27 and centre 23.
    if (!toInt(std::trunc(n * fraction(m - t)), &made.start) || !toInt(std::trunc(n * fraction(m + t)), &made.end)
        || !toInt(std::floor(n * fraction(m) + 0.5), &made.centre))
        return false;
    made.polarity = polaritySetting == 0 ? -1 : 1;
    *window = made;
    return true;
}
