#pragma once

#include "compute/tfm/pathshape.h" // the shape is owned
#include "config/tfm/pathlegs.h"
#include "config/tfm/tfmbox.h"

#include <QPointF>

#include <memory>

class TfmDelayModel;
class TfmElementSet;

// The search for the earliest echo of one propagation mode: the path's
// legs, the segment the receiving point lies on (a to b), the range of the
// surface crossings, the box the inner point lies in, the shape that
// unfolds the path, the transmitting elements (not owned) and the samples
// per microsecond. A copy builds its own shape.
struct ArrivalQuery
{
    ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, double surfaceMin, double surfaceMax,
                 const TfmBox &box, double thickness, const TfmElementSet *elements = nullptr,
                 double samplingFrequency = 0.0);
    // The surface range is the segment's extent along x.
    ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, const TfmBox &box, double thickness,
                 const TfmElementSet *elements = nullptr, double samplingFrequency = 0.0);
    ArrivalQuery(const ArrivalQuery &other);
    ArrivalQuery &operator=(const ArrivalQuery &other);

    PathLegs legs;
    QPointF apertureStart;
    QPointF apertureEnd;
    double surfaceMin = 0.0;
    double surfaceMax = 0.0;
    TfmBox box;
    std::unique_ptr<PathShape> shape;
    const TfmElementSet *elements = nullptr;
    double samplingFrequency = 0.0;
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
