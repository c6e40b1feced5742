// The TCG curve's calibration on the gate's echo, paced by its timer.
#include "views/cursors/cursorfailuretext.h"
#include "views/cursors/kinds/tcgcurvecursor.h"

#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/scansumparam.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/processing/curve.h"
#include "config/processing/processingresult.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "support/logging.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

using hmi::param::ParamLocker;

namespace tcgcurvecursorcalibration {

// The ratio must be above 0: a ratio of 2 gives about 6.02 dB, 1 gives 0, while 0 gives minus
// infinity and a negative one no number. The callers therefore test the amplitudes before and the
// resulting gain after.
double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}

} // namespace tcgcurvecursorcalibration

bool TcgCurveCursor::isCalibrating() const
{
    return m_calibrationTimer->isActive();
}

// The lock covers only the search for the gate; calibrateFromGate takes its own and tests whether
// the curve may be edited.
void TcgCurveCursor::addPointFromGate()
{
    LayerProperties *gate = nullptr;
    try {
        ParamLocker locker;
        gate = findGateLayer();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 finds no gate: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return;
    }
    if (!gate) {
        logInfo(QStringLiteral("TCG curve %1 of view %2 has no gate to calibrate on").arg(id(), view()->viewKey()));
        return;
    }
    calibrateFromGate(gate);
}

// Only the timer stops: the gain written last stays in the curve, and the recorded step, gains and
// amplitudes stay as they are.
void TcgCurveCursor::stopCalibration(const QString &why)
{
    m_calibrationTimer->stop();
    logWarning(QStringLiteral("TCG curve %1 of view %2 stops its calibration: %3").arg(id(), view()->viewKey(), why));
}

