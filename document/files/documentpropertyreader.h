#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class FrameStore;

// Reads the document properties of an open store as the type that the file
// format gives them, converting a value stored as another type (a version
// written as text, a configuration as a string). A value that does not
// convert is a damaged file: HException (code 4) naming the file, the key
// and the type expected. An absent property gives the default of its reader.
class DocumentPropertyReader
{
public:
    DocumentPropertyReader(const FrameStore &store, const QString &fileName);

    bool has(const QString &key) const;
    // Empty when absent.
    QString text(const QString &key) const;
    QByteArray bytes(const QString &key) const;
    // Absent: the default; a value that does not convert to an integer from 0
    // to the largest unsigned is refused.
    unsigned version(const QString &key, unsigned absent) const;
    // Null when absent.
    QDateTime dateTime(const QString &key) const;
    // Required: refused when absent.
    QByteArray requiredBytes(const QString &key) const;

private:
    [[noreturn]] void refuse(const QString &key, const QString &expected) const;

    const FrameStore &m_store;
    QString m_fileName;
};
