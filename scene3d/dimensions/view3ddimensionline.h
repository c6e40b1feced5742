#pragma once

#include "scene3d/objects/view3dpolyobject.h"

class vtkArcSource;
class vtkLineSource;

// The arc of an angular dimension: its radius, a reference point that picks
// on which side of the chord the arc's centre lies, and the arc's axis.
struct DimensionArc
{
    double radius = 0.0;
    Vec3f reference = Vec3f::Zero();
    Vec3f axis = Vec3f::UnitZ();
};

// The lines of one dimension annotation: an extension line from each
// measured point to the dimension line, a tick across each end, and the
// dimension line itself, straight for a length or an arc for an angle. It
// carries no text; its dimension set places the label at the anchor that
// the layouts return. Each piece is one pipeline entry with a transform, so
// the pose moves all five together.
class View3DDimensionLine : public View3DPolyObject
{
    Q_OBJECT

public:
    View3DDimensionLine();
    ~View3DDimensionLine() override;

    // The lines are set by the layouts; nothing to rebuild.
    bool rebuild() override { return false; }

    // Extension lines p1-p1s and p2-p2s, ticks p1s +- t1 and p2s +- t2, and
    // the main line from p1s to p2s: one segment, or the shorter arc about
    // the centre, which bulges towards the middle direction (needed where
    // the ends lie opposite each other; elsewhere the ends fix it).
    void setGeometry(const Vec3f &p1, const Vec3f &p2, const Vec3f &p1s, const Vec3f &t1, const Vec3f &p2s,
                     const Vec3f &t2, const Vec3f &centre, bool arc, const Vec3f &middle = Vec3f::Zero());
    // The first extension line alone, from a to b, as a leader line; shows
    // the object.
    void setSegment(const Vec3f &a, const Vec3f &b);
    // A length from a to b with the dimension line shifted by the offset;
    // answers where its label goes.
    Vec3f placeLinear(const Vec3f &a, const Vec3f &b, const Vec3f &offset);
    // An arc of the given radius through a and b, pushed out along its radii
    // by the offset's part across the axis and along the axis by the rest;
    // answers where its label goes, on the arc's circle. arcCentre's
    // exception passes when the radius is below half the chord.
    Vec3f placeAngular(const Vec3f &a, const Vec3f &b, const Vec3f &offset, const DimensionArc &arc);
    // Ticks across a dimension line shifted sideways run along x, others
    // along y.
    static Vec3f tickDirection(const Vec3f &offset);

    // For tests and owners that read the drawn pieces.
    vtkLineSource *extension1() const;
    vtkLineSource *extension2() const;
    vtkLineSource *tick1() const;
    vtkLineSource *tick2() const;
    vtkArcSource *mainLine() const;

private:
    template <typename Source>
    void addSourcePipeline(Source *source, int lineWidth);

    vtkSmartPointer<vtkLineSource> m_extension1;
    vtkSmartPointer<vtkLineSource> m_extension2;
    vtkSmartPointer<vtkLineSource> m_tick1;
    vtkSmartPointer<vtkLineSource> m_tick2;
    vtkSmartPointer<vtkArcSource> m_mainLine;
};