// Makes the first correction directly from the echo: with a reference of 80 %, an echo of 40 % and
// a curve gain of 5 dB at the echo's sample, the target is 6.02 + 5 = 11.02 dB. The pair measured
// before the write is kept as step 0, the new gain becomes step 1, and calibrationStepDue refines
// it from there.
void TcgCurveCursor::calibrateFromGate(LayerProperties *gateLayer)
{
    if (!gateLayer || !isEditable())
        return;
    try {
        ParamLocker locker;
        if (!gateLayer->peakFound()->value())
            return;
        // The later steps read their echo from this gate. The guarded pointer turns null if the
        // gate is destroyed meanwhile, which calibrationStepDue checks.
        m_referenceGate = gateLayer;
        const QSharedPointer<ProcessingResult> result = currentResult(true);
        BoundedCursorParams *peak = gateLayer->currentPeak();
        if (!result || !peak)
            return;
        const int s = peak->sampleIndex()->value();
        const double a0 = std::fabs(peak->amplitude()->value());
        // Written as negated comparisons so that an amplitude that is no number is refused too;
        // both values go into the logarithm below.
        if (!(a0 > 0.0) || !(m_referenceAmplitude > 0.0) || !std::isfinite(a0)) {
            stopCalibration(QStringLiteral("the echo (%1 %) or the reference (%2 %) is not above 0")
                                .arg(a0)
                                .arg(m_referenceAmplitude));
            return;
        }
        // The echo was measured with the curve's present gain at this sample, so the missing
        // decibels are added to that gain and do not replace it.
        const double g0 = Curve::interpolateAt(result->curvePoints(), s);
        const double target = tcgcurvecursorcalibration::decibels(m_referenceAmplitude / a0) + g0;
        if (!std::isfinite(target)) {
            stopCalibration(QStringLiteral("the gain for the echo of %1 % is not finite").arg(a0));
            return;
        }
        // An empty curve first gets a node at sample 0 with the same gain, so that the curve does
        // not begin only at the echo.
        if (result->curvePoints().isEmpty())
            result->addPointAtIndex(0, target);
        // Step 0 has to be stored before the first write: step 1 compares its own gain and
        // amplitude with this pair.
        m_stepGains[0] = g0;
        m_stepAmplitudes[0] = a0;
        setCalibrationGain(s, target, 1);
        if (!result->isDerived())
            result->postChange();
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 does not calibrate: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

// Records the step before writing the node, as the timer's slot finds its sample, gain and step
// number only in these members. The callers pass steps from 1 on, since slot 0 holds the
// measurement made before the first write.
void TcgCurveCursor::setCalibrationGain(int sample, double gain, unsigned step)
{
    // The step indexes arrays of four, so 3 is the last one written; a call with step 4 changes
    // nothing.
    if (step >= m_stepGains.size())
        return;
    m_calibrationStep = step;
    m_calibrationSample = sample;
    m_stepGains[step] = gain;
    try {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = currentResult(true);
        if (result)
            setSelectedNode(result->addPointAtIndex(sample, gain));
        markPointsStale();
        // Steps 1 and 2 start a wait so that the echo can be measured with the new gain; step 3
        // fills the last slot and starts none.
        if (step <= 2) {
            InspectionConfig *inspection = view()->fileNode()->configRoot()->inspection();
            const double cycle = inspection->acquisitionCycleTime()->variantValue().toDouble();
            // A cycle of 20000 gives 20 ms, raised to 100 and doubled to a wait of 200 ms; one of
            // 250400 gives 250 ms and a wait of 500 ms.
            const int d = truncatedInt(cycle / microsecondsPerTick + tickRounding);
            // A stored cycle time of any size gives a wait that a timer holds.
            const double wait = 2.0 * std::max(d, shortestWait);
            m_calibrationTimer->start(truncatedInt(std::min(wait, double(std::numeric_limits<int>::max()))));
        }
    } catch (const std::exception &error) {
        // A gain that could not be written must not be measured as if it acted on the echo, so a
        // wait that still runs is ended.
        m_calibrationTimer->stop();
        logError(QStringLiteral("TCG curve %1 of view %2 does not write its calibration: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

// Measures the echo that the last written gain produced, compares it with the step before, and
// writes a corrected gain as the next step. It ends without a new gain when the gate finds no
// peak, the echo did not change, or the last gain change was small enough.
void TcgCurveCursor::calibrationStepDue()
{
    const unsigned i = m_calibrationStep;
    // Step 0 means that no gain was written yet, and it has no predecessor: i - 1 would wrap
    // round, as the step is unsigned.
    if (!m_referenceGate || i == 0 || i >= m_stepGains.size())
        return;
    try {
        ParamLocker locker;
        if (!m_referenceGate->peakFound()->value())
            return;
        BoundedCursorParams *peak = m_referenceGate->currentPeak();
        if (!peak)
            return;
        m_stepAmplitudes[i] = std::fabs(peak->amplitude()->value());
        const double ai = m_stepAmplitudes[i];
        const double before = m_stepAmplitudes[i - 1];
        const double da = ai - before;
        if (da == 0.0)
            return;
        const double dg = m_stepGains[i] - m_stepGains[i - 1];
        // The curve has settled: gains of 11.02 and 11.08 dB differ by 0.06, which ends the
        // calibration. The test also keeps a zero difference from becoming a divisor below.
        if (std::fabs(dg) <= smallestGainChange)
            return;
        if (!(ai > 0.0) || !(before > 0.0) || !(m_referenceAmplitude > 0.0) || !std::isfinite(ai)) {
            stopCalibration(QStringLiteral("the echo (%1 %) or the reference (%2 %) is not above 0")
                                .arg(ai)
                                .arg(m_referenceAmplitude));
            return;
        }
        // The distance is taken from the echo before the last change, because the cases below ask
        // whether that change moved the echo the right way.
        const double e = m_referenceAmplitude - before;
        double u = 0.0;
        // An echo that moved away from the reference gets a small fixed step. With a reference of
        // 80 %, one that fell from 60 to 55 % gets 0.1 dB more, and one that rose from 90 to 95 %
        // gets 0.1 dB less.
        if (e > 0.0 && da < 0.0)
            u = smallestGainChange;
        else if (e < 0.0 && da > 0.0)
            u = stepBack;
        else
            u = tcgcurvecursorcalibration::decibels(ai / before) / dg
                * tcgcurvecursorcalibration::decibels(m_referenceAmplitude / ai);
        const double gain = m_stepGains[i] + u;
        // Checked before the write, so that a gain that is infinite or no number does not reach
        // the curve.
        if (!std::isfinite(gain)) {
            stopCalibration(QStringLiteral("the corrected gain is not finite"));
            return;
        }
        setCalibrationGain(m_calibrationSample, gain, i + 1);
    } catch (const std::exception &error) {
        logError(QStringLiteral("TCG curve %1 of view %2 ends its calibration: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}
