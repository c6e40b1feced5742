#include "views/types/hviewtangoexport.h"

#include "views/framework/hviewstagedescriptor.h"

#include "document/stages/chunkedstagereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/gridsettings.h"
#include "document/stages/samplestage.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

// The bracket of a run: also an exception of the reader ends it.
class RunningMark
{
public:
    explicit RunningMark(bool &running)
        : m_running(running)
    {
        m_running = true;
    }
    ~RunningMark() { m_running = false; }
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

private:
    bool &m_running;
};

} // namespace

HViewTangoExport::HViewTangoExport(const QString &path, int frames, const HView::StageList &stages)
    : m_path(path)
    , m_decoderStage(stages.first())
    , m_ptrDialog(new QProgressDialog(
          QCoreApplication::translate("HViewTango", "Reading every frame for the table of %1").arg(path), QString(), 0,
          frames, nullptr, Qt::WindowFlags()))
    , m_ptrChain(new FrameReaderSet)
    , m_ptrReader(new ChunkedStageReader)
{
    m_ptrDialog->setObjectName(QStringLiteral("beamTopViewExportProgress"));
    m_ptrDialog->setWindowTitle(QCoreApplication::translate("HViewTango", "Export to CSV"));
    // The dialog is shown by the export itself and stays at its end.
    m_ptrDialog->setMinimumDuration(0);
    m_ptrDialog->setAutoReset(false);
    m_ptrDialog->setAutoClose(false);
    m_ptrChain->append(stages.last()->create(nullptr));
}

HViewTangoExport::~HViewTangoExport() = default;

void HViewTangoExport::connectTo(QObject *receiver, const char *finishedSlot, const char *progressSlot)
{
    m_ptrChain->setReceiver(receiver, finishedSlot);
    m_ptrChain->chainReaders();
    QObject::connect(m_ptrChain->last(), SIGNAL(signalProgress(int)), receiver, progressSlot, Qt::DirectConnection);
}

void HViewTangoExport::apply(const FrameSelection &source, const FrameDecoder &decode, const GridSettings &image)
{
    m_source = source;
    m_decode = decode;
    m_ptrChain->last()->setSettings(image);
}

void HViewTangoExport::run()
{
    RunningMark mark(m_running);
    m_sinceEvents.invalidate();
    m_ptrDialog->show();
    m_ptrDialog->setValue(0);
    SampleStage *table = m_ptrChain->last();
    table->start();
    m_ptrReader->read(m_source, *m_decoderStage, m_decode,
                      [table](const SampleBlock &band) { table->slotBlock(band); });
}

bool HViewTangoExport::eventsDue(int intervalMs)
{
    if (m_sinceEvents.isValid() && !m_sinceEvents.hasExpired(intervalMs))
        return false;
    m_sinceEvents.start();
    return true;
}
