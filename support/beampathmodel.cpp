/*
 * Follows a beam through a set of walls and writes its corners as a polyline with running
 * distances. The model owns the walls; setSegment supplies the beam, and a trace then repeatedly
 * looks for the nearest wall, records the hit and mirrors the direction until length, walls or
 * vertex budget run out. Tracing from an earlier origin reuses the same trace on a lengthened
 * segment and cuts off the part ahead of the original start.
 */
#include "support/beampathmodel.h"

#include "support/reflectingsurface.h"

#include <algorithm>

namespace {

QVector<ReflectingSurface *> clonesOf(const QVector<ReflectingSurface *> &surfaces)
{
    QVector<ReflectingSurface *> clones;
    clones.reserve(surfaces.size());
    // A null entry stays null, so the clones keep the positions of their originals.
    for (const ReflectingSurface *surface : surfaces)
        clones.append(surface ? surface->clone() : nullptr);
    return clones;
}

// The vertex ending a leg from the previous vertex; the first leg's
// distance is its own length.
void setLegEnd(PathPolyline &path, int n, const Vec3f &position, double length)
{
    path[n].position = position;
    path[n].segmentLength = length;
    // Reads the previous vertex's running distance, so vertices must be written in ascending
    // order.
    path[n].distance = n <= 1 ? length : length + path[n - 1].distance;
}

} // namespace

BeamPathModel::BeamPathModel(const QVector<ReflectingSurface *> &surfaces, double thickness)
    : m_surfaces(surfaces)
    , m_thickness(thickness)
{
}

BeamPathModel::BeamPathModel(const BeamPathModel &other)
    : m_mode(other.m_mode)
{
    // The wall list is still empty here, so the deletion inside setSurfaces has nothing to remove.
    setSurfaces(clonesOf(other.m_surfaces), other.m_thickness);
}

BeamPathModel &BeamPathModel::operator=(const BeamPathModel &other)
{
    // Cloned before the own surfaces go, so that self-assignment is safe.
    setSurfaces(clonesOf(other.m_surfaces), other.m_thickness);
    m_mode = other.m_mode;
    return *this;
}

BeamPathModel::~BeamPathModel()
{
    deleteSurfaces();
}

void BeamPathModel::deleteSurfaces()
{
    qDeleteAll(m_surfaces);
    // qDeleteAll leaves the pointers in the list; clearing it prevents a second deletion.
    m_surfaces.clear();
}

void BeamPathModel::setSurfaces(const QVector<ReflectingSurface *> &surfaces, double thickness)
{
    // The old walls go before the new list is read, so the caller must not pass this model's own
    // list or walls that it already owns.
    deleteSurfaces();
    m_surfaces = QVector<ReflectingSurface *>(surfaces.cbegin(), surfaces.cend());
    m_thickness = thickness;
}

void BeamPathModel::setSegment(const Vec3f &start, const Vec3f &end, float length)
{
    m_segment = Segment3f(start, end, length);
}

void BeamPathModel::traceBeamPath(int &maxVertices, PathPolyline &path) const
{
    const Vec3f &start = m_segment.start;
    const Vec3f &end = m_segment.end;
    const float length = m_segment.length;

    if (m_mode >= straightMode) {
        maxVertices = 2;
        path.resize(2);
        path[0] = PathVertex();
        path[0].position = start;
        path[1].position = interpolateAlong(start, end, length);
        path[1].distance = path[1].segmentLength = length;
        return;
    }

    // The first hit and the final point are written before the budget is
    // compared.
    maxVertices = std::max(maxVertices, 2);
    path.resize(maxVertices);
    Vec3f current = start;
    Vec3f target = end;
    // Only an end beyond the length is pulled in; a nearer end stays the target, and a beam that
    // meets no wall stops there.
    if (distance3D(start, end) > length)
        target = start + unitVector(end - start) * length;
    path[0] = PathVertex();
    path[0].position = start;
    int n = 1;
    float travelled = 0.0f;

    while (!m_surfaces.isEmpty()) {
        float best = hitSearchLimit;
        Vec3f hit;
        int wall = -1;
        for (int k = 0; k < m_surfaces.size(); ++k) {
            Vec3f candidate;
            const float v = m_surfaces[k]->intersect(current, target, candidate);
            // The strict comparison lets the earlier wall in the list win when two are equally
            // near.
            if (v < best && v >= minimumHitDistance) {
                best = v;
                hit = candidate;
                wall = k;
            }
        }
        if (wall < 0)
            break;
        const double leg = double(distance3D(current, hit));
        travelled = float(travelled + leg);
        // A hit beyond the length is not recorded: target already marks where the length runs out,
        // and the last leg is drawn to it below.
        if (travelled > length)
            break;
        setLegEnd(path, n, hit, leg);
        const Vec3f direction = unitVector(hit - current);
        current = hit;
        const Vec3f normal = m_surfaces[wall]->normalAt(hit);
        ++n;
        // Mirrors the direction at a unit normal, whichever way that points: (0.6, 0, 0.8) at
        // normal (0, 0, 1) becomes (0.6, 0, -0.8).
        const Vec3f reflected = direction - 2.0f * direction.dot(normal) * normal;
        // Only the unspent length is left to travel: after a leg of 30 out of 50, the target lies
        // 20 past the wall.
        target = current + reflected * (length - travelled);
        // A spent budget ends the path on the wall itself; with a budget of 2 that is the first
        // hit. Returning here also keeps the final write below within the array.
        if (n >= maxVertices) {
            maxVertices = n;
            path.resize(n);
            return;
        }
    }
    setLegEnd(path, n, target, double(distance3D(current, target)));
    ++n;
    maxVertices = n;
    path.resize(n);
}

void BeamPathModel::traceBeamPathFrom(const Vec3f &origin, int &maxVertices, PathPolyline &path)
{
    if (m_mode >= straightMode) {
        traceBeamPath(maxVertices, path);
        return;
    }
    float ahead = distance3D(origin, m_segment.start);
    // The added stretch makes up for the part cut off later. Since the segment now starts at
    // origin, setSegment must be called again before the next trace, or ahead would be measured
    // from the wrong start.
    m_segment = Segment3f(origin, m_segment.end, m_segment.length + ahead);
    traceBeamPath(maxVertices, path);

    Vec3f previous = origin;
    for (int i = 0; i < maxVertices; ++i) {
        const auto legLength = float(path[i].segmentLength);
        if (legLength > ahead) {
            // The original start falls within this leg. With 10 ahead and legs of 4 and 20, the
            // first leg leaves 6, so the cut lies 6 along the second.
            const Vec3f cut = interpolateAlong(previous, path[i].position, ahead);
            PathPolyline tail(maxVertices - i + 1);
            tail[0].position = cut;
            for (int k = i; k < maxVertices; ++k)
                tail[k - i + 1].position = path[k].position;
            // Just the positions were copied into the tail, so its distances have to be rebuilt
            // from the cut.
            path = tail;
            maxVertices = path.size();
            renumberPolyline(path);
            return;
        }
        ahead -= legLength;
        previous = path[i].position;
    }
}
