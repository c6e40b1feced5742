#include "views/types/hviewtangoexport.h"

#include "views/framework/hviewstagedescriptor.h"

#include "document/stages/framedecoder.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/frameselection.h"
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
    , m_ptrDialog(new QProgressDialog(
          QCoreApplication::translate("HViewTango", "Reading every frame for the table of %1").arg(path), QString(), 0,
          frames, nullptr, Qt::WindowFlags()))
    , m_ptrChain(new FrameReaderSet)
{
    m_ptrDialog->setObjectName(QStringLiteral("beamTopViewExportProgress"));
    m_ptrDialog->setWindowTitle(QCoreApplication::translate("HViewTango", "Export to CSV"));
    // The dialog is shown by the export itself and stays at its end.
    m_ptrDialog->setMinimumDuration(0);
    m_ptrDialog->setAutoReset(false);
    m_ptrDialog->setAutoClose(false);
    m_ptrChain->append(new FrameReader);
    for (const HViewStageDescriptor *stage : stages)
        m_ptrChain->append(stage->create(nullptr));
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
    // The reader, the decoder and the image stage of the view's two.
    m_ptrChain->head()->setSettings(source);
    m_ptrChain->stage(1)->setSettings(decode);
    m_ptrChain->last()->setSettings(image);
}

void HViewTangoExport::run()
{
    RunningMark mark(m_running);
    m_sinceEvents.invalidate();
    m_ptrDialog->show();
    m_ptrDialog->setValue(0);
    m_ptrChain->last()->start();
    m_ptrChain->head()->start();
}

bool HViewTangoExport::eventsDue(int intervalMs)
{
    if (m_sinceEvents.isValid() && !m_sinceEvents.hasExpired(intervalMs))
        return false;
    m_sinceEvents.start();
    return true;
}
