#include "app/frames/payloadreader.h"

#include "layout/records/stlayoutcontext.h"
#include "layout/xml/hxmldoc.h"

#include "support/hexception.h"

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

bool PayloadReader::fail()
{
    m_failed = true;
    return false;
}

bool PayloadReader::streamOk()
{
    return m_stream.status() == QDataStream::Ok || fail();
}

bool PayloadReader::readInt(int &value)
{
    if (m_failed || bytesLeft() < kPayloadLengthBytes)
        return fail();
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
        return fail();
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
        return fail();
    const QByteArray lengthBytes = m_stream.device()->peek(kPayloadLengthBytes);
    const quint32 length = qFromBigEndian<quint32>(lengthBytes.constData());
    // QDataStream would size the string before it knows that the code units
    // are there.
    if (length != kPayloadNullStringLength && (length % 2 != 0 || length > quint64(bytesLeft() - kPayloadLengthBytes)))
        return fail();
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
        return fail();
    count = read;
    return true;
}

bool PayloadReader::readDocument(QDomDocument &document)
{
    QString text;
    if (!readString(text))
        return false;
    if (text.isEmpty()) {
        document = QDomDocument();
        return true;
    }
    // The layout parser bounds the nesting, which the DOM parser recurses on.
    HXmlDoc parsed;
    try {
        parsed.setContentFromText(text);
    } catch (const HException &) {
        return fail();
    }
    document = parsed.document();
    return true;
}

bool PayloadReader::readContext(StLayoutContext &context)
{
    StLayoutContext read;
    if (!readInt(read.encoderSetup) || !readBool(read.configOnly) || !readString(read.fileId)
        || !readString(read.scanName) || !readString(read.probeName))
        return false;
    context = read;
    return true;
}
