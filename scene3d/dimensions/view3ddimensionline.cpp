#include "scene3d/dimensions/view3ddimensionline.h"

#include "scene3d/objects/view3dspecularmarkers.h"
#include "support/arcsandangles.h"

#include <vtkActor.h>
#include <vtkArcSource.h>
#include <vtkLineSource.h>
#include <vtkProperty.h>
#include <vtkTransformPolyDataFilter.h>

#include <Eigen/Geometry>

#include <cmath>

namespace {

// The shared look of every dimension line: grey, solid. The lines carry
// the grey-label marker so that the contrast switch recolours them with the
// labels' grey.
constexpr double kGrey = 0.6;
constexpr double kOpacity = 1.0;
constexpr double kDiffuse = 0.4;
// Offsets whose x lies outside this band shift the line sideways.
constexpr float kTickThreshold = 1.0f;
// The label anchor is the middle of the shifted ends.
constexpr float kAnchorFactor = 0.5f;
constexpr int kArcResolution = 100;
// Below this share of the radius, the chord's middle is taken as the centre.
constexpr double kDegenerateShare = 1e-6;

void setLine(vtkLineSource *line, const Vec3f &a, const Vec3f &b)
{
    line->SetPoint1(a.x(), a.y(), a.z());
    line->SetPoint2(b.x(), b.y(), b.z());
}

Point3D toDouble(const Vec3f &v)
{
    return v.cast<double>();
}

} // namespace

View3DDimensionLine::View3DDimensionLine()
    : m_extension1(vtkSmartPointer<vtkLineSource>::New())
    , m_extension2(vtkSmartPointer<vtkLineSource>::New())
    , m_tick1(vtkSmartPointer<vtkLineSource>::New())
    , m_tick2(vtkSmartPointer<vtkLineSource>::New())
    , m_mainLine(vtkSmartPointer<vtkArcSource>::New())
{
    addSourcePipeline(m_extension1.Get(), 1);
    addSourcePipeline(m_extension2.Get(), 1);
    addSourcePipeline(m_tick1.Get(), 3);
    addSourcePipeline(m_tick2.Get(), 3);
    addSourcePipeline(m_mainLine.Get(), 2);
}

View3DDimensionLine::~View3DDimensionLine() = default;

template <typename Source>
void View3DDimensionLine::addSourcePipeline(Source *source, int lineWidth)
{
    const vtkSmartPointer<vtkActor> actor = initPipeline();
    currentFilter()->SetInputConnection(source->GetOutputPort(0));
    vtkProperty *property = actor->GetProperty();
    property->SetColor(kGrey, kGrey, kGrey);
    property->SetOpacity(kOpacity);
    property->SetAmbient(kGrey);
    property->SetDiffuse(kDiffuse);
    property->SetSpecularPower(view3dmarkers::kGreyLabelSpecularPower);
    property->SetLineWidth(lineWidth);
    actor->PickableOff();
}

void View3DDimensionLine::setGeometry(const Vec3f &p1, const Vec3f &p2, const Vec3f &p1s, const Vec3f &t1,
                                      const Vec3f &p2s, const Vec3f &t2, const Vec3f &centre, bool arc,
                                      const Vec3f &middle)
{
    setLine(m_extension1, p1, p1s);
    setLine(m_extension2, p2, p2s);
    setLine(m_tick1, p1s + t1, p1s - t1);
    setLine(m_tick2, p2s + t2, p2s - t2);
    m_mainLine->SetPoint1(p1s.x(), p1s.y(), p1s.z());
    m_mainLine->SetPoint2(p2s.x(), p2s.y(), p2s.z());
    m_mainLine->SetCenter(centre.x(), centre.y(), centre.z());
    m_mainLine->SetResolution(arc ? kArcResolution : 1);
    // An arc is drawn from the first end about a normal through the angle
    // between the ends: given only the ends and the centre, the source puts
    // a half circle on its chord.
    const Point3D u = toDouble(p1s - centre);
    const Point3D v = toDouble(p2s - centre);
    Point3D normal = u.cross(toDouble(middle));
    if (normal.norm() <= kDegenerateShare * u.norm() * middle.norm())
        normal = u.cross(v);
    if (!arc || normal.norm() <= kDegenerateShare * u.norm() * v.norm()) {
        m_mainLine->UseNormalAndAngleOff();
        return;
    }
    normal.normalize();
    m_mainLine->UseNormalAndAngleOn();
    m_mainLine->SetPolarVector(u.x(), u.y(), u.z());
    m_mainLine->SetNormal(normal.x(), normal.y(), normal.z());
    m_mainLine->SetAngle(angleBetween(u, v) * 180.0 / M_PI);
}

void View3DDimensionLine::setSegment(const Vec3f &a, const Vec3f &b)
{
    setLine(m_extension1, a, b);
    setVisible(true);
}

Vec3f View3DDimensionLine::tickDirection(const Vec3f &offset)
{
    if (offset.x() > kTickThreshold || offset.x() < -kTickThreshold)
        return Vec3f::UnitX();
    return Vec3f::UnitY();
}

Vec3f View3DDimensionLine::placeLinear(const Vec3f &a, const Vec3f &b, const Vec3f &offset)
{
    const Vec3f shiftedA = a + offset;
    const Vec3f shiftedB = b + offset;
    const Vec3f tick = tickDirection(offset);
    const Vec3f anchor = (shiftedA + shiftedB) * kAnchorFactor;
    setGeometry(a, b, shiftedA, tick, shiftedB, tick, anchor, false);
    setVisible(true);
    return anchor;
}

Vec3f View3DDimensionLine::placeAngular(const Vec3f &a, const Vec3f &b, const Vec3f &offset, const DimensionArc &arc)
{
    const Vec3f axis = arc.axis;
    Vec3f side = (b - a).cross(axis);
    if ((arc.reference - a).dot(side) < 0.0f)
        side = -side;
    const Vec3f centre = arcCentre(toDouble(a), toDouble(b), arc.radius, toDouble(side)).cast<float>();
    const Vec3f along = offset.dot(axis) * axis;
    const float push = (offset - along).norm();
    const Vec3f radialA = (a - centre).normalized();
    const Vec3f radialB = (b - centre).normalized();
    const Vec3f shiftedCentre = centre + along;
    const Vec3f shiftedA = a + along + push * radialA;
    const Vec3f shiftedB = b + along + push * radialB;
    const float radius = (shiftedA - shiftedCentre).norm();
    Vec3f middle = (shiftedA + shiftedB) * kAnchorFactor - shiftedCentre;
    if (middle.norm() <= kDegenerateShare * radius) {
        // A half circle: the chord's middle is the centre. The arc's middle
        // lies across the chord, away from the side that the reference
        // point chose for the centre, where it lies for a chord a little
        // shorter than the diameter. side is already across the chord.
        middle = -side;
    }
    middle.normalize();
    setGeometry(a, b, shiftedA, radialA, shiftedB, radialB, shiftedCentre, true, middle);
    setVisible(true);
    return shiftedCentre + radius * middle;
}

vtkLineSource *View3DDimensionLine::extension1() const
{
    return m_extension1;
}

vtkLineSource *View3DDimensionLine::extension2() const
{
    return m_extension2;
}

vtkLineSource *View3DDimensionLine::tick1() const
{
    return m_tick1;
}

vtkLineSource *View3DDimensionLine::tick2() const
{
    return m_tick2;
}

vtkArcSource *View3DDimensionLine::mainLine() const
{
    return m_mainLine;
}
