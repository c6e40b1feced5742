#include "views/types/hviewdelta.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/rendersteptrend.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewbravostage.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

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

namespace hviewdelta {

constexpr int depthAxisKind = 2;
constexpr int focalLawKind = 3;
constexpr int metalPathAxisKind = 4;
constexpr int beamPositionAxisKind = 6;
constexpr int secondXKind = 7;
constexpr int beamNumberAxisKind = 8;

const char *const beamGeometryKey = "beamGeometryTable";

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

} // namespace hviewdelta

HViewDelta::HViewDelta(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyFoxtrot(typeId, fileKey, scanKey, true, Axis(hviewdelta::beamPositionAxisKind),
                         Axis(hviewdelta::metalPathAxisKind), dataSourceName, stages())
{
    m_curves.fullScale = HViewBravo::profileFullScale;
    setMappingHook(static_cast<MappingOperation>(&HViewDelta::layoutPicture));
    m_ptrSourceTrigger = new hmi::param::Trigger(nullptr, QStringLiteral("beamProfileSources"));
    m_ptrBScanTrigger = new hmi::param::Trigger(nullptr, QStringLiteral("beamProfileDisplay"));
    m_ptrSourceTrigger->connectAffected(this, SLOT(slotSourcesChanged()));
    m_ptrBScanTrigger->connectAffected(this, SLOT(slotShowBScanChanged()));
    {
        ParamLocker locker;
        DataViewOptions *options = viewParams()->options();
        m_ptrBScanTrigger->watch(options->child(QLatin1String(keys::showBScan)));
        for (const char *key : hviewdelta::lineOptionKeys)
            m_ptrBScanTrigger->watch(options->child(QLatin1String(key)));
        m_ptrBScanTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
        readDisplayOptions();
    }
    slotSourcesChanged();
    setZoomStep(1);
}

HViewDelta::~HViewDelta()
{
    {
        ParamLocker locker;
        delete m_ptrSourceTrigger;
        delete m_ptrBScanTrigger;
    }
    shutdown();
}

const HView::StageList &HViewDelta::stages()
{
    static const HViewStage<HViewBravoStage, decoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, heldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

std::array<qint32, 4> HViewDelta::lineColours() const
{
    return const_cast<HViewDelta *>(this)->geometry().trendColors;
}

CursorMeasurements *HViewDelta::sourcePoint() const
{
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    return layer ? layer->point(0) : nullptr;
}

void HViewDelta::readDisplayOptions()
{
    DataViewOptions *options = viewParams()->options();
    m_showBScan = options->child(QLatin1String(keys::showBScan))->variantValue().toBool();
    std::array<qint32, 4> &colours = geometry().trendColors;
    for (size_t k = 0; k < colours.size(); ++k)
        colours[k] = HViewBravo::lineColour(
            options->child(QLatin1String(hviewdelta::lineOptionKeys[k]))->variantValue().toString());
}

bool HViewDelta::showsBeamPositions() const
{
    HViewDelta *self = const_cast<HViewDelta *>(this);
    return self->dataMapping().sourceKind == 0 && m_beamPositions.size() == int(self->dataMapping().beamCount)
        && !m_beamPositions.isEmpty();
}

void HViewDelta::readBeamPositions()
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
        logError(tr("Beam profile view %1 of file %2 has no beam positions: %3")
                     .arg(viewKey(), fileKey(), hviewdelta::errorText(error)));
    }
}

Axis HViewDelta::axisOfSide1()
{
    const Axis beams(showsBeamPositions() ? hviewdelta::beamPositionAxisKind : hviewdelta::beamNumberAxisKind);
    switch (layoutMode()) {
    case 0:
    case 1:
        return beams;
    case 2:
    case 3:
        return Axis(hviewdelta::depthAxisKind);
    default:
        return HViewFamilyFoxtrot::axisOfSide1();
    }
}

Axis HViewDelta::axisOfSide2()
{
    const Axis beams(showsBeamPositions() ? hviewdelta::beamPositionAxisKind : hviewdelta::beamNumberAxisKind);
    switch (layoutMode()) {
    case 0:
    case 1:
        return Axis(hviewdelta::depthAxisKind);
    case 2:
    case 3:
        return beams;
    default:
        return HViewFamilyFoxtrot::axisOfSide2();
    }
}

void HViewDelta::beamPixelRange(float &start, float &end)
{
    start = 0.0f;
    end = float(samplingRecord().pixelScale.lineExtent);
}

void HViewDelta::sampleRange(float &start, float &end)
{
    dataMapping().blockRangeToValues(&start, &end, geometry());
    if (m_hasReferenceCursor) {
        end -= start;
        start = 0.0f;
    }
}

void HViewDelta::rangeOfSide1(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        beamPixelRange(start, end);
        break;
    case 2:
    case 3:
        sampleRange(start, end);
        break;
    default:
        break;
    }
}

void HViewDelta::rangeOfSide2(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        sampleRange(start, end);
        break;
    case 2:
    case 3:
        beamPixelRange(start, end);
        break;
    default:
        break;
    }
}

void HViewDelta::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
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

