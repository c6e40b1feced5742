#pragma once

#include "views/cursors/hviewcursor.h" // base class

#include <QPoint>

#include <array>

// The base of the box cursors, whose layer is a box structure
// (RegionCursorProperties, or AnnotationCursorProperties for an annotation)
// holding the box's four corners as its points 0 to 3, so that the box's
// extents and readings follow the corners.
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

protected:
    std::array<QPoint, cornerCount> m_cornerPixels{};
};
