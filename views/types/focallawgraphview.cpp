/*
 * Reduces a recorded frame to one value per focal law and draws the values as a curve with level
 * lines. fillFrameDecoder works out which samples belong to the band and keeps their lists in
 * m_bandLists; the step of renderPass0 turns a frame into values through those lists, and
 * renderPass2 draws them on a cleared canvas before renderPass3 adds the grid. layOut prepares the
 * law range, level range and tables that drawing relies on, so it has to run after the data
 * mapping is set up. The level lines take a separate path, from refreshDisplaySettings through the
 * extents in m_record.
 */
#include "views/types/focallawgraphview.h"

#include "views/framework/gridpass.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/lawgraphsteps.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/layers/axiskindid.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "support/logging.h"
#include "support/unitname.h"

#include <cmath>
#include <exception>
#include <limits>
#include <typeinfo>

using hmi::param::ParamLocker;

FocalLawGraphView::FocalLawGraphView(int viewTypeId, const QString &fileKey, const QString &scanKey,
                                     const QString &dataSourceName)
    : HViewFamilyEcho(viewTypeId, fileKey, scanKey, Axis(FocalLawAxisKind), Axis(AmplitudeAxisKind), dataSourceName)
    , m_record(new LawGraphRecord)
{
    // The geometry only borrows this address; m_record owns the scale, and the destructor takes
    // the pointer back.
    geometry().scale = &m_record->scale;
    setMappingHook(static_cast<MappingOperation>(&FocalLawGraphView::layOut));
}

FocalLawGraphView::~FocalLawGraphView()
{
    // shutdown comes first, while the record and this class's overrides still exist. The pointer
    // is cleared next because m_record is destroyed right after this body, before the base class
    // is.
    shutdown();
    geometry().scale = nullptr;
}

int FocalLawGraphView::nearest(double x)
{
    if (std::isnan(x))
        return 0;
    const double rounded = std::floor(x + 0.5);
    // The limits are compared as doubles before the cast, since converting a double outside the
    // int range is undefined. 3e9 therefore gives 2147483647, and the infinities end at the limits
    // too.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

quint16 FocalLawGraphView::valueOfLaw(int law)
{
    HViewLock lock(this);
    const QVector<qint16> &values = beamValues();
    // The values are stored signed, so a stored -1 is returned as 65535. The lock spans the size
    // check and the read, so both see the same list.
    return law >= 0 && law < values.size() ? quint16(values.at(law)) : 0;
}

Axis FocalLawGraphView::axisOfSide1()
{
    return isHorizontalLayout() ? firstAxis() : secondAxis();
}

Axis FocalLawGraphView::axisOfSide2()
{
    return isHorizontalLayout() ? secondAxis() : firstAxis();
}

void FocalLawGraphView::rangeOfSide1(float &start, float &end)
{
    if (!hasValueMapping())
        return;
    if (isHorizontalLayout())
        dataMapping().beamRange(&start, &end);
    else
        dataMapping().levelRange(&start, &end, geometry());
}

void FocalLawGraphView::rangeOfSide2(float &start, float &end)
{
    if (!hasValueMapping())
        return;
    if (isHorizontalLayout())
        dataMapping().levelRange(&start, &end, geometry());
    else
        dataMapping().beamRange(&start, &end);
}

int FocalLawGraphView::firstSideUnit()
{
    // The test follows the axis that lies on this side at the moment, so the degree sign moves
    // with the laws when the layout turns.
    const Axis axis = axisOfSide1();
    if (axis.kind() == FocalLawAxisKind && dataMapping().sourceKind == BeamScanKind)
        return Unit::DegreeSign;
    return axis.unit();
}

int FocalLawGraphView::secondSideUnit()
{
    const Axis axis = axisOfSide2();
    if (axis.kind() == FocalLawAxisKind && dataMapping().sourceKind == BeamScanKind)
        return Unit::DegreeSign;
    return axis.unit();
}

bool FocalLawGraphView::isHorizontallyMirrored() const
{
    const int mode = layoutMode();
    return mode >= 0 && mode < int(horizontalMirrors.size()) && horizontalMirrors[std::size_t(mode)];
}

bool FocalLawGraphView::isVerticallyMirrored() const
{
    const int mode = layoutMode();
    return mode == HorizontalLayout || mode == HorizontalMirroredLayout || mode == VerticalMirroredLayout;
}

bool FocalLawGraphView::hasValueMapping() const
{
    // The cast folds both bounds into one comparison: a mode of -1 becomes 4294967295 and fails
    // just as 4 does.
    return quint32(layoutMode()) <= VerticalMirroredLayout;
}

void FocalLawGraphView::refreshDisplaySettings()
{
    HViewLock lock(this);
    HViewFamilyEcho::refreshDisplaySettings();
    const int kind = currentScanKind();
    if (!servesScanKind(kind))
        return;
    SizeSettings sizes;
    // The settings are read into a local copy, so a scan that throws leaves the extents as they
    // were. std::bad_cast is caught ahead of its base std::exception to get its own message.
    try {
        ParamLocker locker;
        sizes = sizeSettings(*scanNode());
    } catch (const std::bad_cast &) {
        logError(scanFailure(kind, "keeps its level lines"));
        return;
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 keeps its level lines: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
        return;
    }
    // Percent to level: the factor comes to 163.77, so a setting of 80 gives 13101.6 and is stored
    // as 13102.
    const double scale = extentFactorF1 * extentFactorF2;
    m_record->firstExtent = nearest(sizes.first * scale);
    m_record->secondExtent = nearest(sizes.second * scale);
    m_record->thirdExtent = float(nearest(sizes.third * scale));
}

void FocalLawGraphView::resizeContentHook()
{
    if (!hasValueMapping())
        return;
    HViewLock lock(this);
    layOut();
}

void FocalLawGraphView::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    const int kind = currentScanKind();
    try {
        BandSettings band;
        {
            // The parameter lock covers only the reading of the settings; the sample lists are
            // built from the copy after its release.
            ParamLocker locker;
            band = bandSettings(*scanNode());
        }
        fillBandSampleLists(decoder, band.mode, band.start, band.width, band.firstLaw, band.lastLaw, band.variant);
    } catch (const std::bad_cast &) {
        // Told once: every rendering of the view would tell it again.
        if (!m_bandFailureLogged)
            logError(scanFailure(kind, "shows no curve"));
        m_bandFailureLogged = true;
        decoder.pixelSources.clear();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 shows no curve: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
        decoder.pixelSources.clear();
    }
    // Reached after a failure as well, so the view's copy becomes empty together with the
    // decoder's and no lists from earlier settings stay in use.
    HViewLock lock(this);
    m_bandLists = decoder.pixelSources;
}

