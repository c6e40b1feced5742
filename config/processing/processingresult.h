#pragma once

#include "config/processing/curvepoint.h"

#include <QSharedPointer>

class Curve;

// The entry of one beam in a processing node's results: the beam's curve,
// and whether it is real (made or edited by the inspector, or read from the
// file) or derived, interpolated between the nearest real curves below and
// above it. Forwards the curve's operations; a derived curve's points are
// not nudged. Always held by a shared pointer.
class ProcessingResult
{
public:
    enum Side {
        Lower = 0,
        Upper = 1
    };

    ProcessingResult(const QSharedPointer<Curve> &curve, bool derived);
    virtual ~ProcessingResult();

    ProcessingResult(const ProcessingResult &) = delete;
    ProcessingResult &operator=(const ProcessingResult &) = delete;

    const QSharedPointer<Curve> &curve() const { return m_curve; }
    bool isDerived() const { return m_derived; }
    const QSharedPointer<Curve> &neighbour(Side side) const { return m_neighbours[side]; }
    double factor() const { return m_factor; }

    int addPoint(double position, int sampleIndex, double value);
    int addPointAtIndex(int sampleIndex, double value);
    void insertPoint(const CurvePoint &point);
    void nudgeValue(int position, int steps);
    void nudgeIndex(int position, int offset);
    void removePoint(int position);
    int curveSize() const;
    CurvePointList polylineUpTo(int endIndex) const;
    const CurvePointList &curvePoints() const;
    // The curve's points on the first sampleCount sample indexes: those
    // before the first point at or beyond the count.
    CurvePointList curvePoint(int sampleCount) const;
    // The curve's points whose positions lie between start and end (either
    // order), ends included.
    CurvePointList pointsInRange(double start, double end) const;
    void replacePoints(const CurvePointList &points);
    void postChange();
    void refresh();
    int id() const;
    void setId(int id);
    // Two copies of the last point (all zero without points), the first at
    // the start position and sample 0, the second at the end position and
    // sample n - 1.
    CurvePointList flatSegment(double start, double end, int sampleCount) const;

    // The result becomes real and forgets its neighbours.
    void makeReal();
    // The result becomes derived with the given curve (or none) on one side.
    void setNeighbour(const QSharedPointer<ProcessingResult> &neighbour, Side side);
    void updateFactor();
    // A derived result takes the blend of its neighbours, or one point of it.
    void interpolate();
    void interpolatePoint(int position);

private:
    QSharedPointer<Curve> m_curve;
    bool m_derived;
    QSharedPointer<Curve> m_neighbours[2];
    double m_factor;
};
