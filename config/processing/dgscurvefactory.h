#pragma once

#include "config/processing/curvefactory.h" // base class

// Makes the DGS curves of a DGS node; their sample axis is the node's
// evaluator.
class DgsCurveFactory : public CurveFactory
{
public:
    DgsCurveFactory() = default;
    ~DgsCurveFactory() override;

    QSharedPointer<Curve> createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                      CurveListener *listener) const override;
};
