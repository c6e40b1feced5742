/*
 * Runs one export: worker threads read and decode the frames, and the image stage gathers the
 * bands into lines. The calls must come in the order connectTo, apply, run. Each band may cause a
 * progress signal and a finished line, both handled before the stage goes on.
 */
#include "views/types/hviewtangoexport.h"

#include "views/framework/hviewstagedescriptor.h"
#include "views/types/hviewtangotable.h"

#include "document/stages/chunkedstagereader.h"
#include "document/stages/gridsettings.h"
#include "document/stages/samplestage.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// The receiver for the time of a run: also an exception of the reader ends
// it.
class ReceiverMark
{
public:
    ReceiverMark(HViewTangoExport::LineReceiver &current, const HViewTangoExport::LineReceiver &receiver)
        : m_current(current)
    {
        // The exporter keeps a copy for the run; the destructor empties it, so a line completed
        // outside a run is counted but goes nowhere.
        m_current = receiver;
    }
    ~ReceiverMark() { m_current = nullptr; }
    ReceiverMark(const ReceiverMark &) = delete;
    ReceiverMark &operator=(const ReceiverMark &) = delete;

private:
    HViewTangoExport::LineReceiver &m_current;
};

} // namespace

HViewTangoExport::HViewTangoExport(const QString &path, int frames, const HView::StageList &stages)
    : m_path(path)
    , m_decoderStage(stages.first())
    , m_ptrDialog(new QProgressDialog(
          QCoreApplication::translate("HViewTango", "Reading every frame for the table of %1").arg(path), QString(), 0,
          frames, nullptr, Qt::WindowFlags()))
    , m_ptrTable(stages.last()->create(nullptr))
    , m_ptrReader(new ChunkedStageReader)
{
    m_ptrDialog->setObjectName(QStringLiteral("beamTopViewExportProgress"));
    m_ptrDialog->setWindowTitle(QCoreApplication::translate("HViewTango", "Export to CSV"));
    // The dialog is shown by the export itself and stays at its end.
    m_ptrDialog->setMinimumDuration(0);
    // By default the dialog would reset and hide itself on reaching its maximum.
    m_ptrDialog->setAutoReset(false);
    m_ptrDialog->setAutoClose(false);
}

HViewTangoExport::~HViewTangoExport() = default;

void HViewTangoExport::connectTo(QObject *receiver, const char *progressSlot)
{
    // Direct, so the bar moves while the frames are gathered; queued calls would wait for the
    // event loop.
    QObject::connect(m_ptrTable.get(), SIGNAL(signalProgress(int)), receiver, progressSlot, Qt::DirectConnection);
    // An image stage of another type still reports progress, but hands no lines on and leaves the
    // count at 0.
    if (auto *table = qobject_cast<HViewTangoTable *>(m_ptrTable.get()))
        QObject::connect(table, &HViewTangoTable::signalLineComplete, [this](const SampleBlock &line) {
            ++m_linesHandedOn;
            if (m_lineReceiver)
                m_lineReceiver(line);
        });
}

void HViewTangoExport::apply(const FrameSelection &source, const FrameDecoder &decode, const GridSettings &image)
{
    // Kept until run, which passes them to the reader; the image stage takes its settings at once.
    m_source = source;
    m_decode = decode;
    m_ptrTable->setSettings(image);
}

void HViewTangoExport::run(const LineReceiver &receiver)
{
    ReceiverMark mark(m_lineReceiver, receiver);
    m_linesHandedOn = 0;
    // An invalid timer makes the first eventsDue of this run true, whatever the last run left.
    m_sinceEvents.invalidate();
    m_ptrDialog->show();
    m_ptrDialog->setValue(0);
    SampleStage *table = m_ptrTable.get();
    table->start();
    m_ptrReader->read(m_source, *m_decoderStage, m_decode,
                      [table](const SampleBlock &band) { table->slotBlock(band); });
}

bool HViewTangoExport::eventsDue(int intervalMs)
{
    // A refusal leaves the timer running. With 20 ms and calls at 0, 8, 16 and 24 ms, those at 0
    // and 24 say true.
    if (m_sinceEvents.isValid() && !m_sinceEvents.hasExpired(intervalMs))
        return false;
    m_sinceEvents.start();
    return true;
}
