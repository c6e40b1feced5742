#pragma once

#include <QPoint>
#include <QPointF>
#include <QVector>

// One side edge of a beam of a fan, in canvas pixels: where it starts and
// its unit direction.
struct FanBeamEdge
{
    QPointF origin;
    QPointF direction;
};

// The two side edges of a beam.
struct FanBeamEdges
{
    FanBeamEdge first;
    FanBeamEdge second;
};

// What the angle scale needs of a sectorial view's fan: the angles (in
// degrees) whose extent chooses the step, the angles whose range is shown,
// the beam count, the fan's origin and radius in pixels, and the beams'
// edges when the view has them (the ticks then sit on the beams rather
// than on a circle about the origin).
struct AngleScaleGeometry
{
    QVector<float> stepAngles;
    QVector<float> shownAngles;
    int beamCount = 0;
    QPoint origin;
    float radius = 0.0f;
    QVector<FanBeamEdges> beams;
};
