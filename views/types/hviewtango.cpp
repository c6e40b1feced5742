/*
 * Lays out the table of a beam top view and exports it to CSV. Construction and moved beam
 * geometry set the mapping up and lay the table out; a resize only lays it out. An export takes
 * its settings under the locks, then runs without them: ViewDataExport asks for lines through
 * frameSource, which starts HViewTangoExport::run, and each finished line goes back to the
 * receiver. The view's one m_ptrExport exists for that time and marks the view as busy.
 */
#include "views/types/hviewtango.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewgeometry.h"
#include "views/types/beamgeometrywatch.h"
#include "views/types/changeflaglowering.h"
#include "views/types/hviewtangoexport.h"
#include "views/types/hviewtangostage.h"
#include "views/types/hviewtangotable.h"
#include "views/types/interfaceculling.h"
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

#include "support/logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressDialog>

#include <exception>

using hmi::param::ParamLocker;

namespace hviewtango {

QString errorText(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

// Deletes the running export when the export ends.
class ExportEnd
{
public:
    // Holds a reference to the view's own pointer, not to the exporter, so that progressDialog()
    // turns null at the moment the exporter is deleted.
    explicit ExportEnd(std::unique_ptr<HViewTangoExport> &running)
        : m_running(running)
    {
    }
    ~ExportEnd() { m_running.reset(); }
    ExportEnd(const ExportEnd &) = delete;
    ExportEnd &operator=(const ExportEnd &) = delete;

private:
    std::unique_ptr<HViewTangoExport> &m_running;
};

} // namespace hviewtango

HViewTango::HViewTango(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewBeamTop(typeId, fileKey, scanKey, &DataMapping::scanGeometryValueToPixel, dataSourceName, stages())
{
    setMappingHook(static_cast<MappingOperation>(&HViewTango::layOutTable));
}

HViewTango::~HViewTango()
{
    // Called in this destructor because virtual calls still reach this class's overrides here and
    // m_ptrExport still exists; neither holds once the base destructor runs.
    shutdown();
}

// The order is fixed: HViewTangoExport takes the first entry as the decoder and the last as the
// image stage. The descriptors are static because the list and the exporter keep plain pointers to
// them.
const HView::StageList &HViewTango::stages()
{
    static const HViewStage<HViewTangoStage, DecoderStageKind, true> decoder;
    static const HViewStage<HViewTangoTable, HeldStageKind> table;
    static const StageList list{&decoder, &table};
    return list;
}

// For the view's own picture only; exportToCsv fills its decoder through the layout's
// fillExportDecoder instead, with one row a beam.
void HViewTango::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    refreshLayout();
    fillTableDecoder(decoder);
}

void HViewTango::rebuildDataMapping()
{
    // The steps build on one another: the first that throws ends the rebuild, so a failed mapping
    // setup leaves the table as it was laid out before.
    HViewLock lock(this);
    try {
        setupDataMapping();
        refreshScanOptions();
        layOutTable();
    } catch (const std::exception &error) {
        logFailure(tr("did not set its mapping up"), error);
    }
}

void HViewTango::applyOptionDefaults()
{
    try {
        ParamLocker locker;
        switchOnInterfaceCulling(*viewParams()->options());
    } catch (const std::exception &error) {
        logFailure(tr("kept its interface culling"), error);
    }
}

void HViewTango::postConstructHook()
{
    // Catches its own errors and has released its parameter lock on return, so a failure there
    // does not keep the view from subscribing below.
    applyOptionDefaults();
    try {
        ParamLocker locker;
        subscribeScanAxisParameters();
        watchBeamGeometry(*this, beamGeometryFlag);
    } catch (const std::exception &error) {
        logFailure(tr("follows none of its parameters"), error);
    }
}

void HViewTango::beamGeometryChanged()
{
    // Lowered before the rebuild, so that a change arriving meanwhile can raise the flag again
    // instead of being wiped out afterwards.
    lowerChangeFlag(*this, beamGeometryFlag);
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
    layOutTable();
}

QProgressDialog *HViewTango::progressDialog() const
{
    return m_ptrExport ? m_ptrExport->dialog() : nullptr;
}

bool HViewTango::exportToCsv(const QString &path)
{
    // From the making of its exporter to its end.
    if (m_ptrExport) {
        // Reachable although all this runs on one thread: slotExportProgress runs the event loop
        // inside an export, and a timer or queued call may ask for another. Replacing m_ptrExport
        // then would delete the exporter in the middle of its run.
        logError(tr("Beam top view %1 of file %2 does not export to %3: its export to %4 still runs")
                     .arg(viewKey(), fileKey(), path, m_ptrExport->path()));
        return false;
    }
    FrameSelection source;
    FrameDecoder decode;
    GridSettings image;
    try {
        // Both locks end with this block. The export works on the three filled copies, so
        // parameters changed while it runs do not mix into the table.
        HViewLock lock(this);
        ParamLocker locker;
        fillFrameSelection(source);
        fillScanLayout(decode);
        readLayout();
        layout().fillExportDecoder(decode);
        // Makes the decoder stage write sample indices in place of amplitudes; fillExportDecoder
        // leaves this flag alone.
        decode.fillSpanWithLevel = geometry().absoluteScale;
        layout().fillExportImageSettings(image);
    } catch (const std::exception &error) {
        logError(tr("Beam top view %1 of file %2 does not export to %3: %4")
                     .arg(viewKey(), fileKey(), path, hviewtango::errorText(error)));
        return false;
    }
    if (source.keys.isEmpty()) {
        logError(tr("Beam top view %1 does not export to %2: file %3 holds no frames").arg(viewKey(), path, fileKey()));
        return false;
    }
    qint64 lines = 0;
    quint32 values = 0;
    if (!HViewTangoTable::tableSize(image, lines, values)) {
        logError(tr("Beam top view %1 of file %2 does not export to %3: its table would exceed %4 values")
                     .arg(viewKey(), fileKey(), path)
                     .arg(HViewTangoTable::maxValues));
        return false;
    }
    ViewDataExport request;
    request.role = csvExportRole();
    request.parent = widget();
    request.data.kind = RenderInput::FrameList;
    request.data.frameCount = int(lines);
    // A line of the table a row: every beam of every line at its scan
    // position.
    request.lineCount = 1;
    request.valuesPerLine = int(values);
    request.scanKey = scanKey();
    if (request.role == ViewDataExport::FrameTable) {
        // Locked again, as the lock for the settings was released above.
        ParamLocker locker;
        request.referenceUnset = isReferenceLeafUnset(*viewParams()->referenceCursor());
    }
    bool written = false;
    {
        // The export's chain and dialog, for the time of the export, however it
        // ends.
        m_ptrExport.reset(new HViewTangoExport(path, image.capacity, stages()));
        const hviewtango::ExportEnd end(m_ptrExport);
        m_ptrExport->connectTo(this, SLOT(slotExportProgress(int)));
        m_ptrExport->apply(source, decode, image);
        // The exporter writes each line as the reading makes it whole.
        bool started = false;
        // Notes that the exporter began to ask for lines. It refers to a variable of this block,
        // so the source must not be called once the block has ended.
        request.frameSource = [this, &started](const ViewDataExport::FrameReceiver &receiver) {
            started = true;
            m_ptrExport->run(receiver);
        };
        try {
            written = request.exportTo(path);
            // A successful write does not prove the table whole: with 9 of 10 lines handed on, the
            // export counts as failed and its file is removed.
            if (written && m_ptrExport->linesHandedOn() < lines) {
                logError(tr("Beam top view %1 of file %2 does not export to %3: its frames gave %4 of the %5 lines of "
                            "its table")
                             .arg(viewKey(), fileKey(), path)
                             .arg(m_ptrExport->linesHandedOn())
                             .arg(lines));
                written = false;
            }
        } catch (const std::exception &error) {
            // The assignment to written was never reached, so it is still false and the removal
            // below applies.
            logError(
                tr("Beam top view %1 of file %2 does not export to %3: its table was not read and written whole: %4")
                    .arg(viewKey(), fileKey(), path, hviewtango::errorText(error)));
        }
        // The exporter's file of a table cut short goes.
        if (started && !written)
            QFile::remove(path);
    }
    // Emitted once the exporter and its dialog are gone, so a connected slot may start the next
    // export. The refusals further up return without this signal.
    emit exportDone(written);
    return written;
}

void HViewTango::slotExportProgress(int value)
{
    QProgressDialog *dialog = progressDialog();
    if (!dialog)
        return;
    // The last value passes without asking eventsDue, so the bar reaches its maximum however soon
    // it follows the one before.
    if (value < dialog->maximum() && !m_ptrExport->eventsDue(exportEventsIntervalMs))
        return;
    dialog->setValue(value);
    // Clicks and keys wait, but timers, repaints and queued calls are handled in here, in the
    // middle of the run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, exportEventsMs);
}
