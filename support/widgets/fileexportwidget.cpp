#include "support/widgets/fileexportwidget.h"

#include "support/usermessages.h"

#include <QFile>
#include <QProgressDialog>

#include <sys/stat.h>

namespace {

// Only a regular file is removed after a failed write: a device such as
// /dev/full stays.
void removeRegularFile(QFile &file)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(file.fileName()).constData(), &status) == 0 && S_ISREG(status.st_mode))
        file.remove();
}

} // namespace

FileExportWidget::FileExportWidget(QWidget *parent)
    : QWidget(parent)
{
}

FileExportWidget::~FileExportWidget() = default;

bool FileExportWidget::exportToDevice(QFile &file)
{
    if (!file.open(QIODevice::WriteOnly)) {
        postUserMessage(UserMessage::Warning,
                        tr("Cannot open %1 for writing: %2.").arg(file.fileName(), file.errorString()),
                        tr("Export failed"));
        return false;
    }
    m_failed = false;
    m_ptrFile = &file;
    writeTo(&file);
    m_ptrFile = nullptr;
    // The writer must not keep a file that may go away with the caller.
    m_writer.setDevice(nullptr);
    m_ptrProgressDialog.reset();
    // A cancelled or given-up export has closed and removed its file
    // already.
    if (m_failed)
        return false;
    if (!file.isOpen())
        return true;
    // A short write of the last rows leaves Qt without the system's reason;
    // writing the rest again fails with it.
    if (!file.flush())
        file.flush();
    QString reason = file.errorString();
    bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (!failed && file.error() != QFileDevice::NoError) {
        failed = true;
        reason = file.errorString();
    }
    if (failed) {
        removeRegularFile(file);
        postUserMessage(UserMessage::Critical, tr("Cannot write all data to %1: %2.").arg(file.fileName(), reason),
                        tr("Export failed"));
        return false;
    }
    return true;
}

bool FileExportWidget::exportToFile(const QString &path)
{
    QFile file(path);
    return exportToDevice(file);
}

bool FileExportWidget::importFromDevice(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const bool read = readFrom(&file);
    file.close();
    return read;
}

bool FileExportWidget::importFromFile(const QString &path)
{
    QFile file(path);
    return importFromDevice(file);
}

void FileExportWidget::writeTo(QFile *file)
{
    m_writer.setDevice(file);
}

bool FileExportWidget::readFrom(QFile *)
{
    return false;
}

void FileExportWidget::finishExport()
{
    if (!m_ptrProgressDialog) {
        m_writer.endRow();
        return;
    }
    // Asked before the dialog reaches its maximum: the automatic reset at the
    // maximum forgets the cancellation.
    const bool cancelled = m_ptrProgressDialog->wasCanceled();
    m_ptrProgressDialog->setValue(m_ptrProgressDialog->maximum());
    if (cancelled)
        removeExportFile();
    else
        m_writer.endRow();
    m_ptrProgressDialog.reset();
}

void FileExportWidget::failExport()
{
    m_failed = true;
    // A row loop under a dialog stops at its cancel and finishExport
    // removes the file.
    if (m_ptrProgressDialog) {
        m_ptrProgressDialog->cancel();
        return;
    }
    removeExportFile();
}

void FileExportWidget::removeExportFile()
{
    if (!m_ptrFile) {
        m_writer.removeFile();
        return;
    }
    m_ptrFile->close();
    removeRegularFile(*m_ptrFile);
}

void FileExportWidget::setProgressDialog(QProgressDialog *dialog)
{
    m_ptrProgressDialog.reset(dialog);
}
