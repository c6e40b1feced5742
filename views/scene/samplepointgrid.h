#pragma once

#include <QPair>
#include <QScopedPointer>
#include <QVector3D>
#include <QVector>

class SamplePointGridPrivate;

// A grid of 3-D points, row by row: row b holds the columns points of beam
// b, sample by sample. Size and points are set separately, so a grid may
// hold another number of points than columns x rows (isComplete tells);
// the bounds are cached and follow every new set of points.
class SamplePointGrid
{
public:
    SamplePointGrid();
    SamplePointGrid(const SamplePointGrid &other);
    SamplePointGrid &operator=(const SamplePointGrid &other);
    virtual ~SamplePointGrid();

    // (columns, rows); (-1, -1) until set.
    virtual QPair<int, int> size() const;
    virtual void setSize(int columns, int rows);
    virtual void setPoints(const QVector<QVector3D> &points);
    QVector<QVector3D> points() const;
    int pointCount() const;
    bool isComplete() const;

    // Component-wise; (0, 0, 0) for a grid without points.
    QVector3D minimum() const;
    QVector3D maximum() const;
    // The first of equally close points; (0, 0, 0) without points.
    QVector3D nearestPoint(const QVector3D &target) const;

    // Same size and every point equal, compared exactly (a NaN is equal to
    // nothing).
    bool operator==(const SamplePointGrid &other) const;
    bool operator!=(const SamplePointGrid &other) const { return !(*this == other); }

protected:
    const QVector<QVector3D> &pointData() const;

private:
    void updateBounds() const;

    QScopedPointer<SamplePointGridPrivate> d;
};
