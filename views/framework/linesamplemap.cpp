#include "views/framework/linesamplemap.h"

#include "support/intersections.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The sample centres sit half a step inside the beam's ends.
constexpr double centreFraction = 0.5;

// The samples that one line received and the extent of their coordinates.
struct Line
{
    QVector<QPair<qint32, qint32>> samples;
    double lowest = 0.0;
    double highest = 0.0;

    void add(qint32 sample, double coordinate)
    {
        if (samples.isEmpty()) {
            lowest = highest = coordinate;
        } else {
            lowest = std::min(lowest, coordinate);
            highest = std::max(highest, coordinate);
        }
        samples.append(qMakePair(sample, qint32(0)));
    }
};

// The line of a coordinate, clamped onto the lines; a sample a rounding
// outside the box lands on the nearer edge line.
int lineOf(double coordinate, double origin, double extent, int lineCount)
{
    const double line = std::trunc((coordinate - origin) * lineCount / extent);
    if (!(line > 0.0))
        return 0;
    return int(std::min(line, double(lineCount - 1)));
}

// Empty lines between two that hold samples take the samples of the one
// whose coordinates come nearer to their centre; the earlier on a tie.
void fillGaps(QVector<Line> &lines, double origin, double extent)
{
    const int count = lines.size();
    const double width = extent / count;
    int previous = -1;
    for (int j = 0; j < count; ++j) {
        if (lines[j].samples.isEmpty())
            continue;
        for (int gap = previous + 1; previous >= 0 && gap < j; ++gap) {
            const double centre = origin + gap * width + centreFraction * width;
            const double toPrevious = std::fabs(centre - lines[previous].highest);
            const double toNext = std::fabs(centre - lines[j].lowest);
            lines[gap].samples = toNext < toPrevious ? lines[j].samples : lines[previous].samples;
        }
        previous = j;
    }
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
    QVector<Line> lines(lineCount);
    const bool alongX = direction == Direction::alongX;
    const double origin = alongX ? box.x0 : box.y0;
    const double extent = alongX ? box.x2 - box.x0 : box.y1 - box.y0;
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
            for (int k = int(first); k < int(last); ++k, v += step)
                lines[lineOf(v, origin, extent, lineCount)].add(offset + k, v);
        }
        fillGaps(lines, origin, extent);
    }
    result.reserve(lineCount);
    for (const Line &line : lines)
        result.append(FrameSampleList(line.samples));
    return result;
}
