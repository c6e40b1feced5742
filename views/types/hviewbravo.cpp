#include "views/types/hviewbravo.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/rendersteptrend.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewbravostage.h"
#include "views/types/viewdataexport.h"

#include "document/filenode.h"
#include "document/frames/gatesettings.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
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
#include "param/core/trigger.h"
#include "param/values/boolleaf.h"

#include "support/logging.h"

#include <QMetaObject>

#include <algorithm>
#include <exception>
#include <limits>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace hviewbravo {

// The axis kinds of the view.
constexpr int depthAxisKind = 2;
constexpr int focalLawKind = 3;
constexpr int metalPathAxisKind = 4;
constexpr int beamPositionAxisKind = 6;
constexpr int secondXKind = 7;
constexpr int beamNumberAxisKind = 8;

// The scan's computed beam geometry, which places the beams along the probe.
const char *const beamGeometryKey = "beamGeometryTable";

// The colours of the named entries after the line-off text, in the order of
// lineColourNames; the last two are the theme's.
constexpr qint32 namedColours[] = {0x966208, 0xFFFFFF, 0xFF8400, 0xFFF000, 0x00FF00, 0x0007D0, 0x0080FF,
                                   0x723CFF, 0x93919A, 0xFF3333, 0xFF28FF, 0x00B6DE, 0x000000};
constexpr int namedColourCount = int(sizeof(namedColours) / sizeof(namedColours[0]));

const char *const lineOptionKeys[] = {keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor};

QVariant readingValue(hmi::param::Param *reading)
{
    // A computed reading is brought up to date by its read.
    return static_cast<Leaf *>(reading)->variantValue();
}

QString errorText(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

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
    return qint32(rgb & 0xFFFFFF);
}

} // namespace hviewbravo

const char *const HViewBravo::lineOffText = keys::noColour;

