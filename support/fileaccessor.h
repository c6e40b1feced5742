#pragma once

#include <QIODevice>
#include <QSharedPointer>
#include <QString>

class QByteArray;
class QFile;

// Reads or writes a whole file in one call; every failure is an HException
// (3: the file is missing, not a readable file or cannot be opened; 5: reading
// or writing failed). One accessor serves any number of paths; it is not
// shared between threads. The operations are virtual so that tests can
// substitute doubles.
class FileAccessor
{
public:
    FileAccessor();
    virtual ~FileAccessor();

    FileAccessor(const FileAccessor &) = delete;
    FileAccessor &operator=(const FileAccessor &) = delete;

    // True when the path exists, is a regular file and is readable.
    virtual bool isReadableFile(const QString &path) const;
    virtual bool exists(const QString &path) const;
    // The path of the operation run last.
    virtual QString fileName() const;
    // Removes the file; true on success (false for a missing file).
    virtual bool remove(const QString &path);
    // Opens the file object (already named by an earlier operation) in the
    // mode, closing it first if it is open; throws code 3 naming the file on
    // failure. The named operations close a file left open by it.
    virtual void open(QIODevice::OpenMode mode);
    virtual QByteArray readAll(const QString &path);
    // Replaces the file's content with the data, atomically: the data go to a
    // temporary file beside the target, which replaces the target only when
    // every byte was written and committed. On failure the old file is
    // intact; code 3 when the temporary file cannot be opened, 5 when writing
    // or committing fails.
    virtual void writeAll(const QString &path, const QByteArray &data);

protected:
    QFile &file() const;

private:
    void useName(const QString &path);

    QSharedPointer<QFile> m_file;
};
