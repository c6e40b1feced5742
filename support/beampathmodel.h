#pragma once

#include "support/pathpolyline.h" // PathPolyline is passed by reference
#include "support/segment3f.h"    // held by value

#include <QVector>

class ReflectingSurface;

// The inspected part as seen by a traced beam: its walls, which the model
// owns, and one beam segment. Copies clone the walls and keep their own
// segment, so that each user sets its segment before every trace.
class BeamPathModel
{
public:
    // A wall met nearer than this to the current point is ignored: it is the
    // one just reflected from.
    static constexpr float minimumHitDistance = 1.0f;
    // Only walls nearer than this are met.
    static constexpr float hitSearchLimit = 1.0e30f;
    // A mode from this on traces straight segments, without reflections.
    static constexpr int straightMode = 2;

    BeamPathModel() = default;
    // Takes over the surfaces.
    BeamPathModel(const QVector<ReflectingSurface *> &surfaces, double thickness);
    BeamPathModel(const BeamPathModel &other);
    BeamPathModel &operator=(const BeamPathModel &other);
    virtual ~BeamPathModel();

    // Deletes the current surfaces and takes over the new ones.
    void setSurfaces(const QVector<ReflectingSurface *> &surfaces, double thickness);
    void setSegment(const Vec3f &start, const Vec3f &end, float length);

    const Segment3f &segment() const { return m_segment; }
    const QVector<ReflectingSurface *> &surfaces() const { return m_surfaces; }
    int mode() const { return m_mode; }
    void setMode(int mode) { m_mode = mode; }
    double thickness() const { return m_thickness; }

    // Traces the segment from wall to wall until its length or the vertex
    // budget (at least 2) is used up. maxVertices is the budget in and the
    // number of vertices written out.
    void traceBeamPath(int &maxVertices, PathPolyline &path) const;
    // Traces as if the beam started at origin, and keeps the part beyond
    // the segment's start, renumbered from 0. The model's segment is left
    // starting at origin.
    void traceBeamPathFrom(const Vec3f &origin, int &maxVertices, PathPolyline &path);

private:
    void deleteSurfaces();

    Segment3f m_segment;
    QVector<ReflectingSurface *> m_surfaces;
    int m_mode = 0;
    double m_thickness = 0.0;
};
