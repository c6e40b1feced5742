/*
 * Builds a beam's DGS curve, calibrates its reference gain from an echo, and turns an echo's
 * amplitude into a reflector size. Each task sets up a DgsDiagramContext on the evaluator under
 * the parameter lock and works with gains in decibels, which amplitudeOf converts to screen
 * percent for curve points. Changes to the points end the same way: refresh, refreshChannels, then
 * the listener. Calibration writes the ratio parameter and leaves the points alone.
 */
#include "config/processing/dgscurve.h"

#include "config/processing/curvelistener.h"
#include "config/processing/dgsconstants.h"
#include "config/processing/dgscurvepoints.h"
#include "config/processing/dgsdiagramcontext.h"
#include "config/processing/dgsevaluator.h"
#include "config/scan/processingconfiggroup.h"

#include "param/core/paramlocker.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessage.h"
#include "support/usermessages.h"

#include <cmath>
#include <exception>

namespace dgscurve {

// The tolerances are lengths, reflector sizes, in this unit.
constexpr int kLengthUnits = 2;

QString failureText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const HException *>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}

// More gain means a lower curve: 0 dB gives 80 percent, 20 dB gives 8. A gain of -20 dB gives 800,
// as nothing is capped at the screen height.
double amplitudeOf(double gain)
{
    return dgs::kAmplitudeScale * std::pow(10.0, -gain / dgs::kDecibelFactor);
}

} // namespace dgscurve

using hmi::param::ParamLocker;
using namespace dgscurve;

const char *const DgsCurve::undefinedReferenceText =
    "The DGS reference of beam %1 is not defined: set the kind and size of the reference reflector, the probe's "
    "frequency and near field, and keep a side-drilled hole beyond the near field.";
const char *const DgsCurve::outsideReferenceText =
    "The echo of beam %1 at %2 lies outside the range of the reference reflector's DGS curve (%3 to %4).";
const char *const DgsCurve::calibratedText = "The DGS reference gain of beam %1 is now %2 dB.";

DgsCurve::DgsCurve(int id, const QSharedPointer<DgsEvaluator> &evaluator, CurveListener *listener)
    : FittedCurve(id, evaluator, listener)
{
}

DgsCurve::~DgsCurve() = default;

QSharedPointer<DgsEvaluator> DgsCurve::evaluator() const
{
    // The cast is unchecked; it relies on the constructor having passed a DgsEvaluator to the base
    // as its axis.
    return qSharedPointerCast<DgsEvaluator>(sampleAxis());
}

int DgsCurve::addPoint(double position, int sampleIndex, double value)
{
    const int at = insertOrReplace(CurvePoint{position, sampleIndex, value});
    refresh();
    refreshChannels();
    if (listener())
        listener()->curveChanged(id());
    return at;
}

void DgsCurve::updateChannel(int channel)
{
    ParamLocker locker;
    ProcessingConfigGroup *group = evaluator()->group();
    // In other units the base class computes the channel. Reflector sizes need curves of their
    // own, taken from the diagram.
    if (int(group->elementMode()->value()) != kLengthUnits) {
        FittedCurve::updateChannel(channel);
        return;
    }
    if (points().isEmpty() || (channel & 0xff) >= kChannelLimit)
        return;
    CurvePointList &channelList = mutableChannelPoints(channel);
    channelList.clear();
    const DgsDiagramContext context(evaluator());
    // Moves the curve from the reference gain to the gain in use: with 40 and 34 dB the offset is
    // 6, so a point at 6 dB is drawn at 80 percent.
    const double offset = evaluator()->referenceGain() - evaluator()->appliedGain();
    for (const DgsPoint &p : DgsCurvePoints(context).subCurvePoints(channelFactor(channel)))
        channelList.append(CurvePoint{p.x, p.index, amplitudeOf(p.y - offset)});
    fitGaussianSegments(channelList, mutableChannelValues(channel));
}

int DgsCurve::rebuild()
{
    ParamLocker locker;
    try {
        clearPoints();
        const DgsDiagramContext context(evaluator());
        // The points go in one by one, as additions do, and the fit and the
        // listener follow once for all of them.
        for (const DgsPoint &p : DgsCurvePoints(context).mainCurvePoints())
            insertOrReplace(CurvePoint{p.x, evaluator()->indexOf(p.x), amplitudeOf(p.y)});
    } catch (const std::exception &error) {
        // A failure part way can leave points already inserted, so they are cleared: the curve is
        // complete or empty. The steps below still run, and the listener learns of an empty curve
        // too.
        clearPoints();
        logWarning(QStringLiteral("The DGS curve of beam %1 has no points: %2").arg(id()).arg(failureText(error)));
    }
    refresh();
    refreshChannels();
    if (listener())
        listener()->curveChanged(id());
    return pointCount();
}

