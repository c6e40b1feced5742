/*
 * Decides which axes a view shows on screen and fills its data mapping from the scan.
 * setupDataMapping() is the main path: readMappingSettings() copies the scan's counts, ranges and
 * levels under the parameter lock, the mapping hook resizes the line buffer if a count changed,
 * applyViewNodeOptions() applies the view's stored options, and the content is painted.
 * applyLayoutMode() lays out the axes and passes them to the cursors. The side methods then supply
 * the axis, unit and range from which setupAxisTransform() builds its conversion.
 */
#include "config/layers/axiskindid.h"
#include "views/framework/hview.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/currenttheme.h"
#include "config/fmc/fmcscanparams.h"
#include "config/layers/axispair.h"
#include "config/layers/sourcescan.h"
#include "config/preferencesbase.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/valuetransform.h"
#include "config/views/viewlist.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/boolleaf.h"

#include "param/enums/viewtype.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <exception>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace hviewscreenaxes {

// The sizings whose buffers follow each count of the mapping.
bool sizedBySamples(HView::LineBufferSizing sizing)
{
    using S = HView::LineBufferSizing;
    // Named by exclusion, so a sizing added to the enumeration counts as sized by samples until it
    // is listed here.
    return sizing != S::beamByIndex && sizing != S::beamByFrame && sizing != S::beamWordsOnly;
}

bool sizedByBeams(HView::LineBufferSizing sizing)
{
    using S = HView::LineBufferSizing;
    // byBeams and byBeamsFullWords also pass sizedBySamples(), so their buffers follow both
    // counts.
    return sizing == S::byBeams || sizing == S::byBeamsFullWords || sizing == S::beamByIndex || sizing == S::beamByFrame
        || sizing == S::beamWordsOnly;
}

// The screen's axis for a stored one: a second y axis without encoded axes
// shows as a plain axis, a metal path as z.
Axis shownAs(const Axis &axis, quint32 encodedAxes)
{
    if (axis.kind() == SecondYAxisKind && encodedAxes == 0)
        return Axis(PlainAxisKind);
    if (axis.kind() == MetalPathAxisKind)
        return Axis(ZAxisKind);
    return axis;
}

// The view node of the key; null when the file has none or one of another
// type.
DataViewParams *viewNodeOrNull(FileNode *file, const QString &key)
{
    ViewList *views = file->liveDataSource()->views();
    // Presence is tested before the child is fetched, and the cast turns a node of another type
    // into null.
    return views->hasChild(key) ? dynamic_cast<DataViewParams *>(views->child(key)) : nullptr;
}

QVariant optionValue(DataViewParams *view, const char *key)
{
    // The cast is unchecked, so the key has to name a leaf among the view's options.
    return static_cast<Leaf *>(view->options()->child(QLatin1String(key)))->variantValue();
}

} // namespace hviewscreenaxes

// Carries the view's options out of the locked read, so that they can be applied after the
// parameter lock is released.
struct HView::ViewNodeOptions
{
    bool overlay = false;
    bool smoothCurves = false;
    int orientation = 0;
    int displayOptionA = 0;
    int displayOptionB = 0;
    int depthAmplitude = 0;
    int screenAxisMode = 0;
};

Axis HView::horizontalScreenAxis() const
{
    if (m_geometry.screenAxisMode == 0)
        return horizontalAxisFallback();
    const int mode = m_geometry.layoutMode;
    // Modes 0 and 1 put the first axis across the screen, and modes 2 and 3 the second.
    // verticalScreenAxis() takes the other one of the pair, so both tables must change together.
    const Axis stored = mode <= 1 ? m_firstAxis : mode <= 3 ? m_secondAxis : Axis(XAxisKind);
    return hviewscreenaxes::shownAs(stored, m_dataMapping.encodedAxisCount);
}

Axis HView::verticalScreenAxis() const
{
    if (m_geometry.screenAxisMode == 0)
        return verticalAxisFallback();
    const int mode = m_geometry.layoutMode;
    const Axis stored = mode <= 1 ? m_secondAxis : mode <= 3 ? m_firstAxis : Axis(XAxisKind);
    return hviewscreenaxes::shownAs(stored, m_dataMapping.encodedAxisCount);
}

