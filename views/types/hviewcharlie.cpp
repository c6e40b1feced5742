#include "views/types/hviewcharlie.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/rendersteptrend.h"
#include "views/framework/viewgeometry.h"
#include "views/types/beamsectionpicture.h"
#include "views/types/hitrecords.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewbravostage.h"
#include "views/types/interfacecullingdefault.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/core/trigger.h"
#include "param/values/boolleaf.h"

#include "support/logging.h"

#include <QMetaObject>

#include <exception>

using hmi::param::ParamLocker;

namespace hviewcharliedetail {

constexpr int depthAxisKind = 2;
constexpr int metalPathAxisKind = 4;
constexpr int focalLawKind = 3;
constexpr int secondXKind = 7;

const char *const beamGeometryKey = "beamGeometryTable";

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewcharliedetail

HViewCharlie::HViewCharlie(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyBravo(typeId, fileKey, scanKey, false, true, Axis(BeamPositions::positionAxisKind),
                       Axis(hviewcharliedetail::metalPathAxisKind), dataSourceName, stages())
{
    m_curves.fullScale = HViewBravo::profileFullScale;
    setMappingHook(static_cast<MappingOperation>(&HViewCharlie::layOutPicture));
    m_follower.reset(new BeamProfileFollower(this, SLOT(slotSourcesChanged()), SLOT(slotShowBScanChanged())));
    {
        ParamLocker locker;
        m_follower->readDisplayOptions(*viewParams(), geometry().trendColors);
    }
    slotSourcesChanged();
    setZoomStep(1);
}

HViewCharlie::~HViewCharlie()
{
    m_follower.reset();
    shutdown();
}

const HView::StageList &HViewCharlie::stages()
{
    static const HViewStage<HViewBravoStage, decoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, heldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

std::array<qint32, 4> HViewCharlie::lineColours() const
{
    return const_cast<HViewCharlie *>(this)->geometry().trendColors;
}

Axis HViewCharlie::axisOfSide1()
{
    switch (layoutMode()) {
    case 0:
    case 1:
        return Axis(m_beams.axisKind(dataMapping()));
    case 2:
    case 3:
        return Axis(hviewcharliedetail::depthAxisKind);
    default:
        return HViewFamilyBravo::axisOfSide1();
    }
}

Axis HViewCharlie::axisOfSide2()
{
    switch (layoutMode()) {
    case 0:
    case 1:
        return Axis(hviewcharliedetail::depthAxisKind);
    case 2:
    case 3:
        return Axis(m_beams.axisKind(dataMapping()));
    default:
        return HViewFamilyBravo::axisOfSide2();
    }
}

void HViewCharlie::sampleRange(float &start, float &end)
{
    dataMapping().fullRange(&start, &end);
    if (m_hasReferenceCursor) {
        end -= start;
        start = 0.0f;
    }
}

void HViewCharlie::rangeOfSide1(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        m_beams.range(dataMapping(), start, end);
        break;
    case 2:
    case 3:
        sampleRange(start, end);
        break;
    default:
        break;
    }
}

void HViewCharlie::rangeOfSide2(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        sampleRange(start, end);
        break;
    case 2:
    case 3:
        m_beams.range(dataMapping(), start, end);
        break;
    default:
        break;
    }
}

void HViewCharlie::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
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

QList<DataDimension> HViewCharlie::dataDimensions() const
{
    return hitRecords(*this, {hviewcharliedetail::focalLawKind, hviewcharliedetail::secondXKind});
}

void HViewCharlie::refreshDisplaySettings()
{
    HViewFamilyBravo::refreshDisplaySettings();
    turnInterfaceCullingOn(*this);
}

void HViewCharlie::slotSourcesChanged()
{
    const bool hadReference = m_hasReferenceCursor;
    {
        ParamLocker locker;
        m_hasReferenceCursor = m_follower->watchSources(*viewParams());
    }
    QMetaObject::invokeMethod(
        this, [this] { update(); }, Qt::QueuedConnection);
    if (m_hasReferenceCursor != hadReference)
        rebuildDataMapping();
}

void HViewCharlie::slotShowBScanChanged()
{
    {
        HViewLock lock(this);
        ParamLocker locker;
        m_follower->readDisplayOptions(*viewParams(), geometry().trendColors);
        renderPasses();
    }
    // The held frame is drawn again; only a frame of another place is read.
    paintContent();
}

void HViewCharlie::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupDataMapping();
        refreshScanOptions();
        {
            ParamLocker locker;
            m_beams.read(*fileNode()->configRoot()->scans()->typedChild(scanKey()));
        }
        layOutPicture();
    } catch (const std::exception &error) {
        m_beams.clear();
        logError(tr("Beam profile view %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewcharliedetail::whatOf(error)));
    }
}

void HViewCharlie::beamGeometryChanged()
{
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(changeFlag(beamGeometryFlag))->setValue(false);
    }
    rebuildDataMapping();
    update();
}

void HViewCharlie::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    ParamLocker locker;
    selection.keys = beamsectionpicture::frameKeys(beamsectionpicture::masterPoint(*this), dataMapping(), selection);
}

void HViewCharlie::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    ParamLocker locker;
    beamsectionpicture::takeMasterBeam(beamsectionpicture::masterPoint(*this), decoder);
    HViewBravo::fillCursorPart(decoder, *viewParams(), *fileNode()->configRoot()->scans()->typedChild(scanKey()),
                               m_follower->sourceTrigger());
    // The profile step reads the flag under the view lock, which the update
    // holds.
    m_profile.setDepthScale(decoder.fillSpanWithLevel ? HViewBravo::profileFullScale : 0.0);
    m_follower->readDisplayOptions(*viewParams(), geometry().trendColors);
}

void HViewCharlie::renderPass2(RenderState *state)
{
    beamsectionpicture::appendImageStep(state, m_follower->showsBScan());
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        const int beams = int(mapping.beamCount);
        const int samples = int(mapping.sampleCount);
        trendRecordsStep(mapping, &shape, m_profile.profileOf(input.frame, beams, samples, renderGeneration()),
                         m_curves);
    });
}

void HViewCharlie::postConstructHook()
{
    readFileMode();
    try {
        ParamLocker locker;
        subscribeFixedZoomParameters();
        hmi::param::Param *flag = changeFlag(beamGeometryFlag);
        flag->connectAffected(this, SLOT(beamGeometryChanged()));
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        if (hmi::param::Param *table = scan->findChild(QLatin1String(hviewcharliedetail::beamGeometryKey)))
            flag->watch(table);
    } catch (const std::exception &error) {
        logError(tr("Beam profile view %1 of file %2 follows none of its parameters: %3")
                     .arg(viewKey(), fileKey(), hviewcharliedetail::whatOf(error)));
    }
}

void HViewCharlie::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewCharlie::resizeContentHook()
{
    layOutPicture();
}

void HViewCharlie::layOutPicture()
{
    beamsectionpicture::layOut(*this);
}

void HViewCharlie::updateView()
{
    requestRender();
}
