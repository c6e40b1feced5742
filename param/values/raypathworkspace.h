#pragma once

#include <QPointF>
#include <QVector>

namespace hmi {
namespace param {

// The corners of one element's active face, in the coordinates of the
// workspace, and the element's number on the probe.
struct RayPathElementEntry
{
    QPointF first;
    QPointF second;
    qint32 elementId = -1;
};

// The work record of the ray-path solver for one probe: an entry per
// element, a flag per element (set: the element fires), and the element
// centres as x, y and z one after another. The containers are implicitly
// shared: copies are cheap until one is written.
struct RayPathWorkspace
{
    QVector<RayPathElementEntry> entries;
    QVector<bool> flags;
    QVector<double> centres;

    void clear()
    {
        entries.clear();
        flags.clear();
        centres.clear();
    }
    int elementCount() const { return entries.size(); }
};

} // namespace param
} // namespace hmi
