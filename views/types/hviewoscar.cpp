/*
 * Draws the one frame under a point of another view's cursor, as beams against samples. The beam
 * positions, read from the scan whenever the mapping is set up, supply the axis and range of the
 * beam side; the functions of beamsectionpicture do the layout, the image step and the conversion
 * between points and pixels. Each slot lowers its change flag, then rebuilds the mapping or copies
 * the master view's culling setting, and asks for an update. Where both locks are held together,
 * the view lock is taken first.
 */
#include "views/types/hviewoscar.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/types/beamsectionpicture.h"
#include "views/types/hitrecords.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/values/boolleaf.h"

#include "support/logging.h"

#include <exception>
#include <stdexcept>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace hviewoscardetail {

const char *const beamGeometryKey = "beamGeometryTable";

QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

Leaf *cullingOf(DataViewParams &params)
{
    // child() throws the parameter tree's exception for a missing member.
    return static_cast<Leaf *>(params.options()->child(QLatin1String(keys::iftCulling)));
}

} // namespace hviewoscardetail

HViewOscar::HViewOscar(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyBravo(typeId, fileKey, scanKey, false, true, Axis(SecondYAxisKind), Axis(MetalPathAxisKind),
                       dataSourceName, stages())
{
    PixelScale &scale = renderSettings().pixelScale;
    scale.pixelsPerLine = initialPixelsPerLine;
    scale.pixelsPerSample = initialPixelsPerSample;
    setMappingHook(static_cast<MappingOperation>(&HViewOscar::layOutPicture));
    setResetOperation(static_cast<ResetOperation>(&HViewOscar::clearAndRedraw));
}

HViewOscar::~HViewOscar()
{
    shutdown();
}

const HView::StageList &HViewOscar::stages()
{
    static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    // The constructor calls this for its base initialiser, before the object is built, hence a
    // static function; the descriptors are function statics because the list holds their
    // addresses.
    static const StageList list{&decoder, &held};
    return list;
}

Axis HViewOscar::axisOfSide1()
{
    // The sides swap between the two mode pairs. axisOfSide2, rangeOfSide1 and rangeOfSide2 use
    // the same split, and changing one alone would give a side the axis of one quantity and the
    // range of the other.
    switch (layoutMode()) {
    case 0:
    case 1:
        return Axis(m_beams.axisKind(dataMapping()));
    case 2:
    case 3:
        return Axis(ZAxisKind);
    default:
        return HViewFamilyBravo::axisOfSide1();
    }
}

Axis HViewOscar::axisOfSide2()
{
    switch (layoutMode()) {
    case 0:
    case 1:
        return Axis(ZAxisKind);
    case 2:
    case 3:
        return Axis(m_beams.axisKind(dataMapping()));
    default:
        return HViewFamilyBravo::axisOfSide2();
    }
}

void HViewOscar::rangeOfSide1(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        m_beams.range(dataMapping(), start, end);
        break;
    case 2:
    case 3:
        dataMapping().fullRange(&start, &end);
        break;
    // Other modes leave start and end as the caller passed them, although the axis methods ask the
    // base there.
    default:
        break;
    }
}

void HViewOscar::rangeOfSide2(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        dataMapping().fullRange(&start, &end);
        break;
    case 2:
    case 3:
        m_beams.range(dataMapping(), start, end);
        break;
    default:
        break;
    }
}

void HViewOscar::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    beamsectionpicture::pixelOfPoint(*this, point, x, y);
}

bool HViewOscar::placePointAtPixel(CursorMeasurements &point, int x, int y)
{
    return beamsectionpicture::placePointAtPixel(*this, point, x, y);
}

QList<DataDimension> HViewOscar::dataDimensions() const
{
    return hitRecords(*this, {FocalLawAxisKind, SecondXAxisKind});
}

DataViewParams *HViewOscar::masterOwner() const
{
    // A dynamic cast of null gives null, so a missing node and one of another type both end in the
    // throw.
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    if (!layer)
        throw std::runtime_error(tr("the master cursor is no cursor layer").toStdString());
    auto *owner = dynamic_cast<DataViewParams *>(layer->source()->target());
    if (!owner)
        throw std::runtime_error(tr("the master cursor's view is not found").toStdString());
    return owner;
}

