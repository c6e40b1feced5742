/*
 * Builds a curve only on a sample axis that is a DgsEvaluator: the dynamic cast shares ownership
 * with the given source, and a null or differently typed axis raises an internal HException before
 * any curve exists.
 */
#include "config/processing/dgscurvefactory.h"

#include "config/processing/dgscurve.h"
#include "config/processing/dgsevaluator.h"

#include "support/hexception.h"

DgsCurveFactory::~DgsCurveFactory() = default;

QSharedPointer<Curve> DgsCurveFactory::createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                                   CurveListener *listener) const
{
    const QSharedPointer<DgsEvaluator> evaluator = qSharedPointerDynamicCast<DgsEvaluator>(source);
    if (!evaluator)
        throw HException(QStringLiteral("A DGS curve needs the sample axis of a DGS node"), HException::Internal);
    return QSharedPointer<DgsCurve>::create(index, evaluator, listener);
}
