#pragma once

class CursorMeasurements;

// What the view model asks of a display axis: the coordinate of a cursor
// point that it reads and writes, and the clamp of that coordinate into the
// axis's limits. The view framework's axes implement it; a pair of axes
// copies its axes through clone, so that no two pairs share one.
class LayerAxis
{
public:
    virtual ~LayerAxis();

    virtual LayerAxis *clone() const = 0;
    virtual int kind() const = 0;
    virtual double value(CursorMeasurements &point) const = 0;
    virtual void setValue(CursorMeasurements &point, double value) const = 0;
    // Brings the point's coordinate back into the axis's limits; a value
    // inside them, or one without limits, is left as it is.
    virtual void clampValue(CursorMeasurements &point) const = 0;
};
