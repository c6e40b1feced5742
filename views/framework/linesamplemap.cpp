#include "views/framework/linesamplemap.h"

#include "support/intersections.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The sample centres sit half a step inside the beam's ends.
constexpr double centreFraction = 0.5;

// The samples that one line receives, counted before they are written,
// and the extent of their coordinates.
struct Line
{
    int count = 0;
    bool seen = false;
    double lowest = 0.0;
    double highest = 0.0;

    // A run of samples from coordinate a to b; the first run sets both.
    void extend(double a, double b)
    {
        const double low = std::min(a, b);
        const double high = std::max(a, b);
        lowest = seen ? std::min(lowest, low) : low;
        highest = seen ? std::max(highest, high) : high;
        seen = true;
    }
};

// Consecutive samples of one beam on one line, from global index first on.
struct Run
{
    int line;
    qint32 first;
    int count;
};

// The line of a coordinate, clamped onto the lines in signed arithmetic: a
// sample a rounding outside the box lands on the nearer edge line.
int lineOf(double coordinate, double origin, double linesPerUnit, int lineCount)
{
    const double line = (coordinate - origin) * linesPerUnit;
    if (!(line > 0.0))
        return 0;
    return line < lineCount - 1 ? int(line) : lineCount - 1;
}

// For each line, the line whose samples it shows: itself when it holds
// any; between two that do, the one whose coordinates come nearer to its
// centre, the earlier on a tie; -1 outside them.
QVector<int> sourcesOf(const std::vector<Line> &lines, double origin, double extent)
{
    const int count = int(lines.size());
    const double width = extent / count;
    QVector<int> sources(count, -1);
    int previous = -1;
    for (int j = 0; j < count; ++j) {
        if (lines[j].count == 0)
            continue;
        sources[j] = j;
        for (int gap = previous + 1; previous >= 0 && gap < j; ++gap) {
            const double centre = origin + gap * width + centreFraction * width;
            const double toPrevious = std::fabs(centre - lines[previous].highest);
            const double toNext = std::fabs(centre - lines[j].lowest);
            sources[gap] = toNext < toPrevious ? j : previous;
        }
        previous = j;
    }
    return sources;
}

} // namespace

LineSampleMap::Direction LineSampleMap::directionOf(int viewTypeId)
{
    switch (viewTypeId) {
    case 9:
    case 14:
    case 21:
    case 26:
        return Direction::alongX;
    case 10:
    case 13:
    case 22:
        return Direction::alongY;
    default:
        return Direction::none;
    }
}

int LineSampleMap::fanLineCount(int lineCount, const BeamProfile &profile, double indexAxisSpan)
{
    if (profile.isEmpty())
        return 0;
    const ProfileSegment &first = profile.first();
    const ProfileSegment &last = profile.last();
    const auto xs = {first.nearPoint.x(), first.farPoint.x(), last.nearPoint.x(), last.farPoint.x()};
    const double width = std::max(xs) - std::min(xs);
    const double span = std::trunc(indexAxisSpan + width);
    // A span of no extent has no share to take.
    if (!(span > 0.0) || !std::isfinite(span))
        return 0;
    const double lines = std::ceil(lineCount * width / span);
    return int(std::clamp(lines, 0.0, double(std::numeric_limits<int>::max())));
}

QList<FrameSampleList> LineSampleMap::build(const BeamProfile &profile, int samplesPerBeam, const Box &box,
                                            int lineCount, Direction direction)
{
    QList<FrameSampleList> result;
    if (lineCount <= 0)
        return result;
    std::vector<Line> lines(lineCount);
    QVector<int> sources(lineCount, -1);
    std::vector<Run> runs;
    const bool alongX = direction == Direction::alongX;
    const double origin = alongX ? box.x0 : box.y0;
    const double extent = alongX ? box.x2 - box.x0 : box.y1 - box.y0;
    const double linesPerUnit = lineCount / extent;
    if (direction != Direction::none && samplesPerBeam > 0) {
        const Point2D corner0(box.x0, box.y0);
        const Point2D corner1(box.x2, box.y1);
        for (int i = 0; i < profile.size(); ++i) {
            const ProfileSegment &beam = profile.at(i);
            const double xs = beam.nearPoint.x();
            const double ys = beam.nearPoint.z();
            const double sx = (beam.farPoint.x() - xs) / samplesPerBeam;
            const double sy = (beam.farPoint.z() - ys) / samplesPerBeam;
            if (sx == 0.0 && sy == 0.0)
                continue;
            const Point2D start(xs + centreFraction * sx, ys + centreFraction * sy);
            const Point2D end(beam.farPoint.x() - centreFraction * sx, beam.farPoint.z() - centreFraction * sy);
            const std::vector<Point2D> clipped = clipSegmentToRect(start, end, corner0, corner1);
            if (clipped.empty())
                continue;
            const Point2D &p0 = clipped.front();
            const Point2D &p1 = clipped.size() == 2 ? clipped.back() : p0;
            // Distances from the first centre, in sample steps.
            const bool byX = sx != 0.0;
            const double d0 = std::fabs(byX ? (p0.x() - start.x()) / sx : (p0.y() - start.y()) / sy);
            const double d1 = std::fabs(byX ? (p1.x() - start.x()) / sx : (p1.y() - start.y()) / sy);
            // The samples whose centres lie on the clipped part, and never
            // past the beam's last however the steps round.
            const double first = std::ceil(d0);
            const double last = std::min(std::floor(d1), double(samplesPerBeam - 1));
            if (!(last >= first))
                continue;
            const qint32 offset = qint32(i) * samplesPerBeam;
            double v = alongX ? start.x() + first * sx : start.y() + first * sy;
            const double step = alongX ? sx : sy;
            // Along a beam the coordinate only grows or only shrinks: each
            // run of samples on one line spans from its first to its last.
            int runLine = -1;
            double runFirst = 0.0;
            double runLast = 0.0;
            const auto closeRun = [&](int k) {
                if (runLine < 0)
                    return;
                Line &line = lines[runLine];
                line.extend(runFirst, runLast);
                const int count = offset + k - runs.back().first;
                runs.back().count = count;
                line.count += count;
            };
            for (int k = int(first); k < int(last); ++k, v += step) {
                const int line = lineOf(v, origin, linesPerUnit, lineCount);
                if (line != runLine) {
                    closeRun(k);
                    runs.push_back(Run{line, offset + k, 0});
                    runLine = line;
                    runFirst = v;
                }
                runLast = v;
            }
            closeRun(int(last));
        }
        sources = sourcesOf(lines, origin, extent);
    }
    // Each line's list made at its final size (the second members zeroed),
    // then filled run by run in beam order: no list grows or moves.
    std::vector<QVector<QPair<qint32, qint32>>> samples(lineCount);
    std::vector<QPair<qint32, qint32> *> ends(lineCount, nullptr);
    for (int j = 0; j < lineCount; ++j) {
        if (lines[j].count == 0)
            continue;
        samples[j].resize(lines[j].count);
        ends[j] = samples[j].data();
    }
    for (const Run &run : runs) {
        QPair<qint32, qint32> *out = ends[run.line];
        for (int n = 0; n < run.count; ++n)
            out[n].first = run.first + n;
        ends[run.line] = out + run.count;
    }
    // Gap lines share the list of their source.
    QVector<FrameSampleList> filled(lineCount);
    for (int j = 0; j < lineCount; ++j) {
        if (sources[j] != j)
            continue;
        filled[j] = FrameSampleList(samples[j]);
    }
    result.reserve(lineCount);
    for (const int source : sources)
        result.append(source < 0 ? FrameSampleList() : filled[source]);
    return result;
}
