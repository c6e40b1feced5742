/*
 * Turns curves of the diagram into points on the scan's sample axis. The level or size becomes a
 * fractional key index, the context supplies the curve there, and transformCurve shifts, tilts and
 * thins it. mainCurvePoints has to run first, because it stores the gain that subCurvePoints reads
 * back to place its curve on the same scale.
 */
#include "config/processing/dgscurvepoints.h"

#include "config/invalidvalueexception.h"
#include "config/processing/dgsconstants.h"
#include "config/processing/dgsdiagramcontext.h"
#include "config/processing/dgsevaluator.h"
#include "config/scan/processingconfiggroup.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

#include <cmath>

namespace dgscurvepoints {

bool usable(double value)
{
    return std::isfinite(value) && !fuzzyEqual(value, dgs::kInvalidValue, dgs::kTolerance);
}

} // namespace dgscurvepoints

using dgscurvepoints::usable;
using hmi::param::ParamLocker;

DgsCurvePoints::DgsCurvePoints(const DgsDiagramContext &context)
    : m_context(context)
{
}

QVector<DgsPoint> DgsCurvePoints::transformCurve(double r, double s, double alpha) const
{
    ParamLocker locker;
    DgsEvaluator *evaluator = m_context.evaluator();
    // Without a transmitting probe the near field reads as 0, so the spacing is 0 and points in
    // ascending order are all kept.
    const double spacing = evaluator->probeNearField() * dgs::kThinningShare;
    const DoubleListValue curve = m_context.curveAtFraction(r);
    QVector<DgsPoint> points;
    for (const Point2D &p : curve.points()) {
        const double x = p.x();
        // The distance is measured from the last kept point, not the last one read: with a spacing
        // of 5, distances 0, 3, 6 and 9 leave 0 and 6.
        if (!points.isEmpty() && x - points.last().x < spacing)
            continue;
        // The sound path counts twice, there and back: at x = 50 with alpha 0.01, a diagram value
        // of 30 and a shift of 10 give 1 + 20 = 21.
        points.append(DgsPoint{x, evaluator->indexOf(x), 2.0 * x * alpha + (p.y() - s)});
    }
    return points;
}

QVector<DgsPoint> DgsCurvePoints::mainCurvePoints() const
{
    ParamLocker locker;
    DgsEvaluator *evaluator = m_context.evaluator();
    ProcessingConfigGroup *group = evaluator->group();
    const double level = group->commonElementValue()->value();
    const double referenceGain = group->ratio()->value();
    const double alpha = evaluator->partCoefficient();
    const double beta = group->attenuation()->value();
    const double q = m_context.keyIndexOf(level);
    const double n = m_context.nearFieldLength();
    const double l = m_context.minimumAt(q);
    // A gain computed from an unusable value would be stored and saved.
    if (!usable(n) || !usable(q) || !usable(l))
        throw InvalidValueException(InvalidValueException::NotANumberReason, QStringLiteral("DGS curve"));
    const double gain = referenceGain + l + alpha * 2.0 * n;
    if (!std::isfinite(gain))
        throw InvalidValueException(InvalidValueException::NotANumberReason, QStringLiteral("DGS curve"));
    // A gain the scan refuses would undo the whole change with the curve.
    if (!evaluator->acceptsScanGain(gain))
        throw HException(QStringLiteral("its gain of %1 dB lies outside the range of the scan's gain; the reference "
                                        "gain of %2 dB is not set yet")
                             .arg(gain, 0, 'f', 1)
                             .arg(referenceGain, 0, 'f', 1),
                         HException::TreeAccess);
    evaluator->setScanGain(gain);
    const QVector<DgsPoint> points = transformCurve(q, l + 2.0 * n * beta, alpha);
    if (points.size() <= 2)
        throw InvalidValueException(InvalidValueException::TooFewPointsReason, QStringLiteral("DGS curve"));
    return points;
}

QVector<DgsPoint> DgsCurvePoints::subCurvePoints(double size) const
{
    ParamLocker locker;
    DgsEvaluator *evaluator = m_context.evaluator();
    ProcessingConfigGroup *group = evaluator->group();
    const double q = m_context.keyIndexOf(size);
    const double n = m_context.nearFieldLength();
    if (!usable(n) || !usable(q))
        return {};
    const double alpha = evaluator->partCoefficient();
    // This solves the main curve's gain for its shift: while the settings are unchanged, the
    // applied gain is ratio + l + 2 alpha n, so s comes out as the main curve's l + 2 n beta, and
    // both curves share one zero.
    const double s =
        evaluator->appliedGain() - group->ratio()->value() - alpha * 2.0 * n + 2.0 * n * group->attenuation()->value();
    return transformCurve(q, s, alpha);
}
