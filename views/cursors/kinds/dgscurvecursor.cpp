/*
 * Takes the reference of a scan's DGS curve from the echo in a gate and keeps the curve computed
 * while its settings change. Taking the reference is a loop through a timer: setReferenceFromGate
 * offers the echo to the curve, and for an echo out of range adjustGain corrects the gain and
 * starts m_retry, which calls setReferenceFromGate again. Changed inputs rebuild the curve,
 * whereas a changed processing node does so only if the curve has no points, and prepare repeats
 * that check for stale points. attach also adds a reading to the file's excluded list, which the
 * destructor takes out again.
 */
#include "views/cursors/kinds/dgscurvecursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/cursorreadingnodes.h"
#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/dgscurve.h"
#include "config/processing/processingresult.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/layerkind.h"
#include "param/values/derivedleaf.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessage.h"
#include "support/usermessages.h"

#include <cmath>

using hmi::param::ParamLocker;

namespace dgscurvecursor {

constexpr double dgsGainTolerance = 1e-9;
// The DGS node follows the DGS section in the scan.
const char *const dgsNodeKey = "processingNodeE";
const char *const dgsSectionKey = "dgsParams";
const char *const dgsGainKey = "gain";

// The scan is looked up on each call and not kept. Callers hold a ParamLocker around the walk and
// the use of its result.
hmi::param::Param *dgsScanOf(const HView &view)
{
    return view.fileNode()->configRoot()->scans()->child(view.scanKey());
}

} // namespace dgscurvecursor

using namespace dgscurvecursor;

const char *const DgsCurveCursor::noGateText = "The DGS reference of view %1 is taken from a gate, and the view has "
                                               "none. Add a gate over the reference echo first.";
const char *const DgsCurveCursor::noEchoText = "The gate of view %1 holds no echo that can set the DGS reference.";
// The number of steps is part of the fixed text and is not filled in from attemptLimit, so the two
// have to be changed together.
const char *const DgsCurveCursor::gainFailedText =
    "The gain of the scan of view %1 could not bring the echo in its gate into the range of the DGS curve in ten "
    "steps. Set the gain by hand and try again.";
const char *const DgsCurveCursor::messageTitle = "DGS curve";
// Both endings are put after the layer's short text in attach: a layer "D1" gets a reading named
// "D1_dgs_level" with the text "D1 DGS echo (%)".
const char *const DgsCurveCursor::readingSuffix = "_dgs_level";
const char *const DgsCurveCursor::readingText = " DGS echo (%)";

DgsCurveCursor::DgsCurveCursor(int layerId, HView *view, const AxisPair &axes)
    : SubCurveCursor(layerId, view, axes, DgsCurveLayerKind)
{
    // Single shot, so each further attempt has to be asked for by adjustGain and the loop ends as
    // soon as no adjustment is made. The interval puts the next look at the gate some time after
    // the change of gain instead of into the same call.
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMilliseconds);
    connect(&m_retry, &QTimer::timeout, this, &DgsCurveCursor::setReferenceFromGate);
    try {
        ParamLocker locker;
        ProcessingConfigGroup *dgs = dgsSection();
        for (hmi::param::Param *input : {curveEditLeaf(), static_cast<hmi::param::Param *>(dgs->mainFlag()),
                                         static_cast<hmi::param::Param *>(dgs->subCurveCount()),
                                         static_cast<hmi::param::Param *>(dgs->referenceCorrection())})
            input->connectAffected(this, SLOT(refreshFromConfiguration()));
        // The inputs of the computation; the node and the gains that a
        // computation writes only mark the pixels, or each computation
        // would start the next.
        QList<hmi::param::Param *> sources = {dgs->commonElementValue(), dgs->ratio(),      dgs->attenuation(),
                                              dgs->curveMode(),          dgs->gainOffset(), dgs->reflectorSize(),
                                              dgs->elementMode()};
        // Stops at the real child count when the list holds fewer tolerances than the constant.
        for (int i = 0; i < ProcessingConfigGroup::kToleranceCount && i < dgs->tolerances()->childCount(); ++i)
            sources.append(dgs->tolerances()->childAt(i));
        for (hmi::param::Param *input : sources)
            input->connectAffected(this, SLOT(onCurveSourceChanged()));
        if (DataProcessingNode *node = processingNode())
            node->connectAffected(this, SLOT(onNodeChanged()));
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("DGS curve %1 of view %2 does not follow its settings: %3")
                       .arg(id(), view->viewKey(), cursorFailureText(error)));
    }
    // Runs whether or not connecting succeeded, because the connections bring later changes only.
    refreshFromConfiguration();
    setNodeMarkersShown(false);
    // Gives a scan that has no computed curve its first one without waiting for a change.
    onNodeChanged();
}

