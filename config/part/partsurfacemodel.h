#pragma once

#include <QVector3D>

#include <memory>
#include <vector>

// One surface of the part's model, in a frame whose y axis points away from
// the part (depth is negative y). The outer flag tells the surface on the
// outside of the part's wall.
class PartSurface
{
public:
    explicit PartSurface(bool outer)
        : m_outer(outer)
    {
    }
    virtual ~PartSurface();

    bool isOuter() const { return m_outer; }

private:
    bool m_outer;
};

// A plane through a point, with its normal pointing into the part.
class PartPlaneSurface : public PartSurface
{
public:
    PartPlaneSurface(bool outer, const QVector3D &point, const QVector3D &normal)
        : PartSurface(outer)
        , m_point(point)
        , m_normal(normal)
    {
    }
    ~PartPlaneSurface() override;

    QVector3D point() const { return m_point; }
    QVector3D normal() const { return m_normal; }

private:
    QVector3D m_point;
    QVector3D m_normal;
};

// A cylinder given by two points on its axis and its radius.
class PartCylinderSurface : public PartSurface
{
public:
    PartCylinderSurface(bool outer, const QVector3D &first, const QVector3D &second, float radius)
        : PartSurface(outer)
        , m_first(first)
        , m_second(second)
        , m_radius(radius)
    {
    }
    ~PartCylinderSurface() override;

    QVector3D firstAxisPoint() const { return m_first; }
    QVector3D secondAxisPoint() const { return m_second; }
    float radius() const { return m_radius; }

private:
    QVector3D m_first;
    QVector3D m_second;
    float m_radius;
};

// The surfaces of the part (entry surface first, then the back wall when the
// part has one), an option number and the wall thickness.
class PartSurfaceModel
{
public:
    using Surfaces = std::vector<std::unique_ptr<PartSurface>>;

    const Surfaces &surfaces() const { return m_surfaces; }
    double thickness() const { return m_thickness; }
    qint32 option() const { return m_option; }
    void setOption(qint32 option) { m_option = option; }

    // The old surfaces go; the new ones and the thickness are taken.
    void update(Surfaces surfaces, double thickness);

private:
    Surfaces m_surfaces;
    qint32 m_option = 0;
    double m_thickness = 0.0;
};
