#pragma once

#include "views/cursors/boxregionstatistics.h" // the measurements' records
#include "views/cursors/hviewcursor.h"         // base class

#include <QPoint>
#include <QRectF>

#include <array>

// The base of the box cursors, whose layer is a box structure
// (RegionCursorProperties, or AnnotationCursorProperties for an annotation)
// holding the box's four corners as its points 0 to 3, so that the box's
// extents and readings follow the corners.
class RegionCursorProperties;

class BoxCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int cornerCount = 4;

    // An annotation measures its sides along the coordinates that its view
    // type shows: the scan position and the depth on the views along the
    // scan, the index position and the depth on the beam views; on the
    // other views its structure keeps the domains it was made with.
    BoxCursor(int layerId, HView *view, const AxisPair &axes, int kind, bool isAnnotation);

    // The pixels of the points 0, 2, 1 and 3, in that order, as the last
    // geometry update found them; all (0, 0) before the first.
    const std::array<QPoint, cornerCount> &cornerPixels() const { return m_cornerPixels; }

    // The views whose data are beams in space, points of a group, and whole
    // frames gathered one row each.
    bool isBeamView() const;
    bool isPointGroupView() const;
    bool isWholeFrameView() const;

    // After every rendering: the samples inside the box are measured
    // (boxregionstatistics.h) from inputs gathered under the parameter lock,
    // and the readings published; on the point-group views the box gathers
    // the point cursors inside it instead. What cannot be read is logged and
    // leaves the readings not available.
    void onViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind) override;

    // The view's data rectangle in the order the rows and samples lie in:
    // the ranges of sides 1 and 2 (as the last geometry update found them;
    // empty before it), less the view's point offsets, exchanged when the
    // box's first axis is the view type's swap kind. The caller holds the
    // parameter lock.
    QRectF dataRect(RegionCursorProperties &box);
    // The box in the coordinates its samples are selected in (data) and in
    // those of its published extents (reading), from corners 0 and 3; both
    // empty on a view type without a variant. The caller holds the
    // parameter lock.
    void boxExtents(RegionCursorProperties &box, ExtentRect &data, ExtentRect &reading);
    // Writes the readings of one measurement into the box's structure:
    // every reading not available first, then those the statistics hold.
    // A reading or an extent that is not finite is not stored.
    void publishReadings(const QList<SampleBlock> &blocks, int dataKind, const boxregion::RegionStatistics &statistics,
                         const boxregion::ZoneResult &zone, bool wholeFrame, int scanCount);

protected:
    // Keeps the view's side ranges for the measurements, which run under the
    // parameter lock where the view's own lock may no longer be taken. The
    // geometry update calls it under its locks.
    void keepViewRanges();

    std::array<QPoint, cornerCount> m_cornerPixels{};

private:
    // The view's ranges of sides 1 and 2 as the last geometry update found
    // them; empty before the first.
    QRectF m_viewRanges;
    bool m_hasViewRanges = false;

    // The point cursors inside the box make its region; the caller holds
    // no lock.
    void measurePointGroup();
    // The maximum (and on depth views the minimum) of the gathered lines
    // (data kind 3) or of the gate detections (4) as point records. The
    // caller holds the parameter lock.
    void publishPointRecords(RegionCursorProperties &box, const QList<SampleBlock> &blocks, int dataKind,
                             const boxregion::RegionStatistics &statistics, bool wholeFrame, int scanCount,
                             quint32 scanIndex);
};