DgsCurveCursor::~DgsCurveCursor()
{
    // The reading sits in the file's list and not in the cursor, so it would stay behind when the
    // cursor goes.
    removeDgsReadings();
}

void DgsCurveCursor::registerKind()
{
    HViewCursorManager::registerKind(DgsCurveLayerKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new DgsCurveCursor(layerId, view, axes);
    });
}

// Throws instead of returning null, so the callers, which run inside try blocks, use the section
// unchecked.
ProcessingConfigGroup *DgsCurveCursor::dgsSection() const
{
    auto *dgs = dynamic_cast<ProcessingConfigGroup *>(dgsScanOf(*view())->child(QLatin1String(dgsSectionKey)));
    if (!dgs)
        throw HException(QStringLiteral("the scan of view %1 has no DGS settings").arg(view()->viewKey()),
                         HException::MissingObject);
    return dgs;
}

hmi::param::Param *DgsCurveCursor::curveEditLeaf() const
{
    return view()->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::curveEdit));
}

// Null covers both a scan without the node and a failed lookup, which is logged here. Callers
// therefore only test the pointer.
DataProcessingNode *DgsCurveCursor::processingNode() const
{
    try {
        ParamLocker locker;
        return dynamic_cast<DataProcessingNode *>(dgsScanOf(*view())->child(QLatin1String(dgsNodeKey)));
    } catch (const std::exception &error) {
        logError(QStringLiteral("DGS curve %1 of view %2 finds no DGS node: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return nullptr;
    }
}

// Reads the settings that govern the display and computes nothing; the inputs of the computation
// arrive through onCurveSourceChanged.
void DgsCurveCursor::refreshFromConfiguration()
{
    try {
        ParamLocker locker;
        ProcessingConfigGroup *dgs = dgsSection();
        m_curveEditOption = curveEditLeaf()->variantValue().toBool();
        setShown(dgs->mainFlag()->value());
        setSubCurveCount(int(dgs->subCurveCount()->value()));
        setReferenceCorrection(dgs->referenceCorrection()->value());
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("DGS curve %1 of view %2 keeps its settings: %3")
                       .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    markPointsStale();
}

// Tries a recomputed result first and falls back on an editable one for a beam that has none. Null
// means no node, no result, or a curve of another type. The pointer does not own the curve, so
// both callers hold the ParamLocker and use it at once.
DgsCurve *DgsCurveCursor::curveOf(int beam)
{
    QSharedPointer<ProcessingResult> result = recomputeCurve(beam);
    if (!result && processingNode())
        result = processingNode()->editableResult(beam);
    return result ? dynamic_cast<DgsCurve *>(result->curve().data()) : nullptr;
}

void DgsCurveCursor::onCurveSourceChanged()
{
    // A curve that cannot be edited stays as it was saved, even when its inputs change.
    if (!isEditable())
        return;
    try {
        ParamLocker locker;
        if (DgsCurve *curve = curveOf(int(sourceIndex())))
            curve->rebuild();
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("DGS curve %1 of view %2 is not computed again: %3")
                       .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    markPointsStale();
}

void DgsCurveCursor::onNodeChanged()
{
    // A curve that was never computed, or that the node let go, is
    // computed again; one kept with the configuration is shown as saved.
    try {
        ParamLocker locker;
        DataProcessingNode *node = processingNode();
        const QSharedPointer<ProcessingResult> result = node ? node->result(int(sourceIndex())) : nullptr;
        // No result, no curve and a curve without points all count as not computed. Once the curve
        // has points the test is false, so a change that a computation causes in the node does not
        // start another one.
        if (!result || !result->curve() || result->curve()->pointCount() == 0)
            onCurveSourceChanged();
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("DGS curve %1 of view %2 is not computed: %3")
                       .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    markPointsStale();
}

void DgsCurveCursor::prepare()
{
    // A computation undone with its transaction is made again before the
    // curve is drawn.
    if (arePointsStale())
        onNodeChanged();
    // The base class builds first and its node points are then dropped, since this curve is
    // computed from a reference and has no nodes to pick. The selection is held at index 0 for the
    // same reason.
    SubCurveCursor::prepare();
    setNodePoints({});
    setSelectedNode(0);
}

void DgsCurveCursor::addPointFromGate()
{
    // The command that adds a node on other curves takes the reference here; no point is added.
    setReferenceFromGate();
}

// Tells the user and records the failure in one step. Failures that set the state directly, such
// as a refused calibration, show no message.
void DgsCurveCursor::fail(const char *text)
{
    postUserMessage(UserMessage::Warning, QString::fromLatin1(text).arg(view()->viewKey()),
                    QLatin1String(messageTitle));
    m_referenceState = ReferenceFailed;
}

// Entered by the user's command and again at each timeout of m_retry. The gate and its peak are
// read afresh each time, so an attempt judges the echo as it is after the last change of gain.
void DgsCurveCursor::setReferenceFromGate()
{
    try {
        ParamLocker locker;
        LayerProperties *gate = findGateLayer();
        if (!gate) {
            fail(noGateText);
            return;
        }
        BoundedCursorParams *peak = gate->currentPeak();
        const double signedAmplitude = peak ? peak->amplitude()->value() : 0.0;
        const int sample = peak ? peak->sampleIndex()->value() : -1;
        // A missing peak has left sample at -1, so it ends here like an echo that was not found.
        // The timer is not started, which also ends a running series of attempts.
        if (!gate->peakFound()->value() || !peak || sample < 0 || !std::isfinite(signedAmplitude)) {
            fail(noEchoText);
            return;
        }
        // Unrectified data give signed peaks; the reference is an echo's
        // magnitude.
        const double amplitude = std::fabs(signedAmplitude);
        DgsCurve *curve = curveOf(peak->beamIndex()->value());
        if (!curve) {
            logWarning(QStringLiteral("DGS curve %1 of view %2 has no curve for beam %3")
                           .arg(id(), view()->viewKey())
                           .arg(peak->beamIndex()->value()));
            m_referenceState = ReferenceFailed;
            return;
        }
        // Only an echo out of range leads to another attempt. A refusal ends the series, since it
        // does not go through adjustGain.
        switch (curve->calibrateFromPoint(sample, amplitude)) {
        case DgsCurve::Calibrated:
            m_referenceState = ReferenceTaken;
            markPointsStale();
            // The next reference starts with the full number of attempts.
            m_gainAttempts = 0;
            // The calibration has changed the reference, so the curve is rebuilt from it at once.
            onCurveSourceChanged();
            break;
        case DgsCurve::OutOfRange:
            // The state reads as failed while a retry is pending and turns to taken when a later
            // attempt succeeds.
            m_referenceState = ReferenceFailed;
            adjustGain(amplitude);
            break;
        case DgsCurve::Refused:
            m_referenceState = ReferenceFailed;
            break;
        }
    } catch (const std::exception &error) {
        m_referenceState = ReferenceFailed;
        logError(QStringLiteral("DGS curve %1 of view %2 takes no reference from its gate: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

// Rounds to the nearest gain step, halves away from zero, by working on the magnitude and putting
// the sign back. With a step of 0.1, -3.27 becomes 3.32 after the half step, 33 whole steps and so
// -3.3. A NaN or an infinity passes through and is caught by the caller.
double DgsCurveCursor::roundedGain(double g)
{
    const double sign = g < 0.0 ? -1.0 : 1.0;
    return sign * std::trunc((std::fabs(g) + halfGainStep) / gainStep) * gainStep;
}

void DgsCurveCursor::adjustGain(double amplitude)
{
    const double a = std::fabs(amplitude);
    // No echo: no gain brings one.
    if (!(a > 0.0)) {
        // The negated comparison also catches a NaN, for which a <= 0.0 would be false.
        m_gainAttempts = 0;
        fail(noEchoText);
        return;
    }
    // Counts before it compares, so exactly attemptLimit adjustments are made and the call after
    // them gives up. The counter goes back to 0 so that the next command starts a new series.
    if (++m_gainAttempts > attemptLimit) {
        m_gainAttempts = 0;
        fail(gainFailedText);
        return;
    }
    ParamLocker locker;
    auto *gain = dynamic_cast<hmi::param::Leaf *>(dgsScanOf(*view())->child(QLatin1String(dgsGainKey)));
    // The exception ends in the handler of setReferenceFromGate, which logs it; the timer is then
    // not started.
    if (!gain)
        throw HException(QStringLiteral("the scan of view %1 has no gain").arg(view()->viewKey()),
                         HException::MissingObject);
    const double stored = gain->variantValue().toDouble();
    double g = stored;
    // A saturated echo hides its true height, so a fixed amount is taken off instead of a computed
    // one. Otherwise the correction is the ratio to the target in decibels: for a target of 80 and
    // an echo of 40 it is 20 * log10(2), about 6.02, which takes a gain of 30 to 36.02 before
    // rounding. An echo between the two bounds leaves the gain to the rounding alone.
    if (a >= saturatedAmplitude)
        g -= saturationGain;
    else if (a < lowestAmplitude || a > highestAmplitude)
        g += 20.0 * std::log10(targetAmplitude / a);
    g = roundedGain(g);
    // A gain that another transaction has locked is left alone, and a value equal to the stored
    // one is not written, which spares those who follow the gain a change without content.
    if (std::isfinite(g) && !gain->isLockedByOtherTransaction() && !fuzzyEqual(g, stored, dgsGainTolerance))
        gain->setVariant(g);
    // Started even when no gain was written: the lock may be gone or the echo different by the
    // next attempt. attemptLimit bounds the series in that case too.
    m_retry.start();
}

void DgsCurveCursor::attach(HViewCursorManager &manager)
{
    SubCurveCursor::attach(manager);
    // Clears the reading of an earlier attach, so that attaching again does not leave two in the
    // list.
    removeDgsReadings();
    try {
        ParamLocker locker;
        auto *own = dynamic_cast<TwoPointCursorProperties *>(layer());
        if (!own || !own->firstPoint())
            throw HException(QStringLiteral("it has no measurement point"), HException::MissingObject);
        hmi::param::ParamList *list = view()->fileNode()->excludedList();
        // Stays in scope until the try block ends, so it spans the insertion of the new leaf.
        const cursorreadingnodes::ListChange change(*list);
        const QString name = own->shortText()->valueText();
        // The reading is derived from the amplitude of the layer's first point. Its names are put
        // together here from the short text as it stands now. m_dgsReadings remembers the leaf so
        // that it can be found for removal.
        m_dgsReadings.append(new hmi::param::DerivedDoubleLeaf(list, name + QLatin1String(readingSuffix),
                                                               own->firstPoint()->amplitude(),
                                                               name + QLatin1String(readingText), true, true));
    } catch (const std::exception &error) {
        logWarningPrintf("[%s] DGS curve %s of view %s has no DGS reading: %s", currentThreadLogName(),
                         qPrintable(id()), qPrintable(view()->viewKey()), qPrintable(cursorFailureText(error)));
    }
}

void DgsCurveCursor::removeDgsReadings()
{
    // Without a reading there is nothing to lock or look up, which is the usual case on the first
    // attach.
    if (m_dgsReadings.isEmpty())
        return;
    // The destructor calls this method, and an exception that left a destructor would end the
    // program, so a failure is caught and logged here.
    try {
        ParamLocker locker;
        cursorreadingnodes::removeFrom(*view()->fileNode()->excludedList(), m_dgsReadings);
    } catch (const std::exception &error) {
        // Forgets the leaves after a failure, so a later call does not try to remove the same ones
        // again.
        m_dgsReadings.clear();
        logError(QStringLiteral("DGS curve %1 of file %2 cannot remove its DGS reading: %3")
                     .arg(id(), view()->fileKey(), cursorFailureText(error)));
    }
}
