#pragma once

#include <QPointF>

// One element of the array a TFM image is reconstructed from: its position
// (x, z) in the plane of the array, a second point of its face, its id (the
// element's number on the probe, below 4096: the key of the active set) and
// its index in the element list.
struct TfmElement
{
    QPointF position;
    QPointF second;
    qint32 id = 0;
    qint32 index = 0;

    // Exact: the four coordinates and both numbers; NaN never equals.
    bool operator==(const TfmElement &other) const
    {
        return position.x() == other.position.x() && position.y() == other.position.y()
            && second.x() == other.second.x() && second.y() == other.second.y() && id == other.id
            && index == other.index;
    }
    bool operator!=(const TfmElement &other) const { return !(*this == other); }
};
