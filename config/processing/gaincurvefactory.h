#pragma once

#include "config/processing/curvefactory.h"

// Makes the gain curve of a beam for the gain-curve nodes.
class GainCurveFactory : public CurveFactory
{
public:
    GainCurveFactory() = default;
    ~GainCurveFactory() override;

    QSharedPointer<Curve> createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                      CurveListener *listener) const override;
};