DgsCurve::Calibration DgsCurve::calibrateFromPoint(int sampleIndex, double amplitude)
{
    // Negating the accepted range also turns away NaN; 10 and 95 themselves pass. This return
    // posts no message, unlike the refusals below.
    if (!(amplitude >= dgs::kLowestCalibration && amplitude <= dgs::kHighestCalibration))
        return OutOfRange;
    ParamLocker locker;
    const QSharedPointer<DgsEvaluator> source = evaluator();
    const DgsDiagramContext context(source);
    const double d = source->setCurrentIndex(sampleIndex);
    const double reference = context.referenceKey();
    if (fuzzyEqual(reference, dgs::kInvalidValue, dgs::kTolerance)) {
        postUserMessage(UserMessage::Critical, QString::fromLatin1(undefinedReferenceText).arg(id()));
        return Refused;
    }
    // A key between two curves is checked against the lower one: index 2.4 uses the range of curve
    // 2.
    const DoubleListValue curve = context.curve(int(std::floor(context.keyIndexOf(reference))));
    // An empty curve has no first or last point to read, so the message then shows 0 to 0.
    const double first = curve.points().isEmpty() ? 0.0 : curve.points().first().x();
    const double last = curve.points().isEmpty() ? 0.0 : curve.points().last().x();
    if (curve.points().isEmpty() || d < first || d > last) {
        postUserMessage(UserMessage::Critical,
                        QString::fromLatin1(outsideReferenceText).arg(id()).arg(d).arg(first).arg(last));
        return Refused;
    }
    ProcessingConfigGroup *group = source->group();
    // The echo stands at the curve's amplitude only after the gain that
    // brings it there.
    double gain = source->scanGain() - context.gainAt(reference, d)
        - dgs::kDecibelFactor * std::log10(amplitude / dgs::kAmplitudeScale);
    // With a scan gain of 50 and a curve gain of 20, an echo at 80 percent gives 30 dB and one at
    // 8 percent gives 50. For a back wall, reflectorSize is added as decibels, so 3 turns 30 into
    // 33.
    if (int(group->curveMode()->value()) == dgs::BackWallReference)
        gain += group->reflectorSize()->value();
    // Stops an infinite or NaN gain before it can reach the ratio parameter.
    if (!std::isfinite(gain)) {
        postUserMessage(UserMessage::Critical, QString::fromLatin1(undefinedReferenceText).arg(id()));
        return Refused;
    }
    if (!group->ratio()->isLockedByOtherTransaction() && !fuzzyEqual(group->ratio()->value(), gain, dgs::kTolerance))
        group->ratio()->setValue(gain);
    postUserMessage(UserMessage::Information, QString::fromLatin1(calibratedText).arg(id()).arg(gain, 0, 'f', 1));
    return Calibrated;
}

double DgsCurve::equivalentReflectorSize(double soundPath, double amplitude) const
{
    // An echo of no amplitude has no size.
    if (!(amplitude > 0.0) || !std::isfinite(amplitude))
        return 0.0;
    ParamLocker locker;
    const DgsDiagramContext context(evaluator());
    const double level = evaluator()->group()->commonElementValue()->value();
    const double m = context.lastKeyIndex();
    // Decibels above the curve of the set size: 100 percent gives 0 and returns that size, 200
    // gives about 6, 50 about -6.
    const double l = dgs::kDecibelFactor * std::log10(amplitude * dgs::kPercentRatio);
    if (isNearZero(l, dgs::kTolerance))
        return level;
    const double g = context.gainAt(level, soundPath);
    // A stronger echo needs less gain: with g at 30 and 200 percent, the target is about 24.
    const double target = g - l;
    double size = 0.0;
    if (l > 0.0) {
        int t = context.keyIndexFromTop(level);
        const int u = int(m);
        // The search would start past the last curve, so the answer is the last key plus 1.
        if (t > u)
            return context.key(u) + 1.0;
        double w = 0.0;
        // Climbs until a curve needs no more gain than the target, or the last one is read. The
        // index moves on after each read: stopping on curve 5 leaves t at 6, so t - 1 is the upper
        // end and t - 2 the curve below.
        do {
            w = context.gainOnCurve(t, soundPath);
            ++t;
        } while (w > target && t <= u);
        const double upperKey = context.key(t - 1);
        const int b = t - 2;
        // The set size is the lower end when it lies nearer: with a level of 3 and keys 2 and 4,
        // the size is sought between 3 and 4.
        const bool below = context.key(b) > level;
        const double lowerGain = below ? context.gainOnCurve(b, soundPath) : g;
        const double lowerKey = below ? context.key(b) : level;
        size = DgsDiagramContext::interpolateLinear(lowerGain, w, lowerKey, upperKey, target);
    } else {
        int t = context.keyIndexFromBottom(level);
        // Curve 0 stands for the back wall and has no size, so key 1 is the smallest answer, and
        // the loop below stops at curve 1.
        if (t == 0)
            return context.key(1);
        double v = 0.0;
        do {
            v = context.gainOnCurve(t, soundPath);
            --t;
        } while (target > v && t >= 1);
        // The index drops after each read, so t + 1 is the curve last read and t + 2 the one above
        // it, replaced by the set size if that is nearer.
        const double lowerKey = context.key(t + 1);
        const int u = t + 2;
        const bool above = level > context.key(u);
        const double upperGain = above ? context.gainOnCurve(u, soundPath) : g;
        const double upperKey = above ? context.key(u) : level;
        size = DgsDiagramContext::interpolateLinear(v, upperGain, lowerKey, upperKey, target);
    }
    // A size that is not finite becomes 0, the same answer as for an echo without amplitude.
    return std::isfinite(size) ? size : 0.0;
}