HViewBravo::HViewBravo(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyDelta(typeId, fileKey, scanKey, false, true, Axis(hviewbravo::beamPositionAxisKind),
                       Axis(hviewbravo::metalPathAxisKind), dataSourceName, stages())
{
    m_curves.fullScale = profileFullScale;
    setMappingHook(static_cast<MappingOperation>(&HViewBravo::layoutPicture));
    m_ptrSourceTrigger = new hmi::param::Trigger(nullptr, QStringLiteral("beamSectionSources"));
    m_ptrBScanTrigger = new hmi::param::Trigger(nullptr, QStringLiteral("beamSectionDisplay"));
    m_ptrSourceTrigger->connectAffected(this, SLOT(slotSourcesChanged()));
    m_ptrBScanTrigger->connectAffected(this, SLOT(slotShowBScanChanged()));
    {
        ParamLocker locker;
        DataViewOptions *options = viewParams()->options();
        m_ptrBScanTrigger->watch(options->child(QLatin1String(keys::showBScan)));
        for (const char *key : hviewbravo::lineOptionKeys)
            m_ptrBScanTrigger->watch(options->child(QLatin1String(key)));
        m_ptrBScanTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
        readDisplayOptions();
    }
    slotSourcesChanged();
    setZoomStep(1);
}

HViewBravo::~HViewBravo()
{
    {
        ParamLocker locker;
        delete m_ptrSourceTrigger;
        delete m_ptrBScanTrigger;
    }
    shutdown();
}

const HView::StageList &HViewBravo::stages()
{
    static const HViewStage<HViewBravoStage, decoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, heldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

QVector<quint32> HViewBravo::frameKeys(qint64 position, qint64 stride, qint64 first, qint64 count, qint64 frames)
{
    QVector<quint32> keys;
    // Positions and strides come from the cursor and the scan: a product
    // beyond 64 bits lies beyond every file.
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    if (count <= 0 || frames <= 0 || std::llabs(position) > limit || std::llabs(stride) > limit
        || std::llabs(first) > limit)
        return keys;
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
    return hviewbravo::themeColour(index == hviewbravo::namedColourCount + 2);
}

std::array<qint32, 4> HViewBravo::lineColours() const
{
    const std::array<qint32, 4> &shown = const_cast<HViewBravo *>(this)->geometry().trendColors;
    return shown;
}

CursorMeasurements *HViewBravo::sourcePoint() const
{
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    return layer ? layer->point(0) : nullptr;
}

void HViewBravo::readDisplayOptions()
{
    DataViewOptions *options = viewParams()->options();
    m_showBScan = options->child(QLatin1String(keys::showBScan))->variantValue().toBool();
    std::array<qint32, 4> &colours = geometry().trendColors;
    for (size_t k = 0; k < colours.size(); ++k)
        colours[k] =
            lineColour(options->child(QLatin1String(hviewbravo::lineOptionKeys[k]))->variantValue().toString());
}

bool HViewBravo::showsBeamPositions() const
{
    HViewBravo *self = const_cast<HViewBravo *>(this);
    return self->dataMapping().sourceKind == 0 && m_beamPositions.size() == int(self->dataMapping().beamCount)
        && !m_beamPositions.isEmpty();
}

void HViewBravo::beamRange(float &start, float &end)
{
    if (showsBeamPositions()) {
        start = float(m_beamPositions.first());
        end = float(m_beamPositions.last());
        return;
    }
    start = 1.0f;
    end = float(dataMapping().beamCount);
}

void HViewBravo::readBeamPositions()
{
    m_beamPositions.clear();
    try {
        ParamLocker locker;
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        for (const ProfileSegment &segment : SourceScan(*scan).geometryTableProfile())
            m_beamPositions.append(segment.nearPoint.x());
    } catch (const std::exception &error) {
        // The beams are then shown by number.
        m_beamPositions.clear();
        logError(tr("Beam cross-section %1 of file %2 has no beam positions: %3")
                     .arg(viewKey(), fileKey(), hviewbravo::errorText(error)));
    }
}

Axis HViewBravo::axisOfSide1()
{
    const bool numbered = !showsBeamPositions();
    const Axis beams(numbered ? hviewbravo::beamNumberAxisKind : hviewbravo::beamPositionAxisKind);
    switch (layoutMode()) {
    case 0:
    case 1:
        return beams;
    case 2:
    case 3:
        return Axis(hviewbravo::depthAxisKind);
    default:
        return HViewFamilyDelta::axisOfSide1();
    }
}

Axis HViewBravo::axisOfSide2()
{
    const bool numbered = !showsBeamPositions();
    switch (layoutMode()) {
    case 0:
    case 1:
        return Axis(hviewbravo::depthAxisKind);
    case 2:
    case 3:
        return Axis(numbered ? hviewbravo::beamNumberAxisKind : hviewbravo::beamPositionAxisKind);
    default:
        return HViewFamilyDelta::axisOfSide2();
    }
}

void HViewBravo::sampleRange(float &start, float &end) const
{
    const_cast<HViewBravo *>(this)->dataMapping().fullRange(&start, &end);
    if (m_hasReferenceCursor) {
        end -= start;
        start = 0.0f;
    }
}

void HViewBravo::rangeOfSide1(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        beamRange(start, end);
        break;
    case 2:
    case 3:
        sampleRange(start, end);
        break;
    default:
        break;
    }
}

void HViewBravo::rangeOfSide2(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        sampleRange(start, end);
        break;
    case 2:
    case 3:
        beamRange(start, end);
        break;
    default:
        break;
    }
}

void HViewBravo::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    x = -1;
    y = -1;
    if (quint32(layoutMode()) > 3)
        return;
    QPoint pixel(-1, -1);
    DataMapping::valueToPixelByMode(&pixel, geometry(), place.beamIndex, place.sampleOrZero());
    x = pixel.x();
    y = pixel.y();
    mirrorPixel(x, y);
}

