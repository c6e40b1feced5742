#pragma once

#include "config/processing/curvefactory.h"

// Makes the DAC curves of a DAC node.
class DacCurveFactory : public CurveFactory
{
public:
    DacCurveFactory() = default;
    ~DacCurveFactory() override;

    QSharedPointer<Curve> createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                      CurveListener *listener) const override;
};
