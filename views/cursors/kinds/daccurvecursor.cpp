/*
 * Ties the DAC section of a scan to the curve that its view draws. The constructor sorts the
 * settings into two groups: a change to the first has them read again by refreshFromConfiguration,
 * a change to the second only marks the drawn points stale. Both edits, a node added from the gate
 * and the selected node removed, go through the ProcessingResult of the scan's processing node,
 * and a completed edit marks the points stale as well. Lookups start from the view on each use and
 * run under a ParamLocker. The helpers may throw, because the methods that call them catch and
 * log.
 */
#include "views/cursors/kinds/daccurvecursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/cursorscansetting.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/part/detachedsource.h"
#include "config/part/partdependentparam.h"
#include "config/processing/curve.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"
#include "config/processing/sampleaxis.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/enums/layerkind.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessage.h"
#include "support/usermessages.h"

#include <cmath>

using hmi::param::ParamLocker;

namespace {

// Gains closer than this are one gain.
constexpr double gainTolerance = 1e-9;
// Amplitudes are in percent of the full scale; the preference scales it.
constexpr double fullScalePercent = 100.0;
// The DAC processing node follows the DAC section in the scan.
const char *const dacNodeKey = "processingNodeC";
const char *const dacSectionKey = "dacParams";

// Walks from the file to the scan on each call, so no pointer to the scan is kept between calls.
// The callers hold a ParamLocker during the walk.
hmi::param::Param *scanOf(const HView &view)
{
    return view.fileNode()->configRoot()->scans()->child(view.scanKey());
}

// A child that is missing and a child that is no Leaf end in the same exception, so rebaseOnGain
// can use the result without a check.
hmi::param::Leaf *scanLeaf(const HView &view, const char *name)
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(scanOf(view)->child(QLatin1String(name)));
    if (!leaf)
        throw HException(QStringLiteral("the scan of view %1 has no %2").arg(view.viewKey(), QLatin1String(name)),
                         HException::MissingObject);
    return leaf;
}

// The amplitude range of the preferences in percent; the normal range
// without preferences.
double amplitudeLimit()
{
    // Each link may be absent: no tree, no preferences, or a choice of another type all end in
    // kNormalFactor. The factor counts full scales, so a factor of 2.0 would give a limit of 200
    // percent.
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    hmi::param::Param *prefs = root ? root->findChild(QStringLiteral("prefs")) : nullptr;
    const auto *range = prefs
        ? dynamic_cast<const hmi::param::AmplitudeRangeChoice *>(prefs->findChild(QStringLiteral("amplitudeRange")))
        : nullptr;
    return fullScalePercent * (range ? range->selectedFactor() : hmi::param::AmplitudeRangeChoice::kNormalFactor);
}

} // namespace

const char *const DacCurveCursor::noGateText = "The DAC curve of view %1 takes a node from a gate, and the view has "
                                               "none. Add a gate over the echo first.";
const char *const DacCurveCursor::noEchoText = "The gate of view %1 holds no echo that can become a DAC node.";
// addPointFromGate fills the places in order: the view key, the amplitude with one decimal, the
// limit. The percent signs that stand alone have no digit after them, so QString::arg leaves them
// as they are.
const char *const DacCurveCursor::tooHighText =
    "The echo in the gate of view %1 (%2 %) is above the amplitude range (%3 %) and cannot become a DAC node. Lower "
    "the gain first.";
const char *const DacCurveCursor::messageTitle = "DAC curve";

