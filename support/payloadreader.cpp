#include "support/payloadreader.h"

#include <QIODevice>
#include <QtEndian>

namespace {

const quint32 kPayloadNullStringLength = 0xffffffffu;
const int kPayloadLengthBytes = 4;

} // namespace

PayloadReader::PayloadReader(const QByteArray &bytes)
    : m_bytes(bytes)
    , m_stream(m_bytes)
{
    m_stream.setVersion(kStreamVersion);
}

qint64 PayloadReader::bytesLeft() const
{
    return m_stream.device()->bytesAvailable();
}

bool PayloadReader::refuse()
{
    m_failed = true;
    return false;
}

bool PayloadReader::streamOk()
{
    return m_stream.status() == QDataStream::Ok || refuse();
}

bool PayloadReader::readInt(int &value)
{
    if (m_failed || bytesLeft() < kPayloadLengthBytes)
        return refuse();
    qint32 read = 0;
    m_stream >> read;
    if (!streamOk())
        return false;
    value = read;
    return true;
}

bool PayloadReader::readBool(bool &value)
{
    if (m_failed || bytesLeft() < 1)
        return refuse();
    bool read = false;
    m_stream >> read;
    if (!streamOk())
        return false;
    value = read;
    return true;
}

bool PayloadReader::readString(QString &value)
{
    if (m_failed || bytesLeft() < kPayloadLengthBytes)
        return refuse();
    const QByteArray lengthBytes = m_stream.device()->peek(kPayloadLengthBytes);
    const quint32 length = qFromBigEndian<quint32>(lengthBytes.constData());
    // QDataStream would size the string before it knows that the code units
    // are there.
    if (length != kPayloadNullStringLength && (length % 2 != 0 || length > quint64(bytesLeft() - kPayloadLengthBytes)))
        return refuse();
    QString read;
    m_stream >> read;
    if (!streamOk())
        return false;
    value = read;
    return true;
}

bool PayloadReader::readCount(int &count, int minEntryBytes)
{
    int read = 0;
    if (!readInt(read))
        return false;
    if (read < 0 || qint64(read) * minEntryBytes > bytesLeft())
        return refuse();
    count = read;
    return true;
}
