#pragma once

#include "compute/laws/elementgeometry.h" // held by value

#include <QVector>

#include <array>

// The points of a probe being placed: its elements, its wedge's reference
// points, the element centroid and, on a curved contact, the point on the
// cylinder's axis. Every point starts at the origin.
struct ProbeLayoutWorkspace
{
    static constexpr int kWedgePointCount = 10;

    // The contact corners (0,0,0), (B,0,0), (0,A,0), (B,A,0); the corners
    // (B,A,-h1) and (B,0,-h1) at the first height; (0,0,-h2) at the second;
    // where the tilted face meets the first height on the side y = 0, and
    // where it meets the side y = A at x = 0 and at the first height.
    std::array<Point3D, kWedgePointCount> wedgePoints{};
    Point3D centroid = zeroPoint3D;
    Point3D axisPoint = zeroPoint3D;
    // A direction: turned with the probe, never moved.
    Point3D probeAxis = zeroPoint3D;
    int contactSurface = 0;
    double curvatureRadius = 0.0;
    Point2D gridOffset = zeroPoint2D;
    QVector<ElementGeometry> elements;

    ProbeLayoutWorkspace() { wedgePoints.fill(zeroPoint3D); }
    explicit ProbeLayoutWorkspace(int elementRoom)
        : ProbeLayoutWorkspace()
    {
        elements.reserve(elementRoom);
    }
};
