#pragma once

// Told by a curve when its points change; the id is the curve's id (the beam
// index of the result it belongs to). The data-processing node whose results
// the curves are listens to them.
class CurveListener
{
public:
    virtual ~CurveListener() = default;
    virtual void curveChanged(int id) = 0;
    virtual void pointChanged(int id, int position) = 0;
    virtual void pointsRemoved(int id) = 0;
};
