/*
 * Turns the samples under a box into counts, mean, deviation, extremes and a zone with its area
 * and corners. The grid and beam measurements both make two passes. The first finds the samples
 * inside the box and sums them, the second needs the maximum found there, because zoneBandOf may
 * set its threshold relative to it. finishZone then maps the zone's extent onto the reading
 * extent. Both functions reset their outputs on entry and share no state between calls, while
 * pointGroupRegion works on cursor positions alone and reads no samples.
 */
#include "views/cursors/boxregionstatistics.h"

#include "views/cursors/hviewcursor.h"

#include "document/frames/sampleblock.h"

#include "support/fuzzycompare.h"
#include "support/intersections.h"
#include "support/polygons.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace boxregion {

namespace {

// Worked out from the header's exponents: 6 gives a tolerance of 1e-6, 9 gives 1e-9.
const double amplitudeTolerance = std::pow(10.0, -amplitudeToleranceExponent);
const double depthTolerance = std::pow(10.0, -depthToleranceExponent);

// The range is symmetric and includes both ends. A sample outside it takes no part in the count,
// the sums, the extremes or the zone. sumSpan and zoneSpanOf spell out the same test in their
// loops, so a change here has to be made there too.
inline bool isValidSample(int sample)
{
    return sample <= HViewCursor::highestSample && sample >= -HViewCursor::highestSample;
}

// The corner of a zone along one side: origin + (value - start) * size /
// span, or the origin where the span is 0 or the result is not finite.
double zoneCorner(double origin, double value, double start, double size, double span)
{
    // With origin 10, start 2, size 20 and span 4, a value of 3 lands at 10 + 1 * 20 / 4 = 15.
    if (span == 0.0)
        return origin;
    const double corner = origin + (value - start) * size / span;
    return std::isfinite(corner) ? corner : origin;
}

// Maps the zone's extent from the coordinates in which it was collected (startX and spanX, startY
// and spanY) to the reading extent. Expects a freshly reset zone, since the early return leaves
// its corners as they are, and does not touch zoneArea.
void finishZone(const ExtentRect &zoneExtent, const ExtentRect &reading, double startX, double spanX, double startY,
                double spanY, bool alongX, bool alongY, ZoneResult &zone)
{
    // A reading extent that is not finite gives equal corners, which are
    // not stored.
    if (!std::isfinite(reading.x) || !std::isfinite(reading.y) || !std::isfinite(reading.width)
        || !std::isfinite(reading.height))
        return;
    // Both corners start at the reading origin. They stay there when no sample fell into the zone,
    // and along a side whose flag is false.
    zone.x1 = zone.x2 = reading.x;
    zone.y1 = zone.y2 = reading.y;
    if (!zoneExtent.isValid())
        return;
    if (alongX) {
        zone.x1 = zoneCorner(reading.x, zoneExtent.x, startX, reading.width, spanX);
        zone.x2 = zoneCorner(reading.x, zoneExtent.x + zoneExtent.width, startX, reading.width, spanX);
    }
    if (alongY) {
        zone.y1 = zoneCorner(reading.y, zoneExtent.y, startY, reading.height, spanY);
        zone.y2 = zoneCorner(reading.y, zoneExtent.y + zoneExtent.height, startY, reading.height, spanY);
    }
}

// Keeps a NaN or an infinity from a division out of the results that callers see.
double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

// The grid's depth of a sample: the cell value as a share of the beam's
// samples, between the beam's start and end depth; false for a sample
// whose beam the table does not hold.
bool sampleDepth(const SampleBlock &row, int j, const GridRegionInput &input, double &depth)
{
    const QVector<qint32> &first = row.sourceIndices();
    if (j >= first.size())
        return false;
    // Data kind 4 stores the beam number itself. The other kinds store a running index over the
    // samples of the beams: with a divisor of 100, index 250 is sample 50 of beam 2. The divisor
    // must be above 0, which gridRegionStatistics checks before it gets here.
    const qint64 v = first.at(j);
    const qint64 beam = input.dataKind == 4 ? v : v / input.divisor;
    if (beam < 0 || beam >= input.beams.size())
        return false;
    const BeamSpan &span = input.beams.at(int(beam));
    // For index 250 and divisor 100 the share is 50 / 100 = 0.5. A beam from depth 10 to 30 then
    // gives 0.5 * 20 = 10, or 20 when depthOrigin adds the start depth.
    const double share = double(cellValue(row, j, input.divisor, input.dataKind)) / input.divisor;
    depth = share * (span.endDepth - span.startDepth) + (input.depthOrigin ? span.startDepth : 0.0);
    return std::isfinite(depth);
}

// The samples of a row with m samples whose centres lie within [low, high]
// of the data rectangle's second range: [first, last], empty when first >
// last.
void sampleWindow(const QRectF &rect, int m, double low, double high, int &first, int &last)
{
    first = 0;
    last = -1;
    const double h = rect.height();
    if (m <= 0)
        return;
    auto position = [&](int j) { return rect.y() + (j + cellCentre) / m * h; };
    auto inside = [&](int j) {
        const double p = position(j);
        return p >= low && p <= high;
    };
    // Without height the samples share one position, so either the whole row is inside or none of
    // it. This also keeps the inverse mapping below from dividing by 0.
    if (h == 0.0) {
        if (inside(0)) {
            first = 0;
            last = m - 1;
        }
        return;
    }
    // The window from the inverse of the mapping, then the edges checked
    // sample by sample against the same test as the inside.
    double a = (low - rect.y()) / h * m - cellCentre;
    // For a rectangle from 0 with height 10 and 10 samples, the bounds 2 and 5 give a = 1.5 and b
    // = 4.5. Rounding outwards gives samples 1 to 5, and the edge checks drop 1 (centre 1.5) and 5
    // (centre 5.5), which leaves [2, 4].
    double b = (high - rect.y()) / h * m - cellCentre;
    // A negative height runs the positions downwards, so the low bound belongs to the higher
    // index.
    if (h < 0.0)
        std::swap(a, b);
    // Has to come before the conversions to int, which are undefined for values that int cannot
    // hold.
    if (!std::isfinite(a) || !std::isfinite(b) || b < -1.0 || a > double(m))
        return;
    first = int(std::max(0.0, std::floor(a)));
    last = int(std::min(double(m - 1), std::ceil(b)));
    while (first <= last && !inside(first))
        ++first;
    while (last >= first && !inside(last))
        --last;
}

// The sums of the valid samples of a span and its extremes, in one pass
// without branches, which the compiler vectorises.
struct SpanSums
{
    qint64 count = 0;
    qint64 sum = 0;
    qint64 squares = 0;
    int smallest = std::numeric_limits<int>::max();
    int largest = std::numeric_limits<int>::min();
};

// Needs first and last to lie within the row; an empty span gives a count of 0. Without a valid
// sample the extremes keep their starting limits, so callers must test the count before they use
// them.
SpanSums sumSpan(const qint16 *samples, int first, int last)
{
    constexpr int highest = HViewCursor::highestSample;
    qint64 count = 0;
    qint64 sum = 0;
    qint64 squares = 0;
    int smallest = std::numeric_limits<int>::max();
    int largest = std::numeric_limits<int>::min();
    for (int j = first; j <= last; ++j) {
        const int s = samples[j];
        const bool valid = s <= highest && s >= -highest;
        // An invalid sample adds 0 to both sums instead of being skipped, which keeps the loop
        // free of branches.
        const int v = valid ? s : 0;
        count += valid;
        sum += v;
        // The square of a 16-bit value is at most 2^30 and fits an int; the running total needs
        // the 64 bits.
        squares += v * v;
        smallest = std::min(smallest, valid ? s : std::numeric_limits<int>::max());
        largest = std::max(largest, valid ? s : std::numeric_limits<int>::min());
    }
    SpanSums sums;
    sums.count = count;
    sums.sum = sum;
    sums.squares = squares;
    sums.smallest = smallest;
    sums.largest = largest;
    return sums;
}

// The value comes from sumSpan over the same span, so it is found; the fallback merely keeps the
// result inside the span. Searching afterwards, and just when a row improves the extreme, spares
// sumSpan from tracking indexes.
int firstIndexOf(const qint16 *samples, int first, int last, int value)
{
    for (int j = first; j <= last; ++j)
        if (samples[j] == value)
            return j;
    return first;
}

// Searches from the back, so that among equal maxima the last one is reported, matching the >=
// test in the callers.
int lastIndexOf(const qint16 *samples, int first, int last, int value)
{
    for (int j = last; j >= first; --j)
        if (samples[j] == value)
            return j;
    return last;
}

// The amplitude zone as a band of sample values: a valid sample is in the
// zone when its value, or its magnitude, lies in [low, high]. The band
// gives the criterion's own answer for every sample value.
struct ZoneBand
{
    // The default bounds, low above high, form an empty band that no sample meets.
    bool magnitude = true;
    int low = 1;
    int high = 0;
};

// Solving the criterion once for whole sample values lets the second pass compare integers instead
// of converting each sample to percent. The result depends on maxValue when the mode is relative,
// so the first pass must be complete.
ZoneBand zoneBandOf(const AnnotationCriteria &criteria, double maxValue)
{
    constexpr int highest = HViewCursor::highestSample;
    ZoneBand band;
    if (criteria.detectionMode == AnnotationCriteria::amplitudeRange) {
        band.magnitude = criteria.absolute;
        const auto inside = [&](int v) {
            // Passes false for absolute because v already stands for the magnitude when the band
            // works on magnitudes.
            return inAmplitudeRange(v, criteria.minAmplitude, criteria.maxAmplitude, false);
        };
        const double scale = HViewCursor::sampleToAmplitude;
        const double lowGuess = (criteria.minAmplitude - amplitudeTolerance * toleranceScale) / scale;
        const double highGuess = (criteria.maxAmplitude + amplitudeTolerance * toleranceScale) / scale;
        // Written as a negation so that NaN bounds also end with the empty band, as reversed
        // bounds do.
        if (!(lowGuess <= highGuess))
            return band;
        // Clamping to one step beyond the valid range keeps the conversion to int defined and the
        // loops below bounded. If no value meets the criterion, low ends above high and the band
        // is empty.
        int low = int(std::clamp(std::ceil(lowGuess), -highest - 1.0, highest + 1.0));
        int high = int(std::clamp(std::floor(highGuess), -highest - 1.0, highest + 1.0));
        // The guesses are the bounds within a rounding: the criterion settles
        // them.
        while (low > -highest - 1 && inside(low - 1))
            --low;
        while (low <= highest && !inside(low))
            ++low;
        while (high < highest + 1 && inside(high + 1))
            ++high;
        while (high >= -highest && !inside(high))
            --high;
        band.low = low;
        band.high = high;
        return band;
    }
    // A maximum of 24000 with an attenuation of 6 gives t = 12000: the zone holds magnitudes from
    // 12000 up, or from 0 to 12000 when inverted. The threshold itself belongs to the zone in both
    // cases.
    const double t = maxValue * criteria.attenuation / attenuationScale;
    if (std::isnan(t))
        return band;
    const auto inside = [&](int m) {
        return passesRelativeThreshold(m, criteria.attenuation, maxValue, criteria.inverted);
    };
    // Rounds towards the inside of the zone: a threshold of 100.5 gives 101 as the lower bound, or
    // 100 as the upper bound when inverted. The clamp bounds the loops that follow.
    const int bound = int(std::clamp(criteria.inverted ? std::floor(t) : std::ceil(t), -1.0, highest + 1.0));
    if (criteria.inverted) {
        int high = bound;
        while (high < highest + 1 && inside(high + 1))
            ++high;
        while (high >= 0 && !inside(high))
            --high;
        band.low = 0;
        band.high = high;
    } else {
        int low = bound;
        while (low > 0 && inside(low - 1))
            --low;
        while (low <= highest && !inside(low))
            ++low;
        band.low = low;
        band.high = highest;
    }
    return band;
}

// The zone's samples of a span: how many, the sum of their indexes, the
// first and the last (-1 for none).
struct ZoneSpan
{
    qint64 count = 0;
    qint64 indexSum = 0;
    int first = -1;
    int last = -1;
};

// The template parameter fixes the choice between value and magnitude at compile time, so the loop
// does not test it for each sample.
template <bool magnitude>
ZoneSpan zoneSpanOf(const qint16 *samples, int first, int last, int low, int high)
{
    constexpr int highest = HViewCursor::highestSample;
    const auto inZone = [low, high](int s) {
        const int v = magnitude ? std::abs(s) : s;
        return s <= highest && s >= -highest && v >= low && v <= high;
    };
    qint64 count = 0;
    qint64 indexSum = 0;
    for (int j = first; j <= last; ++j) {
        const bool in = inZone(samples[j]);
        count += in;
        // The sum of indexes lets beamRegionStatistics total a pitch that changes linearly along
        // the beam without visiting the samples again.
        indexSum += in ? j : 0;
    }
    ZoneSpan span;
    span.count = count;
    span.indexSum = indexSum;
    if (count == 0)
        return span;
    // Runs when at least one sample is in the zone, so both searches find an index and stop there.
    for (int j = first; j <= last && span.first < 0; ++j)
        if (inZone(samples[j]))
            span.first = j;
    for (int j = last; j >= first && span.last < 0; --j)
        if (inZone(samples[j]))
            span.last = j;
    return span;
}

ZoneSpan zoneSpan(const qint16 *samples, int first, int last, const ZoneBand &band)
{
    return band.magnitude ? zoneSpanOf<true>(samples, first, last, band.low, band.high)
                          : zoneSpanOf<false>(samples, first, last, band.low, band.high);
}

// The deviation in percent from the sums of the samples and of their
// squares.
double deviationPercent(double count, double sum, double squares)
{
    const double scale = HViewCursor::sampleToAmplitude;
    // For the samples 1 and 3 the sum is 4 and the squares add up to 10: (10 - 16 / 2) / 2 = 1, a
    // deviation of one sample step before scaling. Rounding can push the difference slightly below
    // 0, which the max stops before the square root. The count must be above 0.
    const double variance = std::max(0.0, squares - sum * sum / count) * scale * scale / count;
    return finiteOr(std::sqrt(variance), 0.0);
}
} // namespace

