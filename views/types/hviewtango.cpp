#include "views/types/hviewtango.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewgeometry.h"
#include "views/types/hviewtangoexport.h"
#include "views/types/hviewtangostage.h"
#include "views/types/hviewtangotable.h"
#include "views/types/viewdataexport.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolleaf.h"

#include "support/logging.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <exception>

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace hviewtango {

constexpr int beamPositionAxisKind = 6;
constexpr int scanAxisKind = 0;

// The scan's computed beam geometry, which places the beams along the probe.
const char *const beamGeometryKey = "beamGeometryTable";

QString errorText(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewtango

HViewTango::HViewTango(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyDelta(typeId, fileKey, scanKey, false, false, Axis(hviewtango::beamPositionAxisKind),
                       Axis(hviewtango::scanAxisKind), dataSourceName, stages())
{
    setZoomModeCapable(false);
    setMappingHook(static_cast<MappingOperation>(&HViewTango::layoutTable));
}

HViewTango::~HViewTango()
{
    shutdown();
}

const HView::StageList &HViewTango::stages()
{
    static const HViewStage<HViewTangoStage, decoderStageKind> decoder;
    static const HViewStage<HViewTangoTable, tableStageKind> table;
    static const StageList list{&decoder, &table};
    return list;
}

int HViewTango::indexPixels()
{
    return isHorizontalLayout() ? geometry().height : geometry().width;
}

void HViewTango::rangeOfSide1(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        dataMapping().valueRange(&start, &end);
        break;
    case 2:
    case 3:
        m_layout.indexRange(start, end);
        break;
    default:
        break;
    }
}

void HViewTango::rangeOfSide2(float &start, float &end)
{
    switch (layoutMode()) {
    case 0:
    case 1:
        m_layout.indexRange(start, end);
        break;
    case 2:
    case 3:
        dataMapping().valueRange(&start, &end);
        break;
    default:
        break;
    }
}

void HViewTango::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    x = -1;
    y = -1;
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    if (quint32(layoutMode()) > 3)
        return;
    try {
        dataMapping().scanGeometryValueToPixel(place, geometry(), &x, &y);
    } catch (const std::exception &error) {
        x = -1;
        y = -1;
        logError(tr("Beam top view %1 of file %2 places no point: %3")
                     .arg(viewKey(), fileKey(), hviewtango::errorText(error)));
        return;
    }
    mirrorPixel(x, y);
}

void HViewTango::readLayout()
{
    ParamLocker locker;
    FileNode *file = fileNode();
    m_layout = HViewTangoLayout::of(*file, *file->configRoot()->scans()->typedChild(scanKey()));
}

void HViewTango::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    selection.keys = HViewTangoLayout::allFrames(selection.store);
}

void HViewTango::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    try {
        readLayout();
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 lays its table out without its scan's beams: %3")
                     .arg(viewKey(), fileKey(), hviewtango::errorText(error)));
    }
    m_layout.fillDecoder(decoder, indexPixels());
    decoder.fillSpanWithLevel = geometry().absoluteScale;
}

void HViewTango::fillReaderRequestB(GridSettings &request)
{
    m_layout.fillImageSettings(request, indexPixels());
}

void HViewTango::renderPass1(RenderState *state)
{
    state->renderList.append(HViewTangoLayout::imageStep(geometry().absoluteScale));
}

void HViewTango::layoutTable()
{
    HViewLock lock(this);
    try {
        readLayout();
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 lays its table out without its scan's beams: %3")
                     .arg(viewKey(), fileKey(), hviewtango::errorText(error)));
    }
    m_layout.layoutPicture(dataMapping(), geometry(), renderSettings().pixelScale,
                           int(m_layout.tableRows(indexPixels())));
}

void HViewTango::rebuildDataMapping()
{
    HViewLock lock(this);
    try {
        setupDataMapping();
        refreshScanOptions();
        layoutTable();
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 did not set its mapping up: %3")
                     .arg(viewKey(), fileKey(), hviewtango::errorText(error)));
    }
}

void HViewTango::applyOptionDefaults()
{
    try {
        ParamLocker locker;
        Leaf *culling = optionLeaf(keys::iftCulling);
        if (!culling->isLockedByOtherTransaction() && !culling->variantValue().toBool()) {
            culling->setVariant(true);
            culling->markChanged();
        }
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 kept its interface culling: %3")
                     .arg(viewKey(), fileKey(), hviewtango::errorText(error)));
    }
}

