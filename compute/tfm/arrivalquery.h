#pragma once

#include "compute/tfm/pathshape.h"               // the shape is owned
#include "config/fmc/fmcreconstructionlibrary.h" // the request is the base

#include <QPointF>

#include <memory>

class TfmDelayModel;
class TfmElementSet;

// The search for the earliest echo of one propagation mode: the request
// (legs, the segment the receiving point lies on, the range of the surface
// crossings, the box, the thickness, the transmitting elements, not owned,
// and the samples per microsecond) with the shape that unfolds the path.
// A copy builds its own shape.
struct ArrivalQuery : ArrivalRequest
{
    explicit ArrivalQuery(const ArrivalRequest &request);
    ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, double surfaceMin, double surfaceMax,
                 const TfmBox &box, double thickness, const TfmElementSet *elements = nullptr,
                 double samplingFrequency = 0.0);
    // The surface range is the segment's extent along x.
    ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, const TfmBox &box, double thickness,
                 const TfmElementSet *elements = nullptr, double samplingFrequency = 0.0);
    ArrivalQuery(const ArrivalQuery &other);
    ArrivalQuery &operator=(const ArrivalQuery &other);

    std::unique_ptr<PathShape> shape;
};

// The search for the latest echo of one propagation mode: the box whose
// outline it looks at, the elements and the mode's delay model (neither
// owned).
struct GateQuery
{
    TfmBox box;
    const TfmElementSet *elements = nullptr;
    const TfmDelayModel *model = nullptr;
};