bool withinTolerance(double v, double low, double high, double t)
{
    // Both widened bounds are included, and a NaN value fails the test.
    return low - t * toleranceScale <= v && v <= high + t * toleranceScale;
}

double percentOf(double part, double whole)
{
    if (isNearZero(whole, nearZero))
        return 0.0;
    return part * percentScale / whole;
}

double samplePercent(double sample)
{
    return sample * HViewCursor::sampleToAmplitude;
}

bool inAmplitudeRange(double sample, double low, double high, bool absolute)
{
    const double p = samplePercent(absolute ? std::fabs(sample) : sample);
    return withinTolerance(p, low, high, amplitudeTolerance);
}

bool passesRelativeThreshold(double sample, double factor, double maximum, bool inverted)
{
    // Compares magnitudes, so -12000 passes a threshold of 12000 just as 12000 does. zoneBandOf
    // settles its bounds with this function, which ties the integer band to this rule.
    const double m = std::fabs(sample);
    const double t = maximum * factor / attenuationScale;
    return inverted ? m <= t : m >= t;
}

bool amplitudeDb(double sample, double reference, double gain, double &db)
{
    // The negated comparison also turns away a NaN reference.
    if (!(reference > 0.0) || !std::isfinite(sample) || !std::isfinite(gain))
        return false;
    const double ratio = std::trunc(sample / reference);
    // Must precede the cast to qint16, because converting a double outside the target's range is
    // undefined.
    if (!std::isfinite(ratio) || std::fabs(ratio) > std::numeric_limits<qint16>::max())
        return false;
    const double a = samplePercent(double(qint16(ratio))) * std::pow(10.0, -gain / 20.0);
    if (a == 0.0)
        return false;
    // The logarithm takes the magnitude: a negative amplitude is negated first, and 0 was turned
    // away above since its logarithm is not finite.
    const double result = 20.0 * std::log10(a >= signThreshold ? a : -a);
    if (!std::isfinite(result))
        return false;
    db = result;
    return true;
}

