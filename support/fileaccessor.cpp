#include "support/fileaccessor.h"

#include "support/hexception.h"
#include "support/wholewrite.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const char kFileAccessorContext[] = "FileAccessor";

QString openFailedMessage(const QString &name)
{
    return QCoreApplication::translate(kFileAccessorContext, "Cannot open file %1 for the operation.").arg(name);
}

// The system's reason, as the device tells it, with the file's name.
QString writeFailedMessage(const QString &name, const QString &reason)
{
    return QCoreApplication::translate(kFileAccessorContext, "Error writing file %1: %2").arg(name, reason);
}

} // namespace

FileAccessor::FileAccessor()
    : m_file(QSharedPointer<QFile>::create())
{
}

FileAccessor::~FileAccessor() = default;

bool FileAccessor::isReadableFile(const QString &path) const
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isReadable();
}

bool FileAccessor::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

QString FileAccessor::fileName() const
{
    return m_file->fileName();
}

void FileAccessor::useName(const QString &path)
{
    // A file left open by a bare open() is closed before it is renamed.
    if (m_file->isOpen())
        m_file->close();
    m_file->setFileName(path);
}

bool FileAccessor::remove(const QString &path)
{
    useName(path);
    return m_file->remove();
}

void FileAccessor::open(QIODevice::OpenMode mode)
{
    if (m_file->isOpen())
        m_file->close();
    if (!m_file->open(mode))
        throw HException(openFailedMessage(m_file->fileName()), HException::MissingElement);
}

QByteArray FileAccessor::readAll(const QString &path)
{
    if (!isReadableFile(path))
        throw HException(QCoreApplication::translate(kFileAccessorContext, "%1 is not a readable file.").arg(path),
                         HException::MissingElement);
    useName(path);
    open(QIODevice::ReadOnly);
    m_file->unsetError();
    const QByteArray bytes = m_file->readAll();
    // Qt's readAll returns what it got; the file's error state tells a failure.
    const bool failed = m_file->error() != QFileDevice::NoError;
    m_file->close();
    if (failed)
        throw HException(QStringLiteral("Error reading file"), HException::Internal);
    return bytes;
}

void FileAccessor::writeAll(const QString &path, const QByteArray &data)
{
    // Deviation from the Part, decided by the project: instead of truncating
    // the target and writing into it (a failed save would destroy the user's
    // file and a short write would pass unnoticed), the data go through a
    // QSaveFile and replace the target only when all were written.
    useName(path);
    QSaveFile saveFile(path);
    if (!saveFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw HException(openFailedMessage(path), HException::MissingElement);
    if (!writeWhole(saveFile, data)) {
        const QString reason = saveFile.errorString();
        saveFile.cancelWriting(); // the temporary file is discarded, the target untouched
        throw HException(writeFailedMessage(path, reason), HException::Internal);
    }
    if (!saveFile.commit())
        throw HException(writeFailedMessage(path, saveFile.errorString()), HException::Internal);
}

QFile &FileAccessor::file() const
{
    return *m_file;
}
