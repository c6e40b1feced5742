#pragma once

#include "config/processing/fittedcurve.h"

// The fitted curve of a DAC node. A point placed within the minimum sample
// span of an existing point replaces it; values are stored as given, with
// no gain step and no limiter.
class DacCurve : public FittedCurve
{
public:
    using FittedCurve::FittedCurve;
    ~DacCurve() override;

    int addPoint(double position, int sampleIndex, double value) override;
};