quint32 scanPositionIndex(qint64 a, qint64 b, bool encoded, qint64 positionCount)
{
    // Unsigned addition wraps instead of overflowing. With 360 positions on an encoded
    // acquisition, 350 + 20 gives 370 and then index 10.
    const quint32 sum = quint32(a) + quint32(b);
    if (!encoded || positionCount <= 0)
        return sum;
    return sum % quint32(positionCount);
}

qint64 cellValue(const SampleBlock &row, int sample, int divisor, int dataKind)
{
    if (sample < 0)
        return 0;
    if (dataKind == 4) {
        const QVector<qint32> &start = row.gateAIndices();
        const QVector<qint32> &end = row.gateBIndices();
        if (sample >= start.size() || sample >= end.size())
            return 0;
        // Widened before the subtraction, so that the difference of two 32-bit indexes cannot
        // overflow.
        return qint64(end.at(sample)) - start.at(sample);
    }
    const QVector<qint32> &first = row.sourceIndices();
    if (divisor <= 0 || sample >= first.size())
        return 0;
    return first.at(sample) % divisor;
}

// The first pass collects the sums, the extremes and the index extent; the second looks for the
// zone inside that extent. zone.zoneArea comes from a share of cells, not from the geometry of the
// samples. maxPosition stays at 0 here.
bool gridRegionStatistics(const QList<SampleBlock> &rows, const GridRegionInput &input, RegionStatistics &statistics,
                          ZoneResult &zone)
{
    statistics = RegionStatistics();
    zone = ZoneResult();
    const int rowCount = rows.size();
    if (input.divisor <= 0 || rowCount == 0 || !input.dataExtent.isValid())
        return false;
    const QRectF &rect = input.dataRect;
    const ExtentRect &extent = input.dataExtent;
    // Half a step on each side takes in rows that the box touches. With row centres at 0.5, 1.5
    // and so on and a step of 1, a box from 2 to 3 is widened to 1.5 to 3.5 and covers rows 1 to
    // 3.
    const double rowSlack = rowMargin * std::fabs(input.scanAxisStep);
    const double rowLow = extent.x - rowSlack;
    const double rowHigh = extent.x + extent.width + rowSlack;

    ExtentRect indexExtent;
    qint64 sum = 0;
    qint64 squares = 0;
    qint64 count = 0;
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    for (int r = 0; r < rowCount; ++r) {
        const double rowPosition = rect.x() + (r + cellCentre) / rowCount * rect.width();
        // The negated test also skips a row whose position is NaN.
        if (!(rowPosition >= rowLow && rowPosition <= rowHigh))
            continue;
        const SampleBlock &row = rows.at(r);
        const int m = int(std::min<quint32>(row.count(), quint32(std::numeric_limits<int>::max())));
        if (m == 0)
            continue;
        const double sampleSlack = rowMargin * std::fabs(rect.height() / m);
        int first = 0;
        int last = -1;
        sampleWindow(rect, m, extent.y - sampleSlack, extent.y + extent.height + sampleSlack, first, last);
        if (first > last)
            continue;
        // Grows before validity is looked at, so rows holding just invalid samples still count as
        // cells of the box in the area below.
        indexExtent.include(r, first);
        indexExtent.include(r, last);
        const qint16 *samples = row.samples();
        if (!input.depthView) {
            const SpanSums sums = sumSpan(samples, first, last);
            count += sums.count;
            sum += sums.sum;
            squares += sums.squares;
            if (sums.count == 0)
                continue;
            // A strict comparison here and >= for the maximum mean that ties go to the first
            // minimum and to the last maximum in row order.
            if (sums.smallest < smallest) {
                smallest = sums.smallest;
                statistics.minIndex = {r, firstIndexOf(samples, first, last, sums.smallest)};
            }
            if (sums.largest >= largest) {
                largest = sums.largest;
                statistics.maxIndex = {r, lastIndexOf(samples, first, last, sums.largest)};
            }
            continue;
        }
        // On depth views the extremes are the deepest and the shallowest.
        for (int j = first; j <= last; ++j) {
            const int s = samples[j];
            if (!isValidSample(s))
                continue;
            ++count;
            sum += s;
            squares += qint64(s) * s;
            double depth = 0.0;
            // A sample without a depth still counts in the mean and the deviation, but cannot be
            // an extreme.
            if (!sampleDepth(row, j, input, depth))
                continue;
            if (depth < smallest) {
                smallest = depth;
                statistics.minIndex = {r, j};
            }
            if (depth >= largest) {
                largest = depth;
                statistics.maxIndex = {r, j};
            }
        }
    }
    // largest is still minus infinity when valid samples were found but none had a depth.
    // Returning here also protects the lookups below from indexes that were not set.
    if (count == 0 || !std::isfinite(largest))
        return false;
    statistics.count = int(std::min<qint64>(count, std::numeric_limits<int>::max()));
    statistics.meanPercent = samplePercent(double(sum)) / double(count);
    statistics.stdDevPercent = deviationPercent(double(count), double(sum), double(squares));
    // On a depth view these are the samples found at the greatest and the smallest depth, not the
    // greatest and smallest sample values.
    statistics.maxValue = rows.at(statistics.maxIndex[0]).sample(quint32(statistics.maxIndex[1]));
    statistics.minValue = rows.at(statistics.minIndex[0]).sample(quint32(statistics.minIndex[1]));

    // The zone over the whole index extent of the first pass.
    const ZoneBand band = zoneBandOf(input.criteria, statistics.maxValue);
    const AnnotationCriteria &criteria = input.criteria;
    qint64 zoneCount = 0;
    ExtentRect zoneExtent;
    const int r0 = int(indexExtent.x);
    const int r1 = int(indexExtent.x + indexExtent.width);
    const int j0 = int(indexExtent.y);
    const int j1 = int(indexExtent.y + indexExtent.height);
    for (int r = r0; r <= r1; ++r) {
        const SampleBlock &row = rows.at(r);
        // Rows may differ in length: with j1 = 40, a row of 30 samples is read up to index 29. An
        // empty row gives -1, and the loops do not run.
        const int last = std::min(j1, int(std::min<quint32>(row.count(), quint32(j1 + 1))) - 1);
        const qint16 *samples = row.samples();
        if (!input.depthView) {
            const ZoneSpan span = zoneSpan(samples, j0, last, band);
            zoneCount += span.count;
            if (span.count > 0) {
                zoneExtent.include(r, span.first);
                zoneExtent.include(r, span.last);
            }
            continue;
        }
        int rowZoneFirst = -1;
        int rowZoneLast = -1;
        for (int j = j0; j <= last; ++j) {
            double depth = 0.0;
            // On depth views the zone follows the depth bounds, and the amplitude band is not
            // used.
            if (!isValidSample(samples[j]) || !sampleDepth(row, j, input, depth)
                || !withinTolerance(depth, criteria.minDepth, criteria.maxDepth, depthTolerance))
                continue;
            ++zoneCount;
            if (rowZoneFirst < 0)
                rowZoneFirst = j;
            rowZoneLast = j;
        }
        if (rowZoneFirst >= 0) {
            zoneExtent.include(r, rowZoneFirst);
            zoneExtent.include(r, rowZoneLast);
        }
    }
    // An extent of indexes is one less than its number of cells: rows 2 to 5 have a width of 3 but
    // are 4 rows. With 4 rows of 10 samples, a box area of 80 and 10 samples in the zone, the zone
    // area is 10 * 80 / 40 = 20, or 25 percent.
    const double cells = (indexExtent.width + cellCountExtra) * (indexExtent.height + cellCountExtra);
    zone.zoneArea = finiteOr(double(zoneCount) * input.boxArea / cells, 0.0);
    statistics.zonePercent = input.depthOrigin ? 0.0 : finiteOr(percentOf(zone.zoneArea, input.boxArea), 0.0);
    // The corners are mapped from row and sample indexes, so the index extent serves as start and
    // span. A span of 0 is handled by zoneCorner.
    finishZone(zoneExtent, input.readingExtent, indexExtent.x, indexExtent.width, indexExtent.y, indexExtent.height,
               true, true, zone);
    return true;
}

