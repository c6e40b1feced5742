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

const double amplitudeTolerance = std::pow(10.0, -amplitudeToleranceExponent);
const double depthTolerance = std::pow(10.0, -depthToleranceExponent);

inline bool isValidSample(int sample)
{
    return sample <= HViewCursor::highestSample && sample >= -HViewCursor::highestSample;
}

// The zone criterion on amplitudes, with the maximum of the first pass.
struct AmplitudeZone
{
    AmplitudeZone(const AnnotationCriteria &criteria, double maxValue)
        : criteria(criteria)
        , maxValue(maxValue)
    {
    }

    bool contains(int sample) const
    {
        if (criteria.detectionMode == AnnotationCriteria::amplitudeRange)
            return inAmplitudeRange(sample, criteria.minAmplitude, criteria.maxAmplitude, criteria.absolute);
        return passesRelativeThreshold(sample, criteria.attenuation, maxValue, criteria.inverted);
    }

    const AnnotationCriteria &criteria;
    double maxValue;
};

// The corner of a zone along one side: origin + (value - start) * size /
// span, or the origin where the span is 0 or the result is not finite.
double zoneCorner(double origin, double value, double start, double size, double span)
{
    if (span == 0.0)
        return origin;
    const double corner = origin + (value - start) * size / span;
    return std::isfinite(corner) ? corner : origin;
}

void finishZone(const ExtentRect &zoneExtent, const ExtentRect &reading, double startX, double spanX, double startY,
                double spanY, bool alongX, bool alongY, ZoneResult &zone)
{
    // A reading extent that is not finite gives equal corners, which are
    // not stored.
    if (!std::isfinite(reading.x) || !std::isfinite(reading.y) || !std::isfinite(reading.width)
        || !std::isfinite(reading.height))
        return;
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
    const qint64 v = first.at(j);
    const qint64 beam = input.dataKind == 4 ? v : v / input.divisor;
    if (beam < 0 || beam >= input.beams.size())
        return false;
    const BeamSpan &span = input.beams.at(int(beam));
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
    double b = (high - rect.y()) / h * m - cellCentre;
    if (h < 0.0)
        std::swap(a, b);
    if (!std::isfinite(a) || !std::isfinite(b) || b < -1.0 || a > double(m))
        return;
    first = int(std::max(0.0, std::floor(a)));
    last = int(std::min(double(m - 1), std::ceil(b)));
    while (first <= last && !inside(first))
        ++first;
    while (last >= first && !inside(last))
        --last;
}

} // namespace

bool withinTolerance(double v, double low, double high, double t)
{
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
    const double m = std::fabs(sample);
    const double t = maximum * factor / attenuationScale;
    return inverted ? m <= t : m >= t;
}

bool amplitudeDb(double sample, double reference, double gain, double &db)
{
    if (!(reference > 0.0) || !std::isfinite(sample) || !std::isfinite(gain))
        return false;
    const double ratio = std::trunc(sample / reference);
    if (!std::isfinite(ratio) || std::fabs(ratio) > std::numeric_limits<qint16>::max())
        return false;
    const double a = samplePercent(double(qint16(ratio))) * std::pow(10.0, -gain / 20.0);
    if (a == 0.0)
        return false;
    const double result = 20.0 * std::log10(a >= signThreshold ? a : -a);
    if (!std::isfinite(result))
        return false;
    db = result;
    return true;
}

