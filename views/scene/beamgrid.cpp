/*
 * Lays a sectorial view's beams out as lines in the scene plane and finds the sample that belongs
 * to a scene point. Both setters and the assignment mark the cached strips as out of date, and the
 * next question about strips rebuilds them from the beam lines. A lookup runs through stripAt,
 * which picks the strip, to indexAt, which projects the point on that strip's first beam. Since
 * const methods refill the cache, even readers on several threads need a common lock.
 */
#include "views/scene/beamgrid.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

class BeamGridPrivate
{
public:
    // Reached through a pointer, so the const lookups can refill it.
    QVector<QPolygonF> strips;
    bool stripsDirty = true;
};

namespace beamgriddetail {

QPointF scenePoint(const QVector3D &point)
{
    return QPointF(point.x(), point.z());
}

} // namespace beamgriddetail

BeamGrid::BeamGrid()
    : d(new BeamGridPrivate)
{
}

// The copy starts with a private part of its own whose strips are out of date, so it builds them
// from the copied points at first use.
BeamGrid::BeamGrid(const BeamGrid &other)
    : SamplePointGrid(other)
    , d(new BeamGridPrivate)
{
}

BeamGrid &BeamGrid::operator=(const BeamGrid &other)
{
    SamplePointGrid::operator=(other);
    d->stripsDirty = true;
    return *this;
}

BeamGrid::~BeamGrid() = default;

void BeamGrid::setSize(int columns, int rows)
{
    SamplePointGrid::setSize(columns, rows);
    d->stripsDirty = true;
}

void BeamGrid::setPoints(const QVector<QVector3D> &points)
{
    SamplePointGrid::setPoints(points);
    d->stripsDirty = true;
}

QRectF BeamGrid::boundingRect() const
{
    const QVector3D low = minimum();
    const QVector3D high = maximum();
    return QRectF(low.x(), low.z(), high.x() - low.x(), high.z() - low.z());
}

QLineF BeamGrid::beamLine(int beam) const
{
    const int columns = size().first;
    const int rows = size().second;
    if (!isComplete() || columns <= 0 || beam < 0 || beam >= rows)
        return QLineF();
    const QVector<QVector3D> &p = pointData();
    // Widened before the product, which could exceed an int.
    const qint64 first = qint64(beam) * columns;
    return QLineF(beamgriddetail::scenePoint(p.at(int(first))),
                  beamgriddetail::scenePoint(p.at(int(first + columns - 1))));
}

void BeamGrid::updateStrips() const
{
    if (!d->stripsDirty)
        return;
    // The list is emptied and the flag lowered before the checks below, so an incomplete grid
    // answers with no strips and is not examined again until a setter runs.
    d->strips.clear();
    d->stripsDirty = false;
    const int rows = size().second;
    if (!isComplete() || size().first <= 0 || rows < 2)
        return;
    d->strips.reserve(rows - 1);
    for (int i = 0; i + 1 < rows; ++i) {
        const QLineF here = beamLine(i);
        const QLineF next = beamLine(i + 1);
        // The corners go round the strip, out along one beam and back along the next; in another
        // order the outline would cross itself.
        d->strips.append(QPolygonF({here.p1(), here.p2(), next.p2(), next.p1()}));
    }
}

QVector<QPolygonF> BeamGrid::strips() const
{
    updateStrips();
    return d->strips;
}

int BeamGrid::stripAt(const QVector3D &point) const
{
    updateStrips();
    const QPointF q = beamgriddetail::scenePoint(point);
    for (int i = 0; i < d->strips.size(); ++i) {
        if (d->strips.at(i).containsPoint(q, Qt::OddEvenFill))
            return i;
    }
    return -1;
}

int BeamGrid::indexAt(const QVector3D &point) const
{
    const int strip = stripAt(point);
    if (strip < 0)
        return -1;
    const int n = size().first;
    const QLineF beam = beamLine(strip);
    const double lengthSquared = beam.dx() * beam.dx() + beam.dy() * beam.dy();
    // A beam whose samples all lie at one place: its first sample.
    if (!(lengthSquared > 0.0))
        return strip * n;
    const QPointF q = beamgriddetail::scenePoint(point);
    // The foot of the perpendicular from the point, as a share of the
    // beam's length; points before the first sample count as at it.
    const double ratio =
        std::max(0.0, ((q.x() - beam.x1()) * beam.dx() + (q.y() - beam.y1()) * beam.dy()) / lengthSquared);
    if (ratio > endThreshold || !std::isfinite(ratio))
        return (strip + 1) * n - 1;
    // The line runs from sample 0 to sample n - 1: n - 1 steps.
    const int sample = std::min(n - 1, int(std::lround(ratio * (n - 1))));
    return strip * n + sample;
}
