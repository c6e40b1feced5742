#pragma once

#include "config/processing/curvepoint.h"

#include <QSharedPointer>

class CurveListener;
class SampleAxis;

// A curve over the sample axis of one scan: points kept in ascending order
// of sample index, one point per index, with the operations every curve has
// (insertion, removal, blending between two curves). The curve holds its
// sample axis and tells its listener of edits. Values are interpolated
// linearly in the unit in which they are stored.
class Curve
{
public:
    // Fractions of the blends run from 0 to this end.
    static constexpr double kFractionEnd = 1.0;

    Curve(int id, const QSharedPointer<SampleAxis> &sampleAxis, CurveListener *listener);
    virtual ~Curve();

    Curve(const Curve &) = delete;
    Curve &operator=(const Curve &) = delete;

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    const QSharedPointer<SampleAxis> &sampleAxis() const { return m_sampleAxis; }
    CurveListener *listener() const { return m_listener; }
    const CurvePointList &points() const { return m_points; }

    // The new point's list position, or -1 when the curve refuses it. The
    // base inserts it or overwrites the point of the same sample index.
    virtual int addPoint(double position, int sampleIndex, double value);
    // Moves a point's value or sample index by a signed step; the base's
    // points do not move.
    virtual void nudgeValue(int position, int steps);
    virtual void nudgeIndex(int position, int offset);
    // Removes the point at a list position and tells the listener.
    virtual void removePoint(int position);
    virtual int pointCount() const;
    // The points that a view draws up to an end index; the base's points.
    virtual CurvePointList polylineUpTo(int endIndex) const;
    // Shares the given list as the curve's points.
    virtual void setPoints(const CurvePointList &points);
    // Brings what depends on the points up to date after a blend or a gain
    // offset, after a refresh of the settings, and after loading.
    virtual void postChange();
    virtual void postRefresh();
    virtual void afterLoad();
    // Runs before the points are taken out and added again, for whatever
    // depends on them.
    virtual void prepareReinsert();

    int addPointAtIndex(int sampleIndex, double value);
    // Inserts the point in index order, or overwrites the point of the same
    // index; returns its list position.
    int insertOrReplace(const CurvePoint &point);
    // The first point at or above the index; the point count when none is.
    int lowerBoundByIndex(int sampleIndex) const;
    // Positions outside the list are ignored.
    void setPointAt(int position, const CurvePoint &point);
    void removePointAt(int position);
    void clearPoints();
    // Every point is added again through addPoint, in its former order, so
    // that the curve's own insertion rules apply to each.
    void reinsertAllPoints();
    // A stable sort by sample index.
    void sortByIndex();
    // The points on the sample indexes 0 to limit - 1: points below 0 and at
    // or beyond the limit give way to the interpolated points at 0 and at
    // limit - 1.
    CurvePointList clipToIndexRange(int limit) const;

    // a + t (b - a) / kFractionEnd; the integer form truncates toward zero.
    static double interpolate(double a, double b, double t);
    static int interpolate(int a, int b, double t);
    static CurvePoint interpolatePoint(const CurvePoint &p, const CurvePoint &q, double t);
    // The value of a point list at a sample index: 0 for an empty list,
    // the end values beyond the ends, linear in between.
    static double interpolateAt(const CurvePointList &points, int sampleIndex);

    // The points become the blend of two curves (either may be absent) at
    // the fraction t; then the post-change operation runs.
    void blendCurves(const QSharedPointer<Curve> &a, const QSharedPointer<Curve> &b, double t);
    // Point i alone becomes the blend of the two curves' points i.
    void blendPoint(const QSharedPointer<Curve> &a, const QSharedPointer<Curve> &b, double t, int i);
    // Every value is multiplied by the linear factor of a gain offset in
    // decibels; then the post-change operation runs.
    void applyGainOffset(double offset);

    // Decibels to a linear factor: 10^(dB / 20).
    static double gainFactor(double decibels);

protected:
    void replacePoints(const CurvePointList &points) { m_points = points; }

private:
    CurvePointList m_points;
    int m_id;
    QSharedPointer<SampleAxis> m_sampleAxis;
    CurveListener *m_listener;
};