quint32 scanPositionIndex(qint64 a, qint64 b, bool encoded, qint64 positionCount)
{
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
        return qint64(end.at(sample)) - start.at(sample);
    }
    const QVector<qint32> &first = row.sourceIndices();
    if (divisor <= 0 || sample >= first.size())
        return 0;
    return first.at(sample) % divisor;
}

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
    const double rowSlack = rowMargin * std::fabs(input.scanAxisStep);
    const double rowLow = extent.x - rowSlack;
    const double rowHigh = extent.x + extent.width + rowSlack;

    ExtentRect indexExtent;
    double sum = 0.0;
    int count = 0;
    double smallest = std::numeric_limits<double>::infinity();
    double largest = -std::numeric_limits<double>::infinity();
    for (int r = 0; r < rowCount; ++r) {
        const double rowPosition = rect.x() + (r + cellCentre) / rowCount * rect.width();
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
        indexExtent.include(r, first);
        indexExtent.include(r, last);
        const qint16 *samples = row.samples();
        qint64 rowSum = 0;
        for (int j = first; j <= last; ++j) {
            const int s = samples[j];
            if (!isValidSample(s))
                continue;
            ++count;
            rowSum += s;
            double value = s;
            if (input.depthView && !sampleDepth(row, j, input, value))
                continue;
            if (value < smallest) {
                smallest = value;
                statistics.minIndex = {r, j};
            }
            if (value >= largest) {
                largest = value;
                statistics.maxIndex = {r, j};
            }
        }
        sum += samplePercent(double(rowSum));
    }
    if (count == 0 || !std::isfinite(largest))
        return false;
    statistics.count = count;
    statistics.meanPercent = sum / count;
    statistics.maxValue = rows.at(statistics.maxIndex[0]).sample(quint32(statistics.maxIndex[1]));
    statistics.minValue = rows.at(statistics.minIndex[0]).sample(quint32(statistics.minIndex[1]));

    // The second pass walks the whole index extent of the first.
    const AmplitudeZone amplitudes(input.criteria, statistics.maxValue);
    const AnnotationCriteria &criteria = input.criteria;
    double variance = 0.0;
    qint64 zoneCount = 0;
    ExtentRect zoneExtent;
    const int r0 = int(indexExtent.x);
    const int r1 = int(indexExtent.x + indexExtent.width);
    const int j0 = int(indexExtent.y);
    const int j1 = int(indexExtent.y + indexExtent.height);
    const double mean = statistics.meanPercent;
    for (int r = r0; r <= r1; ++r) {
        const SampleBlock &row = rows.at(r);
        const int last = std::min(j1, int(std::min<quint32>(row.count(), quint32(j1 + 1))) - 1);
        const qint16 *samples = row.samples();
        int rowZoneFirst = -1;
        int rowZoneLast = -1;
        for (int j = j0; j <= last; ++j) {
            const int s = samples[j];
            if (!isValidSample(s))
                continue;
            const double d = samplePercent(s) - mean;
            variance += d * d;
            bool inZone = false;
            if (input.depthView) {
                double depth = 0.0;
                inZone = sampleDepth(row, j, input, depth)
                    && withinTolerance(depth, criteria.minDepth, criteria.maxDepth, depthTolerance);
            } else {
                inZone = amplitudes.contains(s);
            }
            if (inZone) {
                ++zoneCount;
                if (rowZoneFirst < 0)
                    rowZoneFirst = j;
                rowZoneLast = j;
            }
        }
        if (rowZoneFirst >= 0) {
            zoneExtent.include(r, rowZoneFirst);
            zoneExtent.include(r, rowZoneLast);
        }
    }
    statistics.stdDevPercent = finiteOr(std::sqrt(variance / count), 0.0);
    const double cells = (indexExtent.width + cellCountExtra) * (indexExtent.height + cellCountExtra);
    zone.zoneArea = finiteOr(double(zoneCount) * input.boxArea / cells, 0.0);
    statistics.zonePercent = input.depthOrigin ? 0.0 : finiteOr(percentOf(zone.zoneArea, input.boxArea), 0.0);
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
    const Point2D step = (end - start) / n;
    const double stepLength2 = step.squaredNorm();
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
        const qint64 available = std::max<qint64>(0, rowLength - base - walk.first);
        walk.count = int(std::min<qint64>(walk.count, available));
        walks[b] = walk;
    }

    ExtentRect sampleExtent;
    double sum = 0.0;
    int count = 0;
    int smallest = std::numeric_limits<int>::max();
    int largest = std::numeric_limits<int>::min();
    for (int b = 0; b < beamCount; ++b) {
        const BeamWalk &walk = walks.at(b);
        if (walk.count <= 0)
            continue;
        const qint16 *beam = samples + qint64(b) * n;
        for (int i = 0; i < walk.count; ++i) {
            const Point2D p = walk.position + walk.step * i;
            sampleExtent.include(p.x(), p.y());
            const int k = walk.first + i;
            const int s = beam[k];
            if (!isValidSample(s))
                continue;
            sum += samplePercent(s);
            ++count;
            if (s < smallest) {
                smallest = s;
                statistics.minIndex = {b, k};
            }
            if (s >= largest) {
                largest = s;
                statistics.maxIndex = {b, k};
                statistics.maxPosition = {p.x(), p.y()};
            }
        }
    }
    if (count == 0)
        return false;
    statistics.count = count;
    statistics.minValue = smallest;
    statistics.maxValue = largest;
    statistics.meanPercent = sum / count;

    const AmplitudeZone amplitudes(input.criteria, statistics.maxValue);
    double variance = 0.0;
    double zoneArea = 0.0;
    ExtentRect zoneExtent;
    for (int b = 0; b < beamCount; ++b) {
        const BeamWalk &walk = walks.at(b);
        if (walk.count <= 0)
            continue;
        const qint16 *beam = samples + qint64(b) * n;
        const double stepLength = walk.step.norm();
        const double pitchStart = pitchOf(input.beams, b, false);
        const double pitchEnd = pitchOf(input.beams, b, true);
        for (int i = 0; i < walk.count; ++i) {
            const int k = walk.first + i;
            const int s = beam[k];
            if (!isValidSample(s))
                continue;
            const double d = samplePercent(s) - statistics.meanPercent;
            variance += d * d;
            if (!amplitudes.contains(s))
                continue;
            const double t = double(k) / n;
            zoneArea += std::fabs((pitchStart + (pitchEnd - pitchStart) * t) * stepLength);
            const Point2D p = walk.position + walk.step * i;
            zoneExtent.include(p.x(), p.y());
        }
    }
    statistics.stdDevPercent = finiteOr(std::sqrt(variance / count), 0.0);
    zone.zoneArea = finiteOr(zoneArea, 0.0);
    statistics.zonePercent = finiteOr(percentOf(zone.zoneArea, input.boxArea), 0.0);
    finishZone(zoneExtent, input.readingExtent, input.corner1, input.spanX, input.corner3, input.spanY,
               sampleExtent.width != 0.0, sampleExtent.height != 0.0, zone);
    return true;
}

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