// Stores the mode, lays out the screen axes and hands the resulting pair to the cursors. With
// force the work is done for an unchanged mode too, as needed after a change of zoom step or
// screen axis mode.
void HView::applyLayoutMode(quint32 mode, bool force)
{
    const int old = m_geometry.layoutMode;
    m_geometry.layoutMode = int(mode);
    layoutScreenAxes(int(mode), force);
    // The same mode ends here only while updates are not suppressed; under suppression the cursors
    // still receive their axes.
    if (!force && int(mode) == old && !m_updatesSuppressed)
        return;
    Axis side2 = axisOfSide2();
    Axis side1 = axisOfSide1();
    // Reverses what shownAs() did for the screen, on one side at most. The mode is tested first,
    // so the option is read only when it matters.
    if (m_geometry.screenAxisMode == 1 && cursorsFollowPath()) {
        // The screen shows the metal path as depth; the cursors measure
        // along the path itself.
        if (side2.kind() == ZAxisKind)
            side2 = Axis(MetalPathAxisKind);
        else if (side1.kind() == ZAxisKind)
            side1 = Axis(MetalPathAxisKind);
    }
    const AxisPair axes(side1, side2, m_cursorOption, isHorizontallyMirrored(), isVerticallyMirrored());
    // Every rendering sets the zoom step again, which forces the same mode
    // once more: cursors that hold these axes are not placed again.
    const bool unchanged = force && int(mode) == old && !m_updatesSuppressed && m_cursorManager.cursorsHoldAxes(axes);
    if (!unchanged)
        m_cursorManager.setCursorsAxes(axes);
    // Compared with the old mode, so a forced repeat of the same mode sends nothing from here;
    // setScreenAxisMode() and setZoomStep() notify for themselves.
    if (m_changeCallback && int(mode) != old && !m_updatesSuppressed) {
        m_changeCallback(m_changeCallbackContext, 0, changed, 0);
        m_changeCallback(m_changeCallbackContext, 0, 5, 0);
    }
}

bool HView::cursorsFollowPath() const
{
    ParamLocker locker;
    // A view node of another type has no such flag; a missing one throws.
    DataViewParams *view = viewParams();
    return view && hviewscreenaxes::optionValue(view, dataviewoptionkeys::cursorsFollowPath).toBool();
}

void HView::setScreenAxisMode(int mode)
{
    m_geometry.screenAxisMode = mode;
    applyLayoutMode(quint32(m_geometry.layoutMode), true);
    if (m_changeCallback && !m_updatesSuppressed)
        m_changeCallback(m_changeCallbackContext, 0, changed, 0);
}

PreferencesBase *HView::globalPreferences()
{
    // The lock covers the lookup alone and is gone by the time the caller uses the pointer.
    ParamLocker locker;
    return PreferencesBase::ofTree();
}

QRgb HView::themeFillColour()
{
    return currentThemeForegroundRgb();
}

