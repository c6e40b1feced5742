/*
 * Keeps the points and the declared size of a grid side by side and answers questions about
 * extent, nearest point and equality. New points mark the bounds as out of date, and the first
 * minimum() or maximum() after that computes both in one pass. These calls may therefore write the
 * cache although they are const.
 */
#include "views/scene/samplepointgrid.h"

#include <algorithm>

class SamplePointGridPrivate
{
public:
    int columns = -1;
    int rows = -1;
    QVector<QVector3D> points;
    QVector3D minimum;
    QVector3D maximum;
    bool boundsDirty = true;
};

SamplePointGrid::SamplePointGrid()
    : d(new SamplePointGridPrivate)
{
}

// The bounds are not copied: the new private part starts out dirty and computes its own when
// asked.
SamplePointGrid::SamplePointGrid(const SamplePointGrid &other)
    : d(new SamplePointGridPrivate)
{
    d->columns = other.d->columns;
    d->rows = other.d->rows;
    d->points = other.d->points;
}

// Goes through the virtual setters, so an override in a derived class sees the assignment as well.
SamplePointGrid &SamplePointGrid::operator=(const SamplePointGrid &other)
{
    if (this == &other)
        return *this;
    setSize(other.d->columns, other.d->rows);
    setPoints(other.d->points);
    return *this;
}

SamplePointGrid::~SamplePointGrid() = default;

QPair<int, int> SamplePointGrid::size() const
{
    return qMakePair(d->columns, d->rows);
}

// The bounds depend on the points alone, so a new size leaves them valid.
void SamplePointGrid::setSize(int columns, int rows)
{
    d->columns = columns;
    d->rows = rows;
}

void SamplePointGrid::setPoints(const QVector<QVector3D> &points)
{
    d->points = points;
    d->boundsDirty = true;
}

QVector<QVector3D> SamplePointGrid::points() const
{
    return d->points;
}

int SamplePointGrid::pointCount() const
{
    return d->points.size();
}

// The sign checks matter: an unset size of -1 by -1 multiplies to 1 and would pass for complete
// with a single point. The product is taken in 64 bits, as 70000 by 70000 exceeds an int.
bool SamplePointGrid::isComplete() const
{
    return d->columns >= 0 && d->rows >= 0 && qint64(d->columns) * d->rows == d->points.size();
}

// Hands derived classes the stored vector without a copy; its contents change with the next
// setPoints().
const QVector<QVector3D> &SamplePointGrid::pointData() const
{
    return d->points;
}

void SamplePointGrid::updateBounds() const
{
    if (!d->boundsDirty)
        return;
    d->boundsDirty = false;
    if (d->points.isEmpty()) {
        d->minimum = d->maximum = QVector3D();
        return;
    }
    // Seeded from the first point, not from zero, so that a grid lying wholly on one side of the
    // origin gets its true bounds.
    QVector3D low = d->points.first();
    QVector3D high = low;
    for (const QVector3D &p : qAsConst(d->points)) {
        low = QVector3D(std::min(low.x(), p.x()), std::min(low.y(), p.y()), std::min(low.z(), p.z()));
        high = QVector3D(std::max(high.x(), p.x()), std::max(high.y(), p.y()), std::max(high.z(), p.z()));
    }
    d->minimum = low;
    d->maximum = high;
}

QVector3D SamplePointGrid::minimum() const
{
    updateBounds();
    return d->minimum;
}

QVector3D SamplePointGrid::maximum() const
{
    updateBounds();
    return d->maximum;
}

QVector3D SamplePointGrid::nearestPoint(const QVector3D &target) const
{
    if (d->points.isEmpty())
        return QVector3D();
    int nearest = 0;
    // Squared lengths order the points as the lengths do and spare the square roots.
    float best = (d->points.first() - target).lengthSquared();
    // Strictly closer only: the first of equally close points stays.
    for (int i = 1; i < d->points.size(); ++i) {
        const float distance = (d->points.at(i) - target).lengthSquared();
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return d->points.at(nearest);
}

bool SamplePointGrid::operator==(const SamplePointGrid &other) const
{
    if (this == &other)
        return true;
    // The equal point counts established here let the loop below index both vectors with one i.
    if (size() != other.size() || d->points.size() != other.d->points.size())
        return false;
    for (int i = d->points.size() - 1; i >= 0; --i) {
        const QVector3D &a = d->points.at(i);
        const QVector3D &b = other.d->points.at(i);
        // Exact comparison; QVector3D's own operator== is fuzzy.
        if (!(a.x() == b.x() && a.y() == b.y() && a.z() == b.z()))
            return false;
    }
    return true;
}