void HViewTango::postConstructHook()
{
    applyOptionDefaults();
    readFileMode();
    try {
        ParamLocker locker;
        subscribeScanAxisParameters();
        hmi::param::Param *flag = changeFlag(beamGeometryFlag);
        flag->connectAffected(this, SLOT(beamGeometryChanged()));
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        if (hmi::param::Param *table = scan->findChild(QLatin1String(hviewtango::beamGeometryKey)))
            flag->watch(table);
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 follows none of its parameters: %3")
                     .arg(viewKey(), fileKey(), hviewtango::errorText(error)));
    }
}

void HViewTango::beamGeometryChanged()
{
    {
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(changeFlag(beamGeometryFlag))->setValue(false);
    }
    rebuildDataMapping();
    update();
}

void HViewTango::postConstructSlot1()
{
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewTango::resizeContentHook()
{
    layoutTable();
}

void HViewTango::updateView()
{
    requestRender();
}

QProgressDialog *HViewTango::progressDialog() const
{
    return m_ptrExport ? m_ptrExport->dialog() : nullptr;
}

bool HViewTango::exportToCsv(const QString &path)
{
    if (m_ptrExport && m_ptrExport->isRunning()) {
        logError(tr("Beam top view %1 of file %2 does not export to %3: its export to %4 still runs")
                     .arg(viewKey(), fileKey(), path, m_ptrExport->path()));
        return false;
    }
    FrameSelection source;
    FrameDecoder decode;
    GridSettings image;
    try {
        HViewLock lock(this);
        ParamLocker locker;
        fillFrameSelection(source);
        fillScanLayout(decode);
        readLayout();
        m_layout.fillExportDecoder(decode);
        decode.fillSpanWithLevel = geometry().absoluteScale;
        m_layout.fillExportImageSettings(image);
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 does not export to %3: %4")
                     .arg(viewKey(), fileKey(), path, hviewtango::errorText(error)));
        return false;
    }
    if (source.keys.isEmpty()) {
        logError(tr("Beam top view %1 does not export to %2: file %3 holds no frames").arg(viewKey(), path, fileKey()));
        return false;
    }
    // The export before, if any, goes with its chain.
    m_ptrExport.reset(new HViewTangoExport(path, image.capacity, stages()));
    m_exportDepth = decode.fillSpanWithLevel;
    m_exportWritten = false;
    m_ptrExport->connectTo(this, SLOT(slotExportFinished(QList<SampleBlock>)), SLOT(slotExportProgress(int)));
    m_ptrExport->apply(source, decode, image);
    try {
        m_ptrExport->run();
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 does not export to %3: reading its frames failed: %4")
                     .arg(viewKey(), fileKey(), path, hviewtango::errorText(error)));
    }
    // Done: the chain and its dialog go.
    m_ptrExport.reset();
    emit exportDone(m_exportWritten);
    return m_exportWritten;
}

void HViewTango::slotExportFinished(const QList<SampleBlock> &table)
{
    if (!m_ptrExport || !m_ptrExport->isRunning())
        return;
    const QString path = m_ptrExport->path();
    if (table.isEmpty()) {
        logError(tr("Beam top view %1 of file %2 does not export to %3: its table would exceed %4 values")
                     .arg(viewKey(), fileKey(), path)
                     .arg(HViewTangoTable::maxValues));
        return;
    }
    ViewDataExport request;
    request.role = m_exportDepth ? ViewDataExport::FrameTable : ViewDataExport::ImageData;
    request.parent = widget();
    request.data.kind = RenderInput::FrameList;
    request.data.frames = table;
    request.data.frameCount = table.size();
    // A line of the table a row: every beam of every line at its scan
    // position.
    request.lineCount = 1;
    request.valuesPerLine = int(table.first().count());
    request.scanKey = scanKey();
    if (m_exportDepth) {
        ParamLocker locker;
        request.referenceUnset = isReferenceLeafUnset(*viewParams()->referenceCursor());
    }
    m_exportWritten = request.exportTo(path);
}

void HViewTango::slotExportProgress(int value)
{
    QProgressDialog *dialog = progressDialog();
    if (!dialog)
        return;
    dialog->setValue(value);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, exportEventsMs);
}
