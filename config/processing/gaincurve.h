#pragma once

#include "config/processing/curve.h"

#include <memory>

class CurvePointLimiter;
struct CurveEditState;

// The gain curve of one beam: gain offsets relative to the scan's gain over
// the sample axis. Values are rounded to the gain step and kept inside the
// beam's gain range; points keep the minimum sample span apart; the first
// point is a flat lead-in carrying the second point's value. It gives the
// beam's gain profile over the sample indexes from 0, clipped to the range
// and at most 16 points long.
class GainCurve : public Curve
{
public:
    // Values are whole multiples of this step, in decibels.
    static constexpr double kGainStep = 0.1;
    // A nudge moves a value by this much per step.
    static constexpr double kValueStep = 0.1;
    // Appending stops at this many points; a profile holds at most the
    // second count.
    static constexpr int kAppendLimit = 15;
    static constexpr int kPolylineLimit = 16;
    // The instrument's acquisition offset, in raw samples, that the first
    // usable sample index follows. The configuration names no instrument
    // table yet, so every index from 0 is usable.
    static constexpr unsigned kAcquisitionOffset = 0;

    GainCurve(int id, const QSharedPointer<SampleAxis> &sampleAxis, CurveListener *listener);
    ~GainCurve() override;

    // The value is clamped into the beam's gain range and rounded to the
    // gain step; -1 when the neighbours leave no room for the point, with
    // the points as they were.
    int addPoint(double position, int sampleIndex, double value) override;
    // Adds a point halfway between the last one and the axis end, with the
    // last point's value (0 at the middle of the axis on an empty curve);
    // -1 at the append limit or past the last sample.
    int appendPoint();
    void nudgeValue(int position, int steps) override;
    void nudgeIndex(int position, int offset) override;
    // The lead-in point stays; a lead-in left alone goes with the last point.
    void removePoint(int position) override;
    void clear();
    // Moves the lead-in to the sample index of axis position 0 (adding a
    // point there when the curve starts later) and adds every point again
    // under the curve's rules; a curve left with the lead-in alone empties.
    void reanchor();
    void prepareReinsert() override;

    void alignLeadIn();
    bool isLeadInAligned() const;

    // The points clipped to the gain range, with the crossings of its bounds,
    // one point per index, at most kPolylineLimit points.
    CurvePointList clippedPolyline() const;
    // The gain profile over the sample indexes 0 to end - 1.
    CurvePointList polylineUpTo(int endIndex) const override;
    void invalidateCache() const;

private:
    // The smallest sample index that the instrument acquires.
    int firstUsableIndex() const;
    int insertWithLimits(double position, int sampleIndex, double value, double lower, double upper);
    void insertAt(int position, const CurvePoint &point);
    void removeTooClose(int position, int sampleIndex);
    // The limiter of the point at a list position, with its neighbours; the
    // previous one only when it is not the lead-in, if asked.
    CurvePointLimiter limiterAt(int position, bool previousMayBeLeadIn) const;
    int minimumGap() const;
    void refreshRange() const;
    void appendCrossings(CurvePointList &out, const CurvePoint &a, const CurvePoint &b) const;
    static CurvePoint crossingPoint(const CurvePoint &a, const CurvePoint &b, double bound);
    void notifyCurveChanged();
    void notifyPointChanged(int position);

    std::unique_ptr<CurveEditState> m_state;
};