namespace {

// One beam's walk through the box: its first sample inside, how many, the
// position of that first sample and the step between samples.
struct BeamWalk
{
    int first = 0;
    int count = 0;
    Point2D position = zeroPoint2D;
    Point2D step = zeroPoint2D;
};

// The samples of beam b whose positions lie between the two crossings of
// its segment with the box; none when it misses the box, has no samples or
// no length.
BeamWalk walkOf(const BeamSpan &beam, int n, const Point2D &boxMin, const Point2D &boxMax)
{
    BeamWalk walk;
    const Point2D start(beam.start[0], beam.start[1]);
    const Point2D end(beam.end[0], beam.end[1]);
    // Dividing by n and not n - 1 puts sample 0 on the start point and the last sample one step
    // short of the end point. n must be above 0, which the caller checks.
    const Point2D step = (end - start) / n;
    const double stepLength2 = step.squaredNorm();
    // Rejects beams of no length as well as NaN and infinite coordinates, before stepLength2 is
    // used as a divisor.
    if (!(stepLength2 > 0.0) || !std::isfinite(stepLength2))
        return walk;
    const std::vector<Point2D> crossings =
        clipSegmentToRect(start + step * segmentInset, end - step * segmentInset, boxMin, boxMax);
    if (crossings.empty())
        return walk;
    // Distances from the beam's start in steps: sample i lies at start + i
    // steps.
    auto steps = [&](const Point2D &p) { return (p - start).dot(step) / stepLength2; };
    const double dIn = steps(crossings.front());
    const double dOut = steps(crossings.back());
    if (!std::isfinite(dIn) || !std::isfinite(dOut))
        return walk;
    // The crossings may come in either order, hence min and max. Crossings at 10.3 and 20.7 steps
    // give samples 11 to 20, ten in all. The limits 0 and n - 1 keep the conversion to int in
    // range.
    const double first = std::max(0.0, std::ceil(std::min(dIn, dOut)));
    const double last = std::min(double(n - 1), std::floor(std::max(dIn, dOut)));
    if (first > last)
        return walk;
    walk.first = int(first);
    walk.count = int(last - first) + 1;
    walk.step = step;
    walk.position = start + step * walk.first;
    return walk;
}

// The distance between the points of beam b and of its neighbour (the
// next, or the previous for the last beam); 0 for a single beam.
double pitchOf(const QVector<BeamSpan> &beams, int b, bool atEnd)
{
    if (beams.size() < 2)
        return 0.0;
    const int other = b + 1 < beams.size() ? b + 1 : b - 1;
    const std::array<double, 2> &p = atEnd ? beams.at(b).end : beams.at(b).start;
    const std::array<double, 2> &q = atEnd ? beams.at(other).end : beams.at(other).start;
    return std::hypot(p[0] - q[0], p[1] - q[1]);
}

} // namespace

