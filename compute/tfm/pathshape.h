#pragma once

#include <QPointF>

#include <memory>

// How a propagation path's inner point (u, v) unfolds for its two sides: a
// side of one leg reaches it straight, of two legs at its mirror image in
// the back wall (u, 2T - v), of three mirrored again in the surface
// (u, 2T + v), of four (u, 4T - v). The transmit side takes the legs the
// delay models give it: 1 + 1, 2 + 1, 2 + 2, 2 + 3, 3 + 3 and 4 + 3 for
// paths of 2 to 7 legs.
class PathShape
{
public:
    virtual ~PathShape();
    virtual QPointF transmitPoint(double u, double v) const = 0;
    virtual QPointF receivePoint(double u, double v) const = 0;
    // The thickness the shape unfolds at; 0 for the direct path, which
    // keeps none.
    virtual double thickness() const = 0;
};

// Throws std::invalid_argument for fewer than 2 or more than 7 legs.
std::unique_ptr<PathShape> makePathShape(int legCount, double thickness);
