#include "support/writefailurereason.h"

#include "support/wholewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reasonText(const char *text)
{
    return QCoreApplication::translate("WriteFailure", text);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The errno of access(2), or 0 when the path may be written to.
int writeAccessError(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno;
}

} // namespace

QString folderCreationFailure(const QString &folder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(absolute).isDir() || QDir().mkpath(absolute))
        return QString();
    // The first missing folder from the top is the one whose making fails;
    // making it again gives the system's reason.
    QString missing = absolute;
    while (true) {
        const QString parent = QFileInfo(missing).path();
        if (parent == missing || QFileInfo::exists(parent))
            break;
        missing = parent;
    }
    const QFileInfo parent(QFileInfo(missing).path());
    if (QFileInfo::exists(missing))
        return reasonText("the folder \"%1\" cannot be made: \"%2\" is a file.").arg(absolute, missing);
    if (parent.exists() && !parent.isDir())
        return reasonText("the folder \"%1\" cannot be made: \"%2\" is a file.").arg(absolute, parent.filePath());
    if (::mkdir(QFile::encodeName(missing).constData(), 0777) != 0) {
        return reasonText("the folder \"%1\" cannot be made in \"%2\": %3.")
            .arg(absolute, parent.filePath(), systemReason(errno));
    }
    // Made now after all (another process, a file system that recovered):
    // the rest is asked again, one folder fewer.
    return folderCreationFailure(absolute);
}

QString fileWriteFailure(const QString &fileName, qint64 size)
{
    const QFileInfo file(QFileInfo(fileName).absoluteFilePath());
    const QString folder = file.path();
    const QString folderFailure = folderCreationFailure(folder);
    if (!folderFailure.isEmpty())
        return folderFailure;
    if (file.isDir())
        return reasonText("\"%1\" is a folder, not a file.").arg(file.filePath());
    if (file.exists()) {
        if (const int error = writeAccessError(file.filePath()))
            return reasonText("\"%1\" cannot be written: %2.").arg(file.filePath(), systemReason(error));
    }
    if (const int error = writeAccessError(folder))
        return reasonText("no file can be written in the folder \"%1\": %2.").arg(folder, systemReason(error));
    QTemporaryFile trial(folder + QStringLiteral("/.writetrial"));
    if (!trial.open())
        return reasonText("no file can be written in the folder \"%1\": %2.").arg(folder, trial.errorString());
    // Unbuffered, so that a full disk or a file-size limit fails the write
    // itself with its own errno.
    QFile out;
    if (!out.open(trial.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return reasonText("no file can be written in the folder \"%1\": %2.").arg(folder, out.errorString());
    if (!writeWhole(out, QByteArray(int(qBound<qint64>(1, size, 64 << 20)), '\0')))
        return reasonText("\"%1\" cannot be written: %2.").arg(file.filePath(), out.errorString());
    return QString();
}