// Reads just the first row, in which beam b starts at b * samplesPerBeam. The indexes reported are
// pairs of beam and sample within that beam.
bool beamRegionStatistics(const QList<SampleBlock> &rows, const BeamRegionInput &input, RegionStatistics &statistics,
                          ZoneResult &zone)
{
    statistics = RegionStatistics();
    zone = ZoneResult();
    const int n = input.samplesPerBeam;
    if (rows.isEmpty() || n <= 0 || !input.box.isValid())
        return false;
    const SampleBlock &row = rows.first();
    const qint64 rowLength = row.count();
    const qint16 *samples = row.samples();
    const Point2D boxMin(input.box.x, input.box.y);
    const Point2D boxMax(input.box.x + input.box.width, input.box.y + input.box.height);

    // Every beam's walk, clamped to the samples that the row holds.
    const int beamCount = input.beams.size();
    QVector<BeamWalk> walks(beamCount);
    for (int b = 0; b < beamCount; ++b) {
        BeamWalk walk = walkOf(input.beams.at(b), n, boxMin, boxMax);
        const qint64 base = qint64(b) * n;
        // With 100 samples per beam and a row of 250, a walk on beam 2 from sample 20 has 250 -
        // 200 - 20 = 30 samples left, and a longer one is cut to that. A beam beyond the row's end
        // gets a count of 0.
        const qint64 available = std::max<qint64>(0, rowLength - base - walk.first);
        walk.count = int(std::min<qint64>(walk.count, available));
        walks[b] = walk;
    }

    // The samples of a beam lie on a line: its extents are those of the
    // samples at the ends of a walk.
    const auto positionOf = [](const BeamWalk &walk, int k) {
        const Point2D p = walk.position + walk.step * double(k - walk.first);
        return std::array<double, 2>{p.x(), p.y()};
    };
    ExtentRect sampleExtent;
    qint64 sum = 0;
    qint64 squares = 0;
    qint64 count = 0;
    int smallest = std::numeric_limits<int>::max();
    int largest = std::numeric_limits<int>::min();
    for (int b = 0; b < beamCount; ++b) {
        const BeamWalk &walk = walks.at(b);
        // Comes before the pointer to the beam is formed, which for a beam beyond the row's end
        // would point outside the samples.
        if (walk.count <= 0)
            continue;
        const qint16 *beam = samples + qint64(b) * n;
        const int first = walk.first;
        const int last = walk.first + walk.count - 1;
        for (int k : {first, last}) {
            const std::array<double, 2> p = positionOf(walk, k);
            sampleExtent.include(p[0], p[1]);
        }
        const SpanSums sums = sumSpan(beam, first, last);
        count += sums.count;
        sum += sums.sum;
        squares += sums.squares;
        if (sums.count == 0)
            continue;
        if (sums.smallest < smallest) {
            smallest = sums.smallest;
            statistics.minIndex = {b, firstIndexOf(beam, first, last, sums.smallest)};
        }
        if (sums.largest >= largest) {
            largest = sums.largest;
            statistics.maxIndex = {b, lastIndexOf(beam, first, last, sums.largest)};
            // Stored while the walk is at hand, so it belongs to the same sample as maxIndex and
            // is replaced together with it.
            statistics.maxPosition = positionOf(walk, statistics.maxIndex[1]);
        }
    }
    if (count == 0)
        return false;
    statistics.count = int(std::min<qint64>(count, std::numeric_limits<int>::max()));
    statistics.minValue = smallest;
    statistics.maxValue = largest;
    statistics.meanPercent = samplePercent(double(sum)) / double(count);
    statistics.stdDevPercent = deviationPercent(double(count), double(sum), double(squares));

    // A zone cell is the beam pitch at its depth, interpolated between the
    // pitches at the beam's two ends, times a step: summed over a walk from
    // the zone's count and the sum of its indexes.
    const ZoneBand band = zoneBandOf(input.criteria, statistics.maxValue);
    double zoneArea = 0.0;
    ExtentRect zoneExtent;
    for (int b = 0; b < beamCount; ++b) {
        const BeamWalk &walk = walks.at(b);
        if (walk.count <= 0)
            continue;
        const qint16 *beam = samples + qint64(b) * n;
        const ZoneSpan span = zoneSpan(beam, walk.first, walk.first + walk.count - 1, band);
        if (span.count == 0)
            continue;
        const double pitchStart = pitchOf(input.beams, b, false);
        const double pitchEnd = pitchOf(input.beams, b, true);
        // The pitch at index j is pitchStart + (pitchEnd - pitchStart) * j / n. For pitches 1 and
        // 3, n = 100 and the indexes 49, 50 and 51 the sum is 1 * 3 + 2 * 150 / 100 = 6, three
        // cells with a mean pitch of 2. A step length of 0.5 makes that an area of 3.
        const double pitchSum = pitchStart * double(span.count) + (pitchEnd - pitchStart) * double(span.indexSum) / n;
        zoneArea += std::fabs(pitchSum * walk.step.norm());
        for (int k : {span.first, span.last}) {
            const std::array<double, 2> p = positionOf(walk, k);
            zoneExtent.include(p[0], p[1]);
        }
    }
    zone.zoneArea = finiteOr(zoneArea, 0.0);
    statistics.zonePercent = finiteOr(percentOf(zone.zoneArea, input.boxArea), 0.0);
    // Here the zone extent holds positions in the beams' plane, so it is mapped from the box's
    // corner and side lengths. Along an axis on which the samples do not spread, both corners stay
    // at the reading origin.
    finishZone(zoneExtent, input.readingExtent, input.corner1, input.spanX, input.corner3, input.spanY,
               sampleExtent.width != 0.0, sampleExtent.height != 0.0, zone);
    return true;
}

