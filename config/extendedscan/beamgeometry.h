#pragma once

#include <QLineF>
#include <QPointF>
#include <QVector>

// What the calibration gates read of one beam of the scan's beam geometry
// table: where the beam starts and ends in the cross-section (x the index
// coordinate, y the depth), and the two values whose difference is the
// beam's width.
struct BeamGeometry
{
    QPointF start;
    QPointF end;
    double firstWidth = 0.0;
    double secondWidth = 0.0;

    double halfWidth() const
    {
        return (firstWidth > secondWidth ? firstWidth - secondWidth : secondWidth - firstWidth) / 2.0;
    }
};

using BeamGeometryList = QVector<BeamGeometry>;
// Straight beams from start to end, in beam order.
using BeamSegments = QVector<QLineF>;
using GatePoints = QVector<QPointF>;
