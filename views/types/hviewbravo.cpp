/*
 * Shows one frame's beams as an image with profile lines over it, leaving most of the work to the
 * m_section member and the beamsectionpicture functions. Construction, a reference cursor that
 * comes or goes, and moved beams lead to rebuildDataMapping, which sets up the mapping that ranges
 * and export then read. For drawing, fillFrameSelection names the frame, fillFrameDecoder supplies
 * the settings, and renderPass0 and renderPass1 append the steps, image before lines. The static
 * helpers frameKeys and lineColour work without a view.
 */
#include "views/types/hviewbravo.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewgeometry.h"
#include "views/types/beamsectionpicture.h"
#include "views/types/changeflaglowering.h"
#include "views/types/viewdataexport.h"

#include "document/filenode.h"
#include "document/frames/gatesettings.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/preferencesbase.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/enums/palettekind.h"

#include "support/logging.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <limits>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace hviewbravo {

// The colours of the named entries after the line-off text, in the order of
// lineColourNames; the last two are the theme's.
constexpr qint32 namedColours[] = {0x966208, 0xFFFFFF, 0xFF8400, 0xFFF000, 0x00FF00, 0x0007D0, 0x0080FF,
                                   0x723CFF, 0x93919A, 0xFF3333, 0xFF28FF, 0x00B6DE, 0x000000};
// Thirteen entries, so indices 1 to 13 of lineColourNames map to namedColours[0] to [12], and 14
// and 15 are left for the theme. A colour added here needs its name at the same place in that
// list, before Background.
constexpr int namedColourCount = int(sizeof(namedColours) / sizeof(namedColours[0]));

// The theme's colour, foreground or background; black without preferences.
qint32 themeColour(bool foreground)
{
    ParamLocker locker;
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    const auto *preferences = root && root->hasChild(QStringLiteral("prefs"))
        ? dynamic_cast<const PreferencesBase *>(root->child(QStringLiteral("prefs")))
        : nullptr;
    if (!preferences)
        return HViewBravo::unknownColour;
    const quint32 rgb =
        foreground ? preferences->uiPalette()->foregroundRgb() : preferences->uiPalette()->backgroundRgb();
    // Dropping the top byte keeps the result between 0 and 0xFFFFFF, so a theme colour never
    // equals lineOff, which is -1.
    return qint32(rgb & 0xFFFFFF);
}

} // namespace hviewbravo

const char *const HViewBravo::lineOffText = keys::noColour;

HViewBravo::HViewBravo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyDelta(typeId, fileKey, scanKey, false, true, Axis(SecondYAxisKind), Axis(MetalPathAxisKind),
                       dataSourceName, stages())
    , m_section(*this, tr("Beam cross-section"), QStringLiteral("beamSectionSources"),
                QStringLiteral("beamSectionDisplay"))
{
    setMappingHook(static_cast<MappingOperation>(&HViewBravo::layoutPicture));
    setResetOperation(static_cast<ResetOperation>(&HViewBravo::resetUnderViewLock));
    {
        // The inner scope gives the parameter lock back before slotSourcesChanged, which may take
        // the view lock in rebuildDataMapping.
        ParamLocker locker;
        m_section.watchDisplayOptions();
    }
    slotSourcesChanged();
    setZoomStep(1);
}

HViewBravo::~HViewBravo()
{
    // Called here, while m_section and this class's overrides still exist; in the base destructor
    // both would be gone.
    shutdown();
}

void HViewBravo::resetUnderViewLock(int)
{
    // No new layout: it would start a generation that the frames asked
    // meanwhile miss again, and each of them would reset the view anew.
    HViewLock lock(this);
    refreshScanOptions();
    requestRenderOnOwnThread();
}