DacCurveCursor::DacCurveCursor(int layerId, HView *view, const AxisPair &axes)
    : SubCurveCursor(layerId, view, axes, DacCurveLayerKind)
{
    // A scan without DAC settings makes dacSection throw here. The cursor is still built; it then
    // follows no settings, and the refresh below leaves the members at their defaults.
    try {
        ParamLocker locker;
        ScanConfigMemberAlpha *dac = dacSection();
        for (hmi::param::Param *input : {curveEditLeaf(), static_cast<hmi::param::Param *>(dac->mainFlag()),
                                         static_cast<hmi::param::Param *>(dac->subCurveCount()),
                                         static_cast<hmi::param::Param *>(dac->referenceCorrection())})
            input->connectAffected(this, SLOT(refreshFromConfiguration()));
        // These change where the points lie but none of the settings that refreshFromConfiguration
        // reads, so marking the points is enough. processingNode can return null, hence the test
        // in the loop below.
        QList<hmi::param::Param *> stale = {processingNode(), dac->split()};
        // Bounded by the constant and by the real child count, so a shorter tolerance list is not
        // read past its end.
        for (int i = 0; i < ScanConfigMemberAlpha::kToleranceCount && i < dac->tolerances()->childCount(); ++i)
            stale.append(dac->tolerances()->childAt(i));
        for (hmi::param::Param *input : stale) {
            if (input)
                input->connectAffected(this, SLOT(markPointsStale()));
        }
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("DAC curve %1 of view %2 does not follow its settings: %3")
                       .arg(id(), view->viewKey(), cursorFailureText(error)));
    }
    // The connections report later changes only, so the present values are fetched once by hand.
    // It stands outside the try block and therefore also runs when connecting failed.
    refreshFromConfiguration();
}

DacCurveCursor::~DacCurveCursor() = default;

void DacCurveCursor::registerKind()
{
    HViewCursorManager::registerKind(DacCurveLayerKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new DacCurveCursor(layerId, view, axes);
    });
}

// Never returns null: a missing section or one of another type throws, and the callers use the
// result unchecked inside their try blocks.
ScanConfigMemberAlpha *DacCurveCursor::dacSection() const
{
    auto *dac = dynamic_cast<ScanConfigMemberAlpha *>(scanOf(*view())->child(QLatin1String(dacSectionKey)));
    if (!dac)
        throw HException(QStringLiteral("the scan of view %1 has no DAC settings").arg(view()->viewKey()),
                         HException::MissingObject);
    return dac;
}

hmi::param::Param *DacCurveCursor::curveEditLeaf() const
{
    return view()->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::curveEdit));
}

