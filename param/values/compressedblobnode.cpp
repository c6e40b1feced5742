/*
 * Stores the byte block in XML as compressed base 64 text and reads both that form and the older
 * plain attribute. The element's version picks the reader, and each reader hands its result to
 * takeReadBytes, so a load stays subject to reject whichever form the file had.
 */
#include "param/values/compressedblobnode.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/compressedbytes.h"
#include "support/logging.h"

#include <QDomElement>

namespace {

// The first version held the plain base 64 in the value attribute.
constexpr unsigned kPlainVersion = 1;
constexpr unsigned kCompressedVersion = 2;

} // namespace

CompressedBlobNode::CompressedBlobNode(hmi::param::Param *parent, const QString &name, qint64 mostBytes)
    : BlobNode(parent, name)
    , m_mostBytes(mostBytes)
{
}

unsigned CompressedBlobNode::version() const
{
    return kCompressedVersion;
}

QDomElement CompressedBlobNode::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    // A disabled node still writes its element, but without the bytes unless the snapshot is in
    // debug mode.
    if (snapshot.mode() == hmi::param::XmlDebug || isEnabled(nullptr))
        element.appendChild(snapshot.createTextNode(QString::fromLatin1(qCompress(data()).toBase64())));
    return element;
}

void CompressedBlobNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // A disabled node keeps the bytes it has, whatever the element holds.
    if (!isEnabled(nullptr))
        return;
    if (hmi::param::readXmlVersion(element) == kPlainVersion)
        readPlainText(element.attribute(QStringLiteral("value")));
    else
        readCompressedText(element.text());
}

void CompressedBlobNode::readPlainText(const QString &text)
{
    const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        logWarning(QStringLiteral("The byte array %1 is read as empty: its value is not base 64.").arg(path()));
    takeReadBytes(bytes ? *bytes : QByteArray());
}

void CompressedBlobNode::readCompressedText(const QString &text)
{
    // The strict decoding below refuses whitespace, so blanks and line breaks around the text have
    // to go first. An empty text then means an empty block and gives no warning.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        takeReadBytes(QByteArray());
        return;
    }
    const auto decoded = QByteArray::fromBase64Encoding(trimmed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The ceiling goes into the inflation itself, and text that is not base 64 never gets that
    // far. Both failures end as nullopt and share one warning.
    const auto bytes = decoded ? inflateCompressedBytes(*decoded, m_mostBytes) : std::nullopt;
    if (!bytes) {
        logWarning(QStringLiteral(
                       "The byte array %1 is read as empty: its text is not compressed base 64 of at most %2 bytes.")
                       .arg(path())
                       .arg(m_mostBytes));
    }
    takeReadBytes(bytes.value_or(QByteArray()));
}
