#pragma once

#include <QByteArray>
#include <QDataStream> // held by value

// Reads the fields of a drag-and-drop payload, which any program may have
// written. Every string length and every list count is checked against the
// bytes that are left before anything is read or reserved. The first field
// that does not fit stops the reader: it and every later read fail, and
// leave their argument as it was.
class PayloadReader
{
public:
    // The stream version of every payload format, writers' and readers'.
    static constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_4_8;

    explicit PayloadReader(const QByteArray &bytes);

    bool readInt(int &value);
    bool readBool(bool &value);
    // A null string is read as one.
    bool readString(QString &value);
    // A count of entries that each take at least minEntryBytes: a negative
    // count, or one that more bytes than are left would have to follow,
    // fails.
    bool readCount(int &count, int minEntryBytes);
    // For a field read well that its format refuses (a text that does not
    // parse): the reader stops as after a field that does not fit. False.
    bool refuse();

    // No read has failed so far.
    bool ok() const { return !m_failed; }

private:
    qint64 bytesLeft() const;
    bool streamOk();

    const QByteArray m_bytes;
    QDataStream m_stream;
    bool m_failed = false;
};