QList<DataDimension> HViewBravo::dataDimensions() const
{
    QList<DataDimension> records;
    const QString path = dataSourcePath();
    for (const int kind : {hviewbravo::focalLawKind, hviewbravo::secondXKind}) {
        DataDimension record;
        record.shown = false;
        record.axisKind = kind;
        record.fileKey = fileKey();
        record.dataSourcePath = path;
        records.append(record);
    }
    return records;
}

bool HViewBravo::exportToCsv(const QString &path)
{
    ViewDataExport request;
    request.role = ViewDataExport::ImageData;
    request.parent = widget();
    {
        HViewLock lock(this);
        request.data = renderData();
        request.lineCount = int(dataMapping().beamCount);
        request.valuesPerLine = int(dataMapping().sampleCount);
    }
    request.scanKey = scanKey();
    request.referenceUnset = !m_hasReferenceCursor;
    return request.exportTo(path);
}

void HViewBravo::slotSourcesChanged()
{
    const bool hadReference = m_hasReferenceCursor;
    {
        ParamLocker locker;
        m_ptrSourceTrigger->unwatchAll();
        DataViewParams *params = viewParams();
        hmi::param::ParamRef *links[] = {params->masterCursor(), params->referenceCursor()};
        bool resolved[2] = {false, false};
        for (int i = 0; i < 2; ++i) {
            // An unset or dangling link resolves to nothing.
            auto *layer = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*links[i]));
            resolved[i] = layer != nullptr;
            if (CursorMeasurements *point = layer ? layer->point(0) : nullptr) {
                m_ptrSourceTrigger->watch(point->scanPosition());
                m_ptrSourceTrigger->watch(point->indexPosition());
                m_ptrSourceTrigger->watch(point->sampleIndex());
                m_ptrSourceTrigger->watch(point->beamIndex());
            }
            m_ptrSourceTrigger->watch(links[i]);
        }
        m_hasReferenceCursor = resolved[1];
        m_ptrSourceTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    }
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
    if (m_hasReferenceCursor != hadReference)
        rebuildDataMapping();
}

void HViewBravo::slotShowBScanChanged()
{
    {
        HViewLock lock(this);
        ParamLocker locker;
        readDisplayOptions();
        m_ptrBScanTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
        renderPasses();
    }
    // The held frame is drawn again; only a frame of another place is read.
    paintContent();
}

void HViewBravo::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupDataMapping();
        refreshScanOptions();
        readBeamPositions();
        layoutPicture();
    } catch (const std::exception &error) {
        logError(tr("Beam cross-section %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewbravo::errorText(error)));
    }
}

void HViewBravo::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    selection.keys.clear();
    ParamLocker locker;
    CursorMeasurements *point = sourcePoint();
    if (!point || !selection.store || !selection.store->isOpen())
        return;
    selection.keys = frameKeys(hviewbravo::readingValue(point->indexStep()).toLongLong(), dataMapping().positionCount,
                               hviewbravo::readingValue(point->scanStep()).toLongLong(), framesPerSection,
                               selection.store->frameCount());
}

void HViewBravo::fillCursorPart(FrameDecoder &decoder, DataViewParams &params, KindTaggedNode &scan,
                                hmi::param::Param *observer)
{
    auto *master = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*params.masterCursor()));
    auto *reference = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*params.referenceCursor()));
    decoder.gateChainA.clear();
    decoder.gateChainB.clear();
    projectPointOnScan(reference, &scan, decoder.gateChainA);
    projectPointOnScan(master, &scan, decoder.gateChainB);
    watchOtherLayers(decoder.gateChainA, master, reference, observer);
    watchOtherLayers(decoder.gateChainB, master, reference, observer);
    decoder.fillSpanWithLevel =
        static_cast<Leaf *>(params.options()->child(QLatin1String(keys::depthAmplitude)))->integerValue() == 1;
}

