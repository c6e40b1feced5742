/*
 * Stages new content in a hidden file beside the target and renames it over the target. The
 * constructor reserves the staged file, the caller fills it directly or through copyFrom or
 * moveFrom, and commit puts it in place. Without a successful commit the destructor removes it.
 */
#include "document/files/filereplacement.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Reserving a staged name gives up after this many names taken.
constexpr int kStagedNameAttempts = 100;
// 1 MiB, which bounds the memory that a copy of a large file takes.
constexpr qint64 kCopyChunkBytes = qint64(1) << 20;

QString replacementText(const char *text)
{
    return QCoreApplication::translate("FileReplacement", text);
}

// The standard library's rename replaces an existing target in one step
// where QFile::rename refuses it.
bool renameReplacing(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

FileReplacement::FileReplacement(const QString &targetPath)
    : m_targetPath(QFileInfo(targetPath).absoluteFilePath())
{
    const QFileInfo target(m_targetPath);
    // Staying in the target's folder keeps both names on one file system, which the final rename
    // needs. For /data/run.utcfg the stem is "/data/.run.utcfg.", followed by a random number in
    // base 36.
    const QString stem = target.absolutePath() + QLatin1String("/.") + target.fileName() + QLatin1Char('.');
    QString failure;
    for (int attempt = 0; attempt < kStagedNameAttempts; ++attempt) {
        const QString candidate = stem + QString::number(QRandomGenerator::global()->generate(), 36);
        // NewOnly makes the open fail when the name exists, so two writers cannot reserve the same
        // staged file.
        QFile staged(candidate);
        // A new file opened by Qt gets the permissions the umask leaves of 0666.
        if (staged.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_stagedPath = candidate;
            break;
        }
        failure = staged.errorString();
        // A taken name is worth another try; with any other cause, such as a folder that cannot be
        // written, a new name would not help.
        if (QFileInfo::exists(candidate))
            continue;
        break;
    }
    if (m_stagedPath.isEmpty()) {
        throw HException(replacementText("The file \"%1\" could not be written: no new file can be made in its folder "
                                         "(%2).")
                             .arg(QDir::toNativeSeparators(m_targetPath), failure),
                         HException::FileFormat);
    }
    applyPermissions();
}

FileReplacement::~FileReplacement()
{
    if (!m_committed)
        QFile::remove(m_stagedPath);
}

void FileReplacement::applyPermissions()
{
    const QFileInfo target(m_targetPath);
    // With no target yet, the staged file keeps the permissions it was created with.
    if (target.exists())
        QFile::setPermissions(m_stagedPath, target.permissions());
}

void FileReplacement::copyFrom(const QString &sourcePath)
{
    QFile source(sourcePath);
    QFile staged(m_stagedPath);
    // Throws each time, so the code after a call to it runs only when the step succeeded.
    const auto fail = [&](const QString &reason) {
        throw HException(replacementText("The file \"%1\" could not be copied to \"%2\": %3")
                             .arg(QDir::toNativeSeparators(sourcePath), QDir::toNativeSeparators(m_targetPath), reason),
                         HException::FileFormat);
    };
    if (!source.open(QIODevice::ReadOnly))
        fail(source.errorString());
    if (!staged.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(staged.errorString());
    QByteArray chunk;
    while (!source.atEnd()) {
        chunk = source.read(kCopyChunkBytes);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            fail(source.errorString());
        if (chunk.isEmpty())
            break;
        // A short write counts as a failure, since it would leave a truncated copy.
        if (staged.write(chunk) != chunk.size())
            fail(staged.errorString());
    }
    // A full disk may show only when the buffered rest is written.
    if (!staged.flush())
        fail(staged.errorString());
    staged.close();
    if (staged.error() != QFileDevice::NoError)
        fail(staged.errorString());
}

bool FileReplacement::moveFrom(const QString &sourcePath)
{
    // The rename takes the place of the reserved staged file. It brings the source's permissions
    // along, so they must be set again afterwards.
    if (!renameReplacing(sourcePath, m_stagedPath))
        return false;
    applyPermissions();
    return true;
}

void FileReplacement::commit()
{
    if (!renameReplacing(m_stagedPath, m_targetPath)) {
        throw HException(replacementText("The file \"%1\" could not be replaced by its new content.")
                             .arg(QDir::toNativeSeparators(m_targetPath)),
                         HException::FileFormat);
    }
    // Set only after the rename succeeded; when it fails, the destructor still removes the staged
    // file.
    m_committed = true;
}
