#pragma once

#include "support/linearmapping.h" // base class

#include <QList>

// One beam entering a curved part with a circular outer surface: the wall
// thickness A, the outer radius B and the beam's angle (radians) against the
// surface normal. Converts a radial depth below the outer surface into the
// sound path along the beam, and unfolds values that run back and forth
// between the walls into one growing sequence over the beam's legs. The
// single-value maps are those of the linear base. Immutable once built.
class PartGeometryMapping : public LinearMapping
{
public:
    PartGeometryMapping(double wallThickness, double outerRadius, double beamAngle, double start, double range,
                        const Point2D &p0, const Point2D &p1);
    ~PartGeometryMapping() override;

    // The sound path from the entry point to the point of the beam at
    // radius B - depth; the depth itself for a beam along the normal.
    double pathOfDepth(double depth) const;
    // Every value mapped by pathOfDepth, unless the largest one lies deeper
    // than the beam reaches: then the values come back unchanged.
    QList<double> mapList(const QList<double> &values) const;
    // Rewrites, in place, the values of a path folded between the walls as
    // one sequence growing by a leg at every turn.
    void unfoldSkips(QList<double> &values) const;
    // The same points, inputs and derived values, compared exactly.
    bool equals(const AxisConversion *other) const override;

    bool stopsAtInnerWall() const { return m_stopsAtInnerWall; }
    double start() const { return m_start; }
    // A when the beam reaches the inner wall, else the depth of the deepest
    // point of its chord.
    double depthLimit() const { return m_depthLimit; }
    double range() const { return m_range; }

private:
    // The path of one leg: half the chord, or from the outer to the inner
    // wall.
    double legLength() const;

    double m_wallThickness;
    double m_outerRadius;
    double m_beamAngle;
    // The largest beam angle at which the beam still reaches the inner wall.
    double m_innerWallAngle;
    bool m_stopsAtInnerWall;
    double m_start;
    double m_depthLimit;
    double m_range;
};
