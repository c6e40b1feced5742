/*
 * Turns the lateral-wave settings of a TOFD scan into a sample window for the decoder and into
 * coloured bands for the picture. Both place times through fraction, which reads the scan's start
 * and stop time anew on each call, so the caller's parameter lock has to cover the whole call for
 * the ends to agree. The object holds only a reference to the scan configuration, which has to
 * outlive it. bandPolygon uses no settings and turns a band's fractions into pixels for a given
 * picture size.
 */
#include "views/types/tofdstraightening.h"

#include "views/framework/viewlayoutmode.h"

#include "document/stages/framedecoder.h"

#include "config/scantypes/tofdscanconfig.h"

#include "param/core/leaf.h"

#include <cmath>
#include <limits>

namespace tofdstraighteningdetail {

// The cast is unchecked: only members that are leaves may be passed.
double valueOf(hmi::param::Param *member)
{
    // A computed member is brought up to date by its read.
    return static_cast<hmi::param::Leaf *>(member)->variantValue().toDouble();
}

bool flagOf(hmi::param::Param *member)
{
    return static_cast<hmi::param::Leaf *>(member)->variantValue().toBool();
}

bool truncatedSample(double value, qint32 *sample)
{
    // Truncated before the range test, so a value just above the largest integer still fits; on
    // false the sample is not written.
    const double t = std::trunc(value);
    if (!std::isfinite(t) || t < double(std::numeric_limits<qint32>::min())
        || t > double(std::numeric_limits<qint32>::max()))
        return false;
    *sample = qint32(t);
    return true;
}

// A share of a picture side in pixels; a share from the settings may be
// anything, so it is kept well inside the int range.
int pixelOf(int extent, double share)
{
    constexpr double bound = 1e6;
    const double pixel = extent * share;
    // A share of 1e9 on 500 pixels ends at 1000000, while a NaN or an infinity gives 0.
    return std::isfinite(pixel) ? int(std::fmax(-bound, std::fmin(bound, pixel))) : 0;
}

} // namespace tofdstraighteningdetail

TofdStraightening::TofdStraightening(const TofdScanConfig &tofd)
    : m_tofd(tofd)
{
}

double TofdStraightening::fraction(double time) const
{
    const double first = tofdstraighteningdetail::valueOf(m_tofd.startTime());
    const double extent = tofdstraighteningdetail::valueOf(m_tofd.stopTime()) - first;
    // For a scan from 10 to 30, time 15 gives 0.25. The result is not clamped: time 5 gives -0.25.
    return std::isfinite(extent) && extent != 0.0 ? (time - first) / extent : 0.0;
}

bool TofdStraightening::fillWindow(int samples, FrameDecoder &decoder) const
{
    // Reset before anything can return, so each early exit leaves the decoder with straightening
    // off and no window of an earlier call.
    decoder.straighten = false;
    decoder.trackingWindow = TrackingWindow();
    if (!tofdstraighteningdetail::flagOf(m_tofd.activateStraightening()))
        return true;
    const double position = tofdstraighteningdetail::valueOf(m_tofd.lateralWavePosition());
    const double tolerance = tofdstraighteningdetail::valueOf(m_tofd.lateralWaveTolerance());
    TrackingWindow window;
    // For 200 samples over times 0 to 10, position 3.03 and tolerance 0.5 give start 50, end 70
    // and centre 60, the centre being cut from 60.6 and not rounded.
    if (!tofdstraighteningdetail::truncatedSample(samples * fraction(position - tolerance), &window.start)
        || !tofdstraighteningdetail::truncatedSample(samples * fraction(position + tolerance), &window.end)
        || !tofdstraighteningdetail::truncatedSample(samples * fraction(position), &window.centre))
        return false;
    window.polarity = qint32(m_tofd.peakPolarity()->value()) == 0 ? -1 : 1;
    // The decoder is switched on only after all three numbers have fitted, so it does not see a
    // half-filled window.
    decoder.straighten = true;
    decoder.trackingWindow = window;
    return true;
}

QList<TofdStraightening::Band> TofdStraightening::bands() const
{
    QList<Band> marked;
    if (tofdstraighteningdetail::flagOf(m_tofd.activateStraightening())
        && tofdstraighteningdetail::flagOf(m_tofd.straighteningIndicators())) {
        const double position = tofdstraighteningdetail::valueOf(m_tofd.lateralWavePosition());
        const double tolerance = tofdstraighteningdetail::valueOf(m_tofd.lateralWaveTolerance());
        // An end may fall outside the picture: position 1 with tolerance 2 on a scan from 0 to 10
        // gives -0.1 to 0.3.
        marked.append({fraction(position - tolerance), fraction(position + tolerance), windowBandColour});
    }
    if (tofdstraighteningdetail::flagOf(m_tofd.removalActive())
        && tofdstraighteningdetail::flagOf(m_tofd.removalIndicators())) {
        const double start = tofdstraighteningdetail::valueOf(m_tofd.removalZoneStart());
        // The settings hold the zone as a start and a length, so its far end is their sum.
        marked.append({fraction(start), fraction(start + tofdstraighteningdetail::valueOf(m_tofd.removalZoneRange())),
                       removalBandColour});
    }
    return marked;
}

QPolygon TofdStraightening::bandPolygon(double a, double b, int width, int height, int layoutMode)
{
    QPolygon band;
    if (layoutMode == HorizontalLayout || layoutMode == HorizontalMirroredLayout) {
        // On a height of 400 the fractions 0.25 and 0.5 give the rows 100 and 200. The first
        // corner is repeated at the end to close the outline.
        const int y0 = tofdstraighteningdetail::pixelOf(height, a);
        const int y1 = tofdstraighteningdetail::pixelOf(height, b);
        band << QPoint(0, y0) << QPoint(width, y0) << QPoint(width, y1) << QPoint(0, y1) << QPoint(0, y0);
    } else {
        const int x0 = tofdstraighteningdetail::pixelOf(width, a);
        const int x1 = tofdstraighteningdetail::pixelOf(width, b);
        band << QPoint(x0, 0) << QPoint(x0, height) << QPoint(x1, height) << QPoint(x1, 0) << QPoint(x0, 0);
    }
    return band;
}