// Fills the mapping and returns true if the view has a node whose options were read. On false the
// mapping is still filled, but options holds its defaults. hookDue is only reported, so that the
// caller runs the hook after this function's lock has ended.
bool HView::readMappingSettings(bool &hookDue, ViewNodeOptions &options)
{
    ParamLocker locker;
    static_cast<hmi::param::BoolLeaf *>(m_changeFlags[dataMappingFlag])->setValue(false);
    FileNode *file = fileNode();
    KindTaggedNode *entry = file->configRoot()->scans()->typedChild(m_scanKey);
    ScanConfig *config = entry->scanParameters();
    SourceScan scan(*entry);
    DataMapping &mapping = m_dataMapping;
    mapping.sourceKind = entry->scanKind();
    m_scanFlag = config->isFlaggedBeamSecondaryTfmOrOmegaScan();
    mapping.sampleEnd = float(scan.stopPath());
    mapping.sampleStart = float(scan.startValue());

    const int kind = mapping.sourceKind;
    // Kind 2 takes the values only if it has records. For the kinds not listed here the mapping
    // keeps the values it had.
    if (kind == 0 || kind == 1 || kind == 4 || kind == 5 || kind == 6
        || (kind == 2 && !beamRecordValues(entry).isEmpty())) {
        mapping.beamAngleValues = beamRecordValues(entry);
        mapping.beamAngles = scaledValues(mapping.beamAngleValues);
        mapping.beamAngleValues.detach();
        mapping.beamAngles.detach();
    }

    // The conversions divide by both counts: a scan without samples or
    // beams keeps one of each and shows the no-data colour. An FMC scan's
    // beams are the runs of the TFM grid's depth points that its fixed
    // layout places, not its recorded A-scans.
    auto *fmcParams = dynamic_cast<FmcScanParams *>(config);
    const int perBeam = fmcParams ? fmcParams->tfmComputedCountSecond() : scan.sampleCount();
    // Raised to 1 before the cast, so neither 0 nor a negative count reaches the unsigned field.
    const quint32 samples = quint32(std::max(perBeam, 1));
    if (samples != mapping.sampleCount) {
        mapping.sampleCount = samples;
        // A new count shows the full range again: 500 samples give indexes 0 to 499. With an
        // unchanged count the present range is kept.
        m_geometry.firstIndex = 0;
        m_geometry.lastIndex = int(samples) - 1;
        hookDue = m_hasMappingSizing && hviewscreenaxes::sizedBySamples(m_mappingSizing);
    }
    if (config->isFmcScan()) {
        // Throws std::bad_cast for an entry of another structure.
        auto &fmc = dynamic_cast<FmcScan &>(*entry);
        mapping.beamCount = quint32(std::max(fmc.beamCount(), 1));
        // The samples span the depth window of the TFM settings.
        const double start = fmc.scanStart();
        mapping.sampleStart = float(start);
        mapping.sampleEnd = float(start + fmc.scanExtent());
        m_geometry.endIndex = int(mapping.beamCount) - 1;
    } else {
        const quint32 beams = quint32(std::max(scan.beamCount(), 1));
        if (beams != mapping.beamCount) {
            mapping.beamCount = beams;
            m_geometry.startIndex = 0;
            m_geometry.endIndex = int(beams) - 1;
            // The or keeps a request that the sample count has already made.
            hookDue = hookDue || (m_hasMappingSizing && hviewscreenaxes::sizedByBeams(m_mappingSizing));
        }
    }

    const int rectified = scan.rectification();
    if (rectified != mapping.rectified)
        mapping.rectified = rectified;
    // Rectified values have no negative half, so the lowest level is 0 for them.
    m_geometry.valueLow = rectified != 0 ? 0 : signedLowestLevel;
    m_geometry.valueHigh = mappingHighestLevel;
    mapping.levelFullScale = mappingFullScale;
    // The parameter lock is still held while this callback runs.
    if (m_changeCallback)
        m_changeCallback(m_changeCallbackContext, 0, changed, 0);
    if (m_geometry.canvas)
        m_geometry.canvas->setFillColor(themeFillColour());
    m_layoutPending = true;

    DataViewParams *view = hviewscreenaxes::viewNodeOrNull(file, m_viewKey);
    if (!view)
        return false;
    using hviewscreenaxes::optionValue;
    namespace keys = dataviewoptionkeys;
    options.overlay = optionValue(view, keys::partOverlay).toBool();
    options.smoothCurves = optionValue(view, keys::smoothCurves).toBool();
    options.orientation = optionValue(view, keys::orientation).toInt();
    options.displayOptionA = optionValue(view, keys::scrollingMode).toInt();
    options.displayOptionB = optionValue(view, keys::encodedScrollingMode).toInt();
    options.depthAmplitude = optionValue(view, keys::depthAmplitude).toInt();
    options.screenAxisMode = optionValue(view, keys::depthPath).toInt();
    return true;
}

