#pragma once

#include "support/fileaccessor.h"
#include "support/hexception.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// Files kept in memory instead of on disk. A missing file, or any file while
// readFails is set, throws from readAll as the real accessor does; the
// readable-file check passes for stored files unless readableCheckPasses is
// cleared. Writes replace the stored content.
class MemoryFileAccessor : public FileAccessor
{
public:
    bool exists(const QString &path) const override { return files.contains(path); }
    bool isReadableFile(const QString &path) const override { return files.contains(path) && readableCheckPasses; }
    QString fileName() const override { return m_lastPath; }
    QByteArray readAll(const QString &path) override
    {
        m_lastPath = path;
        if (!files.contains(path) || readFails)
            throw HException(QStringLiteral("cannot read ") + path, HException::MissingElement);
        return files.value(path);
    }
    void writeAll(const QString &path, const QByteArray &data) override
    {
        m_lastPath = path;
        files.insert(path, data);
    }

    QHash<QString, QByteArray> files;
    bool readableCheckPasses = true;
    bool readFails = false;

private:
    QString m_lastPath;
};