// With no cursor inside, the whole box becomes the region and memberIds stays empty. Otherwise the
// hull of the cursors inside gives the area and the members, and cursors within the hull are not
// listed.
PointGroupResult pointGroupRegion(const QVector<QPair<QString, Point2D>> &pointCursors, const ExtentRect &readingExtent,
                                  double boxArea)
{
    PointGroupResult result;
    QVector<QPair<QString, Point2D>> inside;
    if (readingExtent.isValid()) {
        for (const auto &cursor : pointCursors) {
            const Point2D &p = cursor.second;
            if (std::isfinite(p.x()) && std::isfinite(p.y()) && p.x() >= readingExtent.x
                && p.x() <= readingExtent.x + readingExtent.width && p.y() >= readingExtent.y
                && p.y() <= readingExtent.y + readingExtent.height)
                inside.append(cursor);
        }
    }
    if (inside.isEmpty()) {
        result.zoneArea = boxArea;
        result.firstExtent = {readingExtent.x, readingExtent.x + readingExtent.width};
        result.thirdExtent = {readingExtent.y, readingExtent.y + readingExtent.height};
        return result;
    }
    QVector<Point2D> points;
    points.reserve(inside.size());
    for (const auto &cursor : inside)
        points.append(cursor.second);
    QVector<Point2D> hull;
    convexHull(points, hull);
    // The hull comes back closed by its first corner again: each corner once.
    const int corners = hull.size() > 1 ? hull.size() - 1 : hull.size();
    for (int i = 0; i < corners; ++i) {
        QString id;
        // The comparison is exact, so a corner finds its cursor when the hull returns the
        // coordinates unchanged. Of several cursors at one point the first in view order gives the
        // id. Without a match an empty id is added, which keeps the list in step with the corners.
        for (const auto &cursor : inside) {
            if (cursor.second == hull.at(i)) {
                id = cursor.first;
                break;
            }
        }
        result.memberIds.append(id);
    }
    result.zoneArea = polygonArea(hull);
    const ExtentRect bounds = polygonBoundingRect(points);
    result.firstExtent = {bounds.x, bounds.x + bounds.width};
    result.thirdExtent = {bounds.y, bounds.y + bounds.height};
    return result;
}

} // namespace boxregion
