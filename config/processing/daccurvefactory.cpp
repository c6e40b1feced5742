/*
 * Creates DAC curves, handing index, axis and listener unchanged to the constructor and returning
 * shared ownership to the caller.
 */
#include "config/processing/daccurvefactory.h"

#include "config/processing/daccurve.h"

DacCurveFactory::~DacCurveFactory() = default;

QSharedPointer<Curve> DacCurveFactory::createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                                   CurveListener *listener) const
{
    return QSharedPointer<DacCurve>::create(index, source, listener);
}
