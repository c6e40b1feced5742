/*
 * Creates a shared GainCurve for one beam index and returns it as the base Curve, so callers never
 * name the concrete type.
 */
#include "config/processing/gaincurvefactory.h"

#include "config/processing/gaincurve.h"

GainCurveFactory::~GainCurveFactory() = default;

QSharedPointer<Curve> GainCurveFactory::createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                                    CurveListener *listener) const
{
    return QSharedPointer<GainCurve>::create(index, source, listener);
}