QList<DataDimension> HViewDelta::dataDimensions() const
{
    QList<DataDimension> records;
    const QString path = dataSourcePath();
    for (const int kind : {hviewdelta::focalLawKind, hviewdelta::secondXKind}) {
        DataDimension record;
        record.shown = false;
        record.axisKind = kind;
        record.fileKey = fileKey();
        record.dataSourcePath = path;
        records.append(record);
    }
    return records;
}

void HViewDelta::slotSourcesChanged()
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

void HViewDelta::slotShowBScanChanged()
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

void HViewDelta::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupDataMapping();
        refreshScanOptions();
        readBeamPositions();
        layoutPicture();
    } catch (const std::exception &error) {
        logError(tr("Beam profile view %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewdelta::errorText(error)));
    }
}

void HViewDelta::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    selection.keys.clear();
    ParamLocker locker;
    CursorMeasurements *point = sourcePoint();
    if (!point || !selection.store || !selection.store->isOpen())
        return;
    selection.keys =
        HViewBravo::frameKeys(hviewdelta::readingValue(point->indexStep()).toLongLong(), dataMapping().positionCount,
                              hviewdelta::readingValue(point->scanStep()).toLongLong(), HViewBravo::framesPerSection,
                              selection.store->frameCount());
}

void HViewDelta::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    ParamLocker locker;
    CursorMeasurements *point = sourcePoint();
    if (point && hviewdelta::readingValue(point->onData()).toBool())
        decoder.beamIndex = hviewdelta::readingValue(point->beamIndex()).toInt();
    HViewBravo::fillCursorPart(decoder, *viewParams(), *fileNode()->configRoot()->scans()->typedChild(scanKey()),
                               m_ptrSourceTrigger);
    // The profile step reads the flag under the view lock, which the update
    // holds.
    m_profile.setDepthScale(decoder.fillSpanWithLevel ? HViewBravo::profileFullScale : 0.0);
    readDisplayOptions();
}

void HViewDelta::renderPass0(RenderState *state)
{
    const bool image = m_showBScan;
    state->renderList.append([image](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        const void *output = nullptr;
        int count = int(input.frame.count());
        if (!shape.canvas || input.kind != RenderInput::Frame || input.frame.isNull()) {
            clearCanvasStep(mapping, &shape, nullptr, 0, &output, &count);
            return;
        }
        clearCanvasStep(mapping, &shape, input.frame.samples(), count, &output, &count);
        if (image)
            colourSamplesToImageStep(mapping, &shape, input.frame.samples(), count, &output, &count);
    });
}

void HViewDelta::renderPass1(RenderState *state)
{
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        const int beams = int(mapping.beamCount);
        const int samples = int(mapping.sampleCount);
        trendRecordsStep(mapping, &shape, m_profile.profileOf(input.frame, beams, samples, renderGeneration()),
                         m_curves);
    });
}

void HViewDelta::applyOptionDefaults()
{
    try {
        ParamLocker locker;
        auto *culling = static_cast<Leaf *>(viewParams()->options()->child(QLatin1String(keys::iftCulling)));
        if (!culling->isLockedByOtherTransaction() && !culling->variantValue().toBool()) {
            culling->setVariant(true);
            culling->markChanged();
        }
    } catch (const std::exception &error) {
        logError(tr("Beam profile view %1 of file %2 kept its interface culling: %3")
                     .arg(viewKey(), fileKey(), hviewdelta::errorText(error)));
    }
}

void HViewDelta::postConstructHook()
{
    applyOptionDefaults();
    readFileMode();
    try {
        ParamLocker locker;
        subscribeParameters();
        hmi::param::Param *flag = changeFlag(beamGeometryFlag);
        flag->connectAffected(this, SLOT(beamGeometryChanged()));
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        if (hmi::param::Param *table = scan->findChild(QLatin1String(hviewdelta::beamGeometryKey)))
            flag->watch(table);
    } catch (const std::exception &error) {
        logError(tr("Beam profile view %1 of file %2 follows none of its parameters: %3")
                     .arg(viewKey(), fileKey(), hviewdelta::errorText(error)));
    }
}

void HViewDelta::beamGeometryChanged()
{
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(changeFlag(beamGeometryFlag))->setValue(false);
    }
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
    DataMapping &mapping = dataMapping();
    ViewGeometry &shape = geometry();
    PixelScale &scale = samplingRecord().pixelScale;
    // A column (row) a beam, a sample a row (column) of the picture.
    scale.lineOrigin = 0;
    scale.lineExtent = qint32(std::min<quint32>(mapping.beamCount, quint32(std::numeric_limits<qint32>::max())));
    scale.sampleOrigin = 0;
    scale.sampleExtent = qint32(std::min<quint32>(mapping.sampleCount, quint32(std::numeric_limits<qint32>::max())));
    shape.lineCount = scale.sampleExtent;
    shape.startIndex = 0;
    shape.endIndex = scale.sampleExtent;
    DataMapping::setScales(shape);
    resetViewBuffersLocked();
    shape.sampleTable.fill(0, std::max(0, shape.width) * std::max(0, shape.height));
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

void HViewDelta::updateView()
{
    requestRender();
}
