#pragma once

#include <QPointF>

// One beam of a fan as a quadrilateral in scene coordinates: the near edge
// runs from p0 to p3, the far edge from p1 to p2, so that the beam's side
// edges are p0 -> p1 and p3 -> p2.
struct BeamQuad
{
    QPointF p0;
    QPointF p1;
    QPointF p2;
    QPointF p3;
};
