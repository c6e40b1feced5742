#pragma once

#include "support/pointtypes.h" // the points are held by value

#include <array>

// One element of a placed probe: its centre, the point one unit along its
// face normal, and its corners at (-w/2, +l/2), (+w/2, +l/2), (+w/2, -l/2)
// and (-w/2, -l/2) about the centre before the probe is tilted or turned.
struct ElementGeometry
{
    Point3D centre = zeroPoint3D;
    Point3D axisPoint = zeroPoint3D;
    std::array<Point3D, 4> corners{{zeroPoint3D, zeroPoint3D, zeroPoint3D, zeroPoint3D}};
    double width = 0.0;
    double length = 0.0;
    // The element's place in the probe's numbering, from 0.
    int number = 0;
};
