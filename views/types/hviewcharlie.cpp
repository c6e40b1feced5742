/*
 * Draws a beam section with profile lines as HViewBravo does, but on the HViewFamilyBravo base and
 * with its drawing steps in a single render pass. The m_section member holds the options and
 * cursor state that the ranges, the decoder settings and the drawing share. Changes of the
 * reference cursor or the beam geometry go through rebuildDataMapping, while display options just
 * redraw the held frame. A new size repeats the layout alone.
 */
#include "views/types/hviewcharlie.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/types/beamsectionpicture.h"
#include "views/types/changeflaglowering.h"

#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "param/core/paramlocker.h"

#include <QMetaObject>

#include <exception>

using hmi::param::ParamLocker;

HViewCharlie::HViewCharlie(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyBravo(typeId, fileKey, scanKey, false, true, Axis(SecondYAxisKind), Axis(MetalPathAxisKind),
                       dataSourceName, stages())
    , m_section(*this, tr("Beam profile view"), QStringLiteral("beamProfileSources"),
                QStringLiteral("beamProfileDisplay"))
{
    setMappingHook(static_cast<MappingOperation>(&HViewCharlie::layOutPicture));
    setResetOperation(static_cast<ResetOperation>(&HViewCharlie::clearAndRedraw));
    {
        // Locked for this call alone; slotSourcesChanged below may take the view lock, and by then
        // the parameter lock is free again.
        ParamLocker locker;
        m_section.watchDisplayOptions();
    }
    slotSourcesChanged();
    setZoomStep(1);
}

HViewCharlie::~HViewCharlie()
{
    shutdown();
}

const HView::StageList &HViewCharlie::stages()
{
    static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

std::array<qint32, 4> HViewCharlie::lineColours() const
{
    return m_section.lineColours();
}

Axis HViewCharlie::axisOfSide1()
{
    if (const std::optional<Axis> axis = m_section.axisOfSide(1))
        return *axis;
    return HViewFamilyBravo::axisOfSide1();
}

Axis HViewCharlie::axisOfSide2()
{
    if (const std::optional<Axis> axis = m_section.axisOfSide(2))
        return *axis;
    return HViewFamilyBravo::axisOfSide2();
}

void HViewCharlie::sampleRange(float &start, float &end)
{
    // The mapping writes the full range first, then the section reworks the same two values when a
    // reference cursor is set.
    dataMapping().fullRange(&start, &end);
    m_section.relativeToReference(start, end);
}

void HViewCharlie::rangeOfSide1(float &start, float &end)
{
    m_section.rangeOfSide(
        1, start, end, [this](float &first, float &last) { m_section.beamRange(first, last); },
        [this](float &first, float &last) { sampleRange(first, last); });
}

void HViewCharlie::rangeOfSide2(float &start, float &end)
{
    m_section.rangeOfSide(
        2, start, end, [this](float &first, float &last) { m_section.beamRange(first, last); },
        [this](float &first, float &last) { sampleRange(first, last); });
}

void HViewCharlie::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    beamsectionpicture::pixelOfPoint(*this, point, x, y);
}

bool HViewCharlie::placePointAtPixel(CursorMeasurements &point, int x, int y)
{
    return beamsectionpicture::placePointAtPixel(*this, point, x, y);
}

QList<DataDimension> HViewCharlie::dataDimensions() const
{
    return m_section.dataDimensions();
}

void HViewCharlie::refreshDisplaySettings()
{
    // The base goes first, so where both write the same setting the section's default is the one
    // that stays.
    HViewFamilyBravo::refreshDisplaySettings();
    m_section.applyOptionDefaults();
}

void HViewCharlie::slotSourcesChanged()
{
    const bool referenceChanged = m_section.watchSources();
    // The update waits for the event loop, so it meets the mapping that the rebuild below has
    // already renewed.
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
    if (referenceChanged)
        rebuildDataMapping();
}

void HViewCharlie::slotShowBScanChanged()
{
    m_section.redrawDisplay();
}

void HViewCharlie::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        // Mapping, scan options and beam positions are renewed before the layout that builds on
        // them. The view lock spans all four steps and the logging of a failure, so a render step
        // that takes the lock does not meet a half-renewed mapping.
        setupDataMapping();
        refreshScanOptions();
        m_section.readBeamPositions();
        layOutPicture();
    } catch (const std::exception &error) {
        m_section.logFailure(QT_TRANSLATE_NOOP("BeamSection", "did not set its mapping up"), error);
    }
}

void HViewCharlie::beamGeometryChanged()
{
    // The flag goes down before the work starts, so a change raised during the rebuild is not
    // lost.
    lowerChangeFlag(*this, beamGeometryFlag);
    rebuildDataMapping();
    update();
}

void HViewCharlie::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    m_section.selectFrame(selection);
}

void HViewCharlie::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    m_section.fillFrameDecoder(decoder);
}

void HViewCharlie::renderPass2(RenderState *state)
{
    // The order of the calls is the order of the steps: the lines are appended after the image and
    // so lie over it. Launch and profile step both name MappingSamples, where HViewBravo uses
    // PictureRows, and the two have to stay alike.
    m_section.appendProfileLaunch(state, BeamSection::ProfileSamples::MappingSamples);
    beamsectionpicture::appendImageStep(state, m_section.showsBScan());
    m_section.appendProfileStep(state, BeamSection::ProfileSamples::MappingSamples);
}

void HViewCharlie::postConstructHook()
{
    m_section.subscribe(beamGeometryFlag, [this] { subscribeFixedZoomParameters(); });
}

void HViewCharlie::postConstructSlot1()
{
    // The constructor rebuilds only if watchSources reports a changed reference; this call sets
    // the mapping up in either case.
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewCharlie::resizeContentHook()
{
    layOutPicture();
}

void HViewCharlie::layOutPicture()
{
    // Also installed as the mapping hook in the constructor, so it has to keep the signature that
    // the cast to MappingOperation expects.
    beamsectionpicture::layOut(*this);
}

void HViewCharlie::updateView()
{
    requestRender();
}