const HView::StageList &HViewBravo::stages()
{
    // The list keeps the addresses of these stages, so they are static and outlive the views; the
    // base constructor also receives the list before m_section exists.
    static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

// The keys are the run from start to start + count, cut to the file. With stride 10, position 3,
// first 2, count 4 and 33 frames, start is 32, the end is min(36, 33) = 33, and key 32 alone
// remains. With start -2, count 5 and a longer file, keys 0, 1 and 2 remain. A run wholly outside
// the file gives an empty list.
QVector<quint32> HViewBravo::frameKeys(qint64 position, qint64 stride, qint64 first, qint64 count, qint64 frames)
{
    QVector<quint32> keys;
    // Positions and strides come from the cursor and the scan: a product
    // beyond 64 bits lies beyond every file.
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    if (count <= 0 || frames <= 0 || std::llabs(position) > limit || std::llabs(stride) > limit
        || std::llabs(first) > limit)
        return keys;
    // Both factors are at most 2^31 - 1 in size, so the product stays below 2^62 and adding first
    // cannot overflow. Count is capped below for the same reason, and frames so that each key fits
    // its 32-bit cast.
    const qint64 start = stride * position + first;
    const qint64 from = std::max<qint64>(start, 0);
    const qint64 to = std::min<qint64>(start + std::min(count, limit), std::min(frames, limit));
    for (qint64 key = from; key < to; ++key)
        keys.append(quint32(key));
    return keys;
}

const QStringList &HViewBravo::lineColourNames()
{
    static const QStringList names{
        QLatin1String(lineOffText),  QStringLiteral("Brown"),    QStringLiteral("White"),
        QStringLiteral("Orange"),    QStringLiteral("Yellow"),   QStringLiteral("Green"),
        QStringLiteral("Blue"),      QStringLiteral("Sky blue"), QStringLiteral("Violet"),
        QStringLiteral("Grey"),      QStringLiteral("Red"),      QStringLiteral("Magenta"),
        QStringLiteral("Cyan"),      QStringLiteral("Black"),    QStringLiteral("Background"),
        QStringLiteral("Foreground")};
    return names;
}

qint32 HViewBravo::lineColour(const QString &name)
{
    const int index = lineColourNames().indexOf(name);
    if (index == 0)
        return lineOff;
    if (index < 0)
        return unknownColour;
    if (index <= hviewbravo::namedColourCount)
        return hviewbravo::namedColours[index - 1];
    // Only Background (14) and Foreground (15) get here, and 15 is the index for which the
    // comparison with 13 + 2 holds.
    return hviewbravo::themeColour(index == hviewbravo::namedColourCount + 2);
}

std::array<qint32, 4> HViewBravo::lineColours() const
{
    return m_section.lineColours();
}

Axis HViewBravo::axisOfSide1()
{
    if (const std::optional<Axis> axis = m_section.axisOfSide(1))
        return *axis;
    return HViewFamilyDelta::axisOfSide1();
}

Axis HViewBravo::axisOfSide2()
{
    if (const std::optional<Axis> axis = m_section.axisOfSide(2))
        return *axis;
    return HViewFamilyDelta::axisOfSide2();
}

void HViewBravo::sampleRange(float &start, float &end) const
{
    // The cast reaches the non-const dataMapping() from a const method. The full range must be
    // written first, because relativeToReference reworks these two values in place.
    const_cast<HViewBravo *>(this)->dataMapping().fullRange(&start, &end);
    m_section.relativeToReference(start, end);
}

void HViewBravo::rangeOfSide1(float &start, float &end)
{
    // Both ranges go in as callbacks and the section chooses between them by side and layout mode,
    // so rangeOfSide1 and rangeOfSide2 differ in the side number alone.
    m_section.rangeOfSide(
        1, start, end, [this](float &first, float &last) { m_section.beamRange(first, last); },
        [this](float &first, float &last) { sampleRange(first, last); });
}

void HViewBravo::rangeOfSide2(float &start, float &end)
{
    m_section.rangeOfSide(
        2, start, end, [this](float &first, float &last) { m_section.beamRange(first, last); },
        [this](float &first, float &last) { sampleRange(first, last); });
}

void HViewBravo::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    beamsectionpicture::pixelOfPoint(*this, point, x, y);
}

bool HViewBravo::placePointAtPixel(CursorMeasurements &point, int x, int y)
{
    return beamsectionpicture::placePointAtPixel(*this, point, x, y);
}