// Null stands both for a scan without the node and for a lookup that threw, so callers test the
// pointer and need no handler of their own. The lock taken here nests inside the one that callers
// such as rebaseOnGain already hold.
DataProcessingNode *DacCurveCursor::processingNode() const
{
    try {
        ParamLocker locker;
        return dynamic_cast<DataProcessingNode *>(scanOf(*view())->child(QLatin1String(dacNodeKey)));
    } catch (const std::exception &error) {
        logError(QStringLiteral("DAC curve %1 of view %2 finds no DAC node: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
        return nullptr;
    }
}

// dacSection comes first, so a missing section changes no member at all. The points are marked
// stale on either outcome.
void DacCurveCursor::refreshFromConfiguration()
{
    try {
        ParamLocker locker;
        ScanConfigMemberAlpha *dac = dacSection();
        m_curveEditOption = curveEditLeaf()->variantValue().toBool();
        setShown(dac->mainFlag()->value());
        setSubCurveCount(int(dac->subCurveCount()->value()));
        setReferenceCorrection(dac->referenceCorrection()->value());
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("DAC curve %1 of view %2 keeps its settings: %3")
                       .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
    markPointsStale();
}

void DacCurveCursor::removeSelectedPoint()
{
    // A negative index means that no node is selected.
    const int node = selectedNode();
    if (node < 0 || !isEditable())
        return;
    try {
        ParamLocker locker;
        // The option as it stands now, not as its last announcement left it.
        m_curveEditOption = curveEditLeaf()->variantValue().toBool();
        if (!m_curveEditOption)
            return;
        DataProcessingNode *dacNode = processingNode();
        // Takes only a result that exists already; a beam without one has no node to remove, so
        // none is created here.
        const QSharedPointer<ProcessingResult> result = dacNode ? dacNode->result(int(sourceIndex())) : nullptr;
        if (!result)
            return;
        result->removePoint(node);
    } catch (const std::exception &error) {
        logError(QStringLiteral("DAC curve %1 of view %2 keeps its node %3: %4")
                     .arg(id(), view()->viewKey())
                     .arg(node)
                     .arg(cursorFailureText(error)));
        // The node is still on the curve, so the selection stays on it.
        return;
    }
    // Moves the selection only once the node is gone. With nodes 0 to 3 and node 3 removed, index
    // 3 would point past the end. The ParamLocker of the try block has been released before
    // prepare runs.
    selectPreviousNode();
    markPointsStale();
    prepare();
}

void DacCurveCursor::rebaseOnGain()
{
    hmi::param::Leaf *gain = scanLeaf(*view(), "gain");
    hmi::param::Leaf *reference = scanLeaf(*view(), "gainRef");
    const double current = gain->variantValue().toDouble();
    const double before = reference->variantValue().toDouble();
    // Equal gains need no shift, and a difference that is not finite would spoil every result it
    // was added to.
    if (fuzzyEqual(current, before, gainTolerance) || !std::isfinite(current - before))
        return;
    // Stays in scope until the function returns, so it spans both the shift and the write of the
    // reference.
    const DetachedSource detached(dacSection()->partDependent(), reference);
    if (DataProcessingNode *node = processingNode())
        node->shiftResults(current - before);
    // Written after the shift: if shiftResults throws, the old reference remains and the next call
    // finds the same difference. With a gain of 46 and a reference of 40 the results shift by 6
    // and the reference becomes 46, so a second call does nothing.
    reference->setVariant(current);
}

void DacCurveCursor::addPointFromGate()
{
    const QString viewKey = view()->viewKey();
    const auto warn = [&](const char *text) {
        postUserMessage(UserMessage::Warning, QString::fromLatin1(text).arg(viewKey), QLatin1String(messageTitle));
    };
    try {
        // One lock covers the run from the peak to the new node, so the echo, the gain and the
        // curve are read in one state.
        ParamLocker locker;
        LayerProperties *gate = findGateLayer();
        if (!gate) {
            warn(noGateText);
            return;
        }
        BoundedCursorParams *peak = gate->currentPeak();
        const double signedAmplitude = peak ? peak->amplitude()->value() : 0.0;
        const int sample = peak ? peak->sampleIndex()->value() : -1;
        // A missing peak has left sample at -1 and the amplitude at 0, so every unusable echo ends
        // in this one warning.
        if (!gate->peakFound()->value() || !peak || sample < 0 || !std::isfinite(signedAmplitude)) {
            warn(noEchoText);
            return;
        }
        // Unrectified data give signed peaks; the curve holds magnitudes.
        const double amplitude = std::fabs(signedAmplitude);
        // Checked before the re-basing, so a rejected echo leaves the results and the reference
        // gain untouched. An amplitude exactly at the limit is accepted.
        const double limit = amplitudeLimit();
        if (limit < amplitude) {
            postUserMessage(UserMessage::Warning,
                            QString::fromLatin1(tooHighText).arg(viewKey).arg(amplitude, 0, 'f', 1).arg(limit),
                            QLatin1String(messageTitle));
            return;
        }
        // The nodes already on the curve must stand at the current gain, at which the new echo was
        // measured, before the curve is computed and the echo joins them.
        rebaseOnGain();
        const int beam = peak->beamIndex()->value();
        QSharedPointer<ProcessingResult> result = recomputeCurve(beam);
        // A beam without a curve yet takes its first node on a new one.
        if (!result && processingNode())
            result = processingNode()->editableResult(beam);
        auto *curve = result ? dynamic_cast<FittedCurve *>(result->curve().data()) : nullptr;
        if (!curve) {
            logWarning(QStringLiteral("DAC curve %1 of view %2 has no curve for beam %3").arg(id(), viewKey).arg(beam));
            return;
        }
        // The node is stored without the split step: an echo of 40 percent where the factor is 2
        // becomes 20. A factor of 0 gives a value that is not finite, which the next test turns
        // away.
        const double value = amplitude / curve->stepFactorAt(sample);
        if (!std::isfinite(value)) {
            warn(noEchoText);
            return;
        }
        // The new node becomes the selected one, so a removal that follows directly takes it off
        // again.
        setSelectedNode(result->addPoint(curve->sampleAxis()->positionOf(sample), sample, value));
    } catch (const std::exception &error) {
        logError(QStringLiteral("DAC curve %1 of view %2 takes no node from its gate: %3")
                     .arg(id(), viewKey, cursorFailureText(error)));
    }
    // Also reached after an exception, since the results may already have been shifted by then.
    // The early returns above skip it.
    markPointsStale();
}