void HViewBravo::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    ParamLocker locker;
    CursorMeasurements *point = sourcePoint();
    if (point && hviewbravo::readingValue(point->onData()).toBool())
        decoder.beamIndex = hviewbravo::readingValue(point->beamIndex()).toInt();
    fillCursorPart(decoder, *viewParams(), *fileNode()->configRoot()->scans()->typedChild(scanKey()),
                   m_ptrSourceTrigger);
    // The profile step reads the flag under the view lock, which the update
    // holds.
    m_profile.setDepthScale(decoder.fillSpanWithLevel ? profileFullScale : 0.0);
    readDisplayOptions();
}

void HViewBravo::renderPass0(RenderState *state)
{
    const bool image = m_showBScan;
    state->renderList.append([image](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (!shape.canvas)
            return;
        shape.canvas->clear();
        if (!image || input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        const void *output = nullptr;
        int count = int(input.frame.count());
        colourSamplesToImageStep(mapping, &shape, input.frame.samples(), count, &output, &count);
    });
}

void HViewBravo::renderPass1(RenderState *state)
{
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        const int beams = int(mapping.beamCount);
        const int samples = int(shape.lineCount);
        trendRecordsStep(mapping, &shape, m_profile.profileOf(input.frame, beams, samples, renderGeneration()),
                         m_curves);
    });
}

void HViewBravo::applyOptionDefaults()
{
    try {
        ParamLocker locker;
        auto *culling = static_cast<Leaf *>(viewParams()->options()->child(QLatin1String(keys::iftCulling)));
        if (!culling->isLockedByOtherTransaction() && !culling->variantValue().toBool()) {
            culling->setVariant(true);
            culling->markChanged();
        }
    } catch (const std::exception &error) {
        logError(tr("Beam cross-section %1 of file %2 kept its interface culling: %3")
                     .arg(viewKey(), fileKey(), hviewbravo::errorText(error)));
    }
}

void HViewBravo::postConstructHook()
{
    applyOptionDefaults();
    readFileMode();
    try {
        ParamLocker locker;
        subscribeScanAxisParameters();
        hmi::param::Param *flag = changeFlag(beamGeometryFlag);
        flag->connectAffected(this, SLOT(beamGeometryChanged()));
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        if (hmi::param::Param *table = scan->findChild(QLatin1String(hviewbravo::beamGeometryKey)))
            flag->watch(table);
    } catch (const std::exception &error) {
        logError(tr("Beam cross-section %1 of file %2 follows none of its parameters: %3")
                     .arg(viewKey(), fileKey(), hviewbravo::errorText(error)));
    }
}

void HViewBravo::beamGeometryChanged()
{
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(changeFlag(beamGeometryFlag))->setValue(false);
    }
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
    HViewLock lock(this);
    DataMapping &mapping = dataMapping();
    ViewGeometry &shape = geometry();
    PixelScale &scale = renderSettings().pixelScale;
    // A column (row) a beam, a sample a row (column) of the picture.
    scale.lineOrigin = 0;
    scale.lineExtent = qint32(std::min<quint32>(mapping.beamCount, quint32(std::numeric_limits<qint32>::max())));
    scale.sampleOrigin = 0;
    scale.sampleExtent = qint32(std::min<quint32>(mapping.sampleCount, quint32(std::numeric_limits<qint32>::max())));
    shape.lineCount = scale.sampleExtent;
    shape.startIndex = 0;
    shape.endIndex = scale.sampleExtent;
    DataMapping::setScales(shape);
    clearPixelIndexBuffer();
    switch (layoutMode()) {
    case 0:
    case 1:
        ImageBuffer::buildPixelTableSkips(mapping, &shape);
        break;
    case 2:
    case 3:
        ImageBuffer::buildRowTableSkips(mapping, &shape);
        break;
    default:
        break;
    }
}

void HViewBravo::updateView()
{
    requestRender();
}
