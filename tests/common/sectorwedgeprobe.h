#pragma once

// The probes that the focal-law tests, benchmarks and fuzz seeds compute
// their laws on: a linear array of 0.5 mm elements 0.1 mm apart, alone or
// on a wedge; 64 elements on a 36-degree wedge is the sector scan's probe.

#include "compute/laws/probedescription.h"

#include <QtMath>

#include <cmath>

// The array on the part.
inline ProbeDescription sectorLinearArray(int elements = 64)
{
    ProbeDescription d;
    d.elementCount = elements;
    d.columns = elements;
    d.rows = 1;
    d.elementWidth = 0.5;
    d.elementLength = 10.0;
    d.gapX = 0.1;
    d.frequency = 5.0;
    return d;
}

// The array on a wedge of the angle (radians), 2.33 mm/µs, 12 mm across and
// 50 mm along, whose face starts 5 mm above the part and rises over 45 mm.
// A curved contact has a radius of 100 mm.
inline ProbeDescription sectorWedgeArray(double wedgeAngle, int elements = 64,
                                         int contact = ProbeDescription::FlatContact)
{
    ProbeDescription d = sectorLinearArray(elements);
    d.hasWedge = true;
    d.contactSurface = contact;
    if (contact != ProbeDescription::FlatContact)
        d.curvatureRadius = 100.0;
    d.wedgeAngle = wedgeAngle;
    d.height2 = 5.0;
    d.height1 = 5.0 + 45.0 * std::tan(wedgeAngle);
    d.extentA = 12.0;
    d.extentB = 50.0;
    d.wedgeVelocity = 2.33;
    return d;
}

// The sector scan's probe: 64 elements on a 36-degree wedge.
inline ProbeDescription sectorWedgeProbe(int contact = ProbeDescription::FlatContact)
{
    return sectorWedgeArray(qDegreesToRadians(36.0), 64, contact);
}