// Order matters at the end: the screen axis mode comes last, and its setter forces the layout mode
// set first to be applied again, since the axes depend on both.
void HView::applyViewNodeOptions(const ViewNodeOptions &options)
{
    applyLayoutMode(quint32(options.orientation), false);
    setOverlayEnabled(options.overlay);
    setGeometryFlag(options.smoothCurves);
    setDisplayOptionA(options.displayOptionA);
    setDisplayOptionB(options.displayOptionB);
    setAbsoluteScale(options.depthAmplitude);
    ParamLocker locker;
    // The node is looked up again, because the lock of the earlier read has been released since
    // and the view may have gone.
    if (DataViewParams *view = hviewscreenaxes::viewNodeOrNull(fileNode(), m_viewKey)) {
        const auto *resolution =
            static_cast<const Leaf *>(view->options()->child(QLatin1String(dataviewoptionkeys::extractionResolution)));
        setLineStep(DataViewOptions::intOptionAsDouble(resolution), 0);
    }
    setScreenAxisMode(options.screenAxisMode);
    if (m_changeCallback)
        m_changeCallback(m_changeCallbackContext, 0, changed, 0);
}

void HView::setupDataMapping()
{
    HViewLock viewLock(this);
    bool hookDue = false;
    ViewNodeOptions options;
    bool viewFound = false;
    try {
        // An exception from the read, the hook or the options is logged and ends the setup before
        // anything is painted.
        viewFound = readMappingSettings(hookDue, options);
        if (hookDue)
            callMappingHook();
        // A view without a node skips its options but is still painted with the new mapping.
        if (viewFound)
            applyViewNodeOptions(options);
    } catch (const std::exception &e) {
        logError(QCoreApplication::translate("HView", "The data mapping of view %1 of file %2 is not set up: %3")
                     .arg(m_viewKey, m_fileKey, QString::fromLocal8Bit(e.what())));
        return;
    }
    paintContent();
}

// Builds the conversion for one side. Any side other than 1 is treated as side 2.
void HView::setupAxisTransform(ValueTransform &transform, int side)
{
    float start = 0.0f;
    float end = 0.0f;
    if (side == 1)
        rangeOfSide1(start, end);
    else
        rangeOfSide2(start, end);
    const Axis axis = side == 1 ? axisOfSide1() : axisOfSide2();
    if (showsDepthByScanGeometry(m_viewTypeId) && axis.kind() == ZAxisKind) {
        transform.setFromScanGeometry(m_fileKey, m_scanKey, 0);
        return;
    }
    // Maps 0 to axisTransformSpan linearly onto the range: from 10 to 60, the middle of the span
    // becomes 35.
    transform.setLinear(Point2D(0.0, double(start)), Point2D(axisTransformSpan, double(end)));
}

bool HView::showsDepthByScanGeometry(int viewTypeId)
{
    return viewtypes::hasTrait(viewTypeId, ScanGeometryDepthTrait);
}

bool HView::firstSideIsPlain()
{
    return axisOfSide1().kind() == SecondYAxisKind && m_dataMapping.encodedAxisCount == 0;
}

bool HView::secondSideIsPlain()
{
    return axisOfSide2().kind() == SecondYAxisKind && m_dataMapping.encodedAxisCount == 0;
}

int HView::firstSideUnit()
{
    return axisUnit(axisOfSide1());
}

int HView::secondSideUnit()
{
    return axisUnit(axisOfSide2());
}

Axis HView::axisOfSide1()
{
    // Side 1 is the horizontal axis as shown, after the substitutions of shownAs(), and side 2 is
    // the vertical one.
    return horizontalScreenAxis();
}

Axis HView::axisOfSide2()
{
    return verticalScreenAxis();
}

void HView::rangeOfSide1(float &start, float &end)
{
    // The sample range that readMappingSettings() stored, so it is current only after that read.
    start = m_dataMapping.sampleStart;
    end = m_dataMapping.sampleEnd;
}

void HView::rangeOfSide2(float &start, float &end)
{
    // The range comes from refreshScanAxis() and is narrowed from double to float here.
    start = float(m_dataMapping.scanAxisStart);
    end = float(m_dataMapping.scanAxisEnd);
}
