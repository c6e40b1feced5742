/*
 * Draws one frame as a beam section in two passes: the first clears the canvas and, if wanted,
 * colours the samples, and the second puts the profile lines on top. Sources, options, the
 * reference cursor and the profiles are left to m_section, while this class supplies the mapping,
 * the ranges and the layout. A new mapping, a resize and the mapping hook all lead to
 * layoutPicture, which renews scales, buffers and tables under the view lock.
 */
#include "views/types/hviewdelta.h"

#include "config/layers/axiskindid.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/beamsectionpicture.h"
#include "views/types/changeflaglowering.h"
#include "views/types/linetables.h"

#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "param/core/paramlocker.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>

using hmi::param::ParamLocker;

HViewDelta::HViewDelta(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyFoxtrot(typeId, fileKey, scanKey, true, Axis(SecondYAxisKind), Axis(MetalPathAxisKind), dataSourceName,
                         stages())
    , m_section(*this, tr("Beam profile view"), QStringLiteral("beamProfileSources"),
                QStringLiteral("beamProfileDisplay"))
{
    setMappingHook(static_cast<MappingOperation>(&HViewDelta::layoutPicture));
    {
        ParamLocker locker;
        m_section.watchDisplayOptions();
    }
    slotSourcesChanged();
    setZoomStep(1);
}

HViewDelta::~HViewDelta()
{
    // m_section is destroyed right after this body, so whatever still uses it has to be stopped
    // here; the base's destructor would be too late.
    shutdown();
}

const HView::StageList &HViewDelta::stages()
{
    // The list keeps only the addresses of the two descriptors. Being static as well, they stay
    // valid for it, and all views of this type share them.
    static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

std::array<qint32, 4> HViewDelta::lineColours() const
{
    return m_section.lineColours();
}

Axis HViewDelta::axisOfSide1()
{
    // An empty result means that the section has no axis of its own for this side, and the
    // family's axis is used.
    if (const std::optional<Axis> axis = m_section.axisOfSide(1))
        return *axis;
    return HViewFamilyFoxtrot::axisOfSide1();
}

Axis HViewDelta::axisOfSide2()
{
    if (const std::optional<Axis> axis = m_section.axisOfSide(2))
        return *axis;
    return HViewFamilyFoxtrot::axisOfSide2();
}

void HViewDelta::beamPixelRange(float &start, float &end)
{
    start = 0.0f;
    // Read from the same pixelScale record that layoutPicture hands to scalePicture, so the range
    // belongs to the last layout.
    end = float(samplingRecord().pixelScale.lineExtent);
}

void HViewDelta::sampleRange(float &start, float &end)
{
    dataMapping().blockRangeToValues(&start, &end, geometry());
    // Changes the two values in place, so they must have been filled by the mapping first.
    m_section.relativeToReference(start, end);
}

void HViewDelta::rangeOfSide1(float &start, float &end)
{
    m_section.rangeOfSide(
        1, start, end, [this](float &first, float &last) { beamPixelRange(first, last); },
        [this](float &first, float &last) { sampleRange(first, last); });
}

void HViewDelta::rangeOfSide2(float &start, float &end)
{
    m_section.rangeOfSide(
        2, start, end, [this](float &first, float &last) { beamPixelRange(first, last); },
        [this](float &first, float &last) { sampleRange(first, last); });
}

void HViewDelta::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    beamsectionpicture::pixelOfPoint(*this, point, x, y);
}

bool HViewDelta::placePointAtPixel(CursorMeasurements &point, int x, int y)
{
    return beamsectionpicture::placePointAtPixel(*this, point, x, y);
}

QList<DataDimension> HViewDelta::dataDimensions() const
{
    return m_section.dataDimensions();
}

void HViewDelta::slotSourcesChanged()
{
    const bool referenceChanged = m_section.watchSources();
    // Queued, so it runs after a rebuild further down has finished and, when called from the
    // constructor, after construction. With this as its context, Qt drops the call if the view is
    // destroyed before then.
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
    if (referenceChanged)
        rebuildDataMapping();
}

void HViewDelta::slotShowBScanChanged()
{
    m_section.redrawDisplay();
}

void HViewDelta::rebuildDataMapping()
{
    HViewLock lock(this);
    // The first step that throws skips the rest, and the error goes no further than the log.
    try {
        setupDataMapping();
        refreshScanOptions();
        m_section.readBeamPositions();
        layoutPicture();
    } catch (const std::exception &error) {
        // Only marks the text for translation; its context has to match the one in which
        // logFailure looks it up.
        m_section.logFailure(QT_TRANSLATE_NOOP("BeamSection", "did not set its mapping up"), error);
    }
}

void HViewDelta::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    m_section.selectFrame(selection);
}

void HViewDelta::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    m_section.fillFrameDecoder(decoder);
}

void HViewDelta::renderPass0(RenderState *state)
{
    // Fixed when the pass is built, so toggling the option shows only once the passes are built
    // anew, which slotShowBScanChanged brings about.
    const bool image = m_section.showsBScan();
    // renderPass1 appends the counterpart with the same MappingSamples choice; change the two
    // together.
    m_section.appendProfileLaunch(state, BeamSection::ProfileSamples::MappingSamples);
    state->renderList.append([image](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        const void *output = nullptr;
        int count = int(input.frame.count());
        // Without a usable frame the step clears with no samples, so that no earlier picture stays
        // behind.
        if (!shape.canvas || input.kind != RenderInput::Frame || input.frame.isNull()) {
            clearCanvasStep(mapping, &shape, nullptr, 0, &output, &count);
            return;
        }
        // Clears in either case: with the image off, this empty picture is what the profile lines
        // are drawn on.
        clearCanvasStep(mapping, &shape, input.frame.samples(), count, &output, &count);
        if (image)
            colourSamplesToImageStep(mapping, &shape, input.frame.samples(), count, &output, &count);
    });
}

void HViewDelta::renderPass1(RenderState *state)
{
    m_section.appendProfileStep(state, BeamSection::ProfileSamples::MappingSamples);
}

void HViewDelta::postConstructHook()
{
    m_section.subscribe(beamGeometryFlag, [this] { subscribeParameters(); });
}

void HViewDelta::beamGeometryChanged()
{
    // Lowered before the rebuild, so that a change arriving meanwhile can raise it again and is
    // not wiped out afterwards.
    lowerChangeFlag(*this, beamGeometryFlag);
    rebuildDataMapping();
    update();
}

void HViewDelta::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewDelta::resizeContentHook()
{
    layoutPicture();
}

void HViewDelta::layoutPicture()
{
    HViewLock lock(this);
    beamsectionpicture::scalePicture(dataMapping(), geometry(), samplingRecord().pixelScale);
    resetViewBuffersLocked();
    ViewGeometry &shape = geometry();
    // One zeroed entry per pixel, 640 by 480 giving 307200. Each side is clamped on its own, since
    // -1 by -1 would otherwise multiply to 1 entry instead of 0.
    shape.sampleTable.fill(0, std::max(0, shape.width) * std::max(0, shape.height));
    buildLineTables(dataMapping(), shape, LineTableCount::ValuesPerLine);
}

void HViewDelta::updateView()
{
    requestRender();
}
