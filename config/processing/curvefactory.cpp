/*
 * Creates a plain Curve under shared ownership; the listener remains a raw pointer that must
 * outlive its use.
 */
#include "config/processing/curvefactory.h"

#include "config/processing/curve.h"

CurveFactory::~CurveFactory() = default;

QSharedPointer<Curve> CurveFactory::createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                                CurveListener *listener) const
{
    return QSharedPointer<Curve>::create(index, source, listener);
}