void HViewOscar::refreshDisplaySettings()
{
    HViewFamilyBravo::refreshDisplaySettings();
    try {
        ParamLocker locker;
        const bool culling = hviewoscardetail::cullingOf(*masterOwner())->variantValue().toBool();
        Leaf *own = hviewoscardetail::cullingOf(*viewParams());
        // Written only on a real difference, so an equal value is not marked as changed. A leaf
        // held by another transaction keeps its value until a later refresh.
        if (own->variantValue().toBool() != culling && !own->isLockedByOtherTransaction()) {
            own->setVariant(culling);
            own->markChanged();
        }
    } catch (const std::exception &error) {
        logError(tr("Beam cross-section %1 of file %2 did not take its master's interface culling: %3")
                     .arg(viewKey(), fileKey(), hviewoscardetail::whatOf(error)));
    }
}

void HViewOscar::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupDataMapping();
        refreshScanOptions();
        {
            // The block releases this lock before the layout runs; the view lock stays held over
            // both.
            ParamLocker locker;
            m_beams.read(*fileNode()->configRoot()->scans()->typedChild(scanKey()));
        }
        beamsectionpicture::layOut(*this);
    } catch (const std::exception &error) {
        // Positions of an earlier mapping need not fit one that failed halfway, so they are
        // dropped and the beam side goes by beam number.
        m_beams.clear();
        logError(tr("Beam cross-section %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewoscardetail::whatOf(error)));
    }
}

void HViewOscar::beamGeometryChanged()
{
    {
        // The block releases the parameter lock before rebuildDataMapping takes the view lock.
        // Holding it across the call would reverse the order used there and could deadlock with a
        // thread that takes the two in that order.
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(changeFlag(beamGeometryFlag))->setValue(false);
    }
    rebuildDataMapping();
    update();
}

void HViewOscar::sourceCullingChanged()
{
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(changeFlag(sourceCullingFlag))->setValue(false);
    }
    refreshDisplaySettings();
    update();
}

void HViewOscar::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    // Held over both calls, so that the point cannot change between finding it and turning it into
    // frame keys.
    ParamLocker locker;
    selection.keys = beamsectionpicture::frameKeys(beamsectionpicture::masterPoint(*this), dataMapping(), selection);
}

void HViewOscar::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    {
        ParamLocker locker;
        // Comes after the layout, whose beam stands when the point lies off the data.
        beamsectionpicture::takeMasterBeam(beamsectionpicture::masterPoint(*this), decoder);
    }
    // The layout of the frame read may differ from the last: its axes go
    // to the cursors again.
    setZoomStep(zoomStep());
}

void HViewOscar::renderPass2(RenderState *state)
{
    beamsectionpicture::appendImageStep(state, true);
}

void HViewOscar::postConstructHook()
{
    ParamLocker locker;
    subscribeFixedZoomParameters();
    hmi::param::Param *geometryFlag = changeFlag(beamGeometryFlag);
    geometryFlag->connectAffected(this, SLOT(beamGeometryChanged()));
    hmi::param::Param *cullingFlag = changeFlag(sourceCullingFlag);
    cullingFlag->connectAffected(this, SLOT(sourceCullingChanged()));
    try {
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        // The geometry table is optional: without one, findChild gives null and no watch is set.
        // It is handled before the culling, so it stays followed when masterOwner throws below.
        if (hmi::param::Param *table = scan->findChild(QLatin1String(hviewoscardetail::beamGeometryKey)))
            geometryFlag->watch(table);
        cullingFlag->watch(hviewoscardetail::cullingOf(*masterOwner()));
    } catch (const std::exception &error) {
        logError(tr("Beam cross-section %1 of file %2 follows its master's view only in part: %3")
                     .arg(viewKey(), fileKey(), hviewoscardetail::whatOf(error)));
    }
}

void HViewOscar::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewOscar::layOutPicture()
{
    beamsectionpicture::layOut(*this);
}

void HViewOscar::resizeContentHook()
{
    // A resize changes the pixels, not the scan, so the mapping and the beam positions stay and
    // only the layout is done again.
    layOutPicture();
}

void HViewOscar::updateView()
{
    requestRender();
}