QList<DataDimension> HViewBravo::dataDimensions() const
{
    return m_section.dataDimensions();
}

bool HViewBravo::exportToCsv(const QString &path)
{
    ViewDataExport request;
    request.role = csvExportRole();
    request.parent = widget();
    {
        // Data and counts are taken under one lock so that they belong to the same picture; the
        // lock is released before exportTo runs.
        HViewLock lock(this);
        request.data = renderData();
        request.lineCount = int(dataMapping().beamCount);
        request.valuesPerLine = int(dataMapping().sampleCount);
    }
    request.scanKey = scanKey();
    request.referenceUnset = !m_section.hasReferenceCursor();
    return request.exportTo(path);
}

void HViewBravo::slotSourcesChanged()
{
    const bool referenceChanged = m_section.watchSources();
    // Queued, so it runs after the rebuild below, and from the constructor not before the event
    // loop turns. Qt drops the call if the view is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
    if (referenceChanged)
        rebuildDataMapping();
}

void HViewBravo::slotShowBScanChanged()
{
    m_section.redrawDisplay();
}

void HViewBravo::rebuildDataMapping()
{
    HViewLock lock(this);
    // The layout comes last because it depends on the mapping's counts. An exception skips the
    // remaining steps and ends as a logged failure, so callers, the constructor among them, do not
    // see it.
    try {
        setupDataMapping();
        refreshScanOptions();
        m_section.readBeamPositions();
        layoutPicture();
    } catch (const std::exception &error) {
        m_section.logFailure(QT_TRANSLATE_NOOP("BeamSection", "did not set its mapping up"), error);
    }
}

void HViewBravo::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    m_section.selectFrame(selection);
}

void HViewBravo::fillCursorPart(FrameDecoder &decoder, DataViewParams &params, KindTaggedNode &scan,
                                hmi::param::Param *observer)
{
    // A link to a node of another type gives null here, just like a link without a node, and
    // projectPointOnScan then adds a disabled snapshot.
    auto *master = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*params.masterCursor()));
    auto *reference = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*params.referenceCursor()));
    // Emptied first, so that a decoder filled a second time does not keep the earlier gates.
    decoder.gateChainA.clear();
    decoder.gateChainB.clear();
    projectPointOnScan(reference, &scan, decoder.gateChainA);
    projectPointOnScan(master, &scan, decoder.gateChainB);
    // Both chains must be filled by now, since the observer watches the layers found in them.
    watchOtherLayers(decoder.gateChainA, master, reference, observer);
    watchOtherLayers(decoder.gateChainB, master, reference, observer);
    decoder.fillSpanWithLevel =
        static_cast<Leaf *>(params.options()->child(QLatin1String(keys::depthAmplitude)))->integerValue()
        == DepthPaletteKind;
}

void HViewBravo::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    m_section.fillFrameDecoder(decoder);
}

void HViewBravo::renderPass0(RenderState *state)
{
    // The launch goes in ahead of the image, and the step for the lines follows in renderPass1.
    // Both calls name the same ProfileSamples value and have to be changed together.
    m_section.appendProfileLaunch(state, BeamSection::ProfileSamples::PictureRows);
    beamsectionpicture::appendImageStep(state, m_section.showsBScan());
}

void HViewBravo::renderPass1(RenderState *state)
{
    m_section.appendProfileStep(state, BeamSection::ProfileSamples::PictureRows);
}

void HViewBravo::postConstructHook()
{
    m_section.subscribe(beamGeometryFlag, [this] { subscribeScanAxisParameters(); });
}

void HViewBravo::beamGeometryChanged()
{
    // Lowered before the rebuild; lowered afterwards, it could wipe out a change raised while the
    // rebuild ran.
    lowerChangeFlag(*this, beamGeometryFlag);
    rebuildDataMapping();
    update();
}

void HViewBravo::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewBravo::resizeContentHook()
{
    layoutPicture();
}

void HViewBravo::layoutPicture()
{
    // Takes no view lock itself; rebuildDataMapping calls this with the lock already held.
    beamsectionpicture::layOut(*this);
}

void HViewBravo::updateView()
{
    requestRender();
}