void FocalLawGraphView::renderPass0(RenderState *state)
{
    state->renderList.append([this](DataMapping &, ViewGeometry &, const RenderInput &input) {
        // Without a frame the values are cleared, so the curve of the previous frame is not drawn
        // again.
        if (input.kind != RenderInput::Frame || input.frame.isNull()) {
            clearBeamValues();
            return;
        }
        lawgraphsteps::bandValues(input.frame, m_bandLists, beamValues(), beamPositions());
    });
}

void FocalLawGraphView::renderPass2(RenderState *state)
{
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shape, const RenderInput &) {
        const void *output = nullptr;
        int count = 0;
        clearCanvasStep(mapping, &shape, nullptr, 0, &output, &count);
    });
    // The layout is tested while the list is built, not when its steps run. Outside the horizontal
    // layouts the list holds the clearing step alone.
    if (!isHorizontalLayout())
        return;
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shape, const RenderInput &) {
        const void *output = nullptr;
        int count = 0;
        aScanPenStep(mapping, &shape, nullptr, 0, &output, &count);
        lawgraphsteps::lawCurve(shape, beamValues(), beamPositions());
    });
    state->renderList.append(
        [this](DataMapping &, ViewGeometry &shape, const RenderInput &) { drawLevelLines(shape, *m_record); });
}

void FocalLawGraphView::renderPass3(RenderState *state)
{
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shape, const RenderInput &) {
        if (shape.canvas)
            gridPass(mapping, shape);
    });
}

void FocalLawGraphView::postConstructHook()
{
    // currentScanKind takes the parameter lock again inside this one, so the lock has to allow
    // nesting on one thread.
    ParamLocker locker;
    subscribeParameters();
    const int kind = currentScanKind();
    if (!servesScanKind(kind))
        return;
    try {
        const QList<hmi::param::Param *> members = watchedMembers(*scanNode());
        for (hmi::param::Param *member : members) {
            // The extents follow the display settings, the values a new
            // rendering.
            changeFlag(renderRequestFlag)->watch(member);
            changeFlag(displaySettingsFlag)->watch(member);
        }
    } catch (const std::exception &) {
        // A scan of another structure has no members to follow; its
        // renderings tell so once.
    }
}

void FocalLawGraphView::postConstructSlot1()
{
    {
        HViewLock lock(this);
        // Has to precede layOut, which derives the last law index from the beam count of the
        // mapping.
        setupDataMapping();
        refreshScanOptions();
    }
    layOut();
    applyPaletteOptions();
}

void FocalLawGraphView::layOut()
{
    HViewLock lock(this);
    ViewGeometry &shape = geometry();
    shape.firstIndex = 0;
    // The count becomes an int before the subtraction: 64 beams give 63, and no beams give -1, an
    // empty range.
    shape.lastIndex = int(dataMapping().beamCount) - 1;
    if (fixesLevelRange()) {
        shape.valueLow = 0;
        shape.valueHigh = HView::mappingHighestLevel;
    }
    // The tables follow the ranges set above; the values are dropped because they belong to the
    // previous law range.
    rebuildTables();
    clearBeamValues();
    notifyChanged();
}

void FocalLawGraphView::rebuildTables()
{
    if (!hasValueMapping())
        return;
    ImageBuffer::setLineLevelScale(dataMapping(), &geometry());
    resetLevelTables();
    ImageBuffer::buildReversedLineTable(dataMapping(), &geometry());
}

int FocalLawGraphView::currentScanKind() const
{
    // A failed lookup is logged here and becomes -1, so callers can hand the result to
    // servesScanKind without a handler of their own.
    try {
        ParamLocker locker;
        return scanNode()->scanKind();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 finds no scan %3: %4")
                     .arg(viewKey(), fileKey(), scanKey(), QString::fromLocal8Bit(error.what())));
        return -1;
    }
}

KindTaggedNode *FocalLawGraphView::scanNode() const
{
    // The node is looked up anew each time, under a parameter lock that the caller holds for as
    // long as it uses the node.
    return fileNode()->configRoot()->scans()->typedChild(scanKey());
}

QString FocalLawGraphView::scanFailure(int scanKind, const char *what) const
{
    return tr("View %1 of type %2 on scan %3 of kind %4 of file %5 %6: the scan has no calibration gates")
        .arg(viewKey())
        .arg(viewTypeId())
        .arg(scanKey())
        .arg(scanKind)
        .arg(fileKey(), QLatin1String(what));
}
