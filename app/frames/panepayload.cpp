/*
 * Turns a pane drag into bytes and back, with one MIME type per format. toBytes() and fromBytes()
 * are mirror images: the write helpers and the read helpers go through the same fields in the same
 * order, and nothing in the bytes names a field, so a change on one side needs the same change on
 * the other. Reading goes through a PayloadReader whose state after the last step decides between
 * a complete payload and an empty one.
 */
#include "app/frames/panepayload.h"

#include "layout/xml/hxmldoc.h"

#include "support/hexception.h"
#include "support/payloadreader.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace {

// A layer entry takes its two integers and its document's length at least.
const int kPayloadLayerMinBytes = 12;
// Spaces per level of the documents a payload carries as text.
const int kDocumentIndent = 1;

// None is left out because it has no MIME type to look for.
const PanePayload::Format kPaneFormatLookupOrder[] = {PanePayload::Format::NewItem, PanePayload::Format::PaneContent,
                                                      PanePayload::Format::NewLayout};

// No document is written as an empty text.
void writePayloadDocument(QDataStream &stream, const QDomDocument &document)
{
    // The empty literal is used because QDataStream writes a null QString as a special marker, but
    // an empty one as the length 0.
    stream << (document.isNull() ? QStringLiteral("") : document.toString(kDocumentIndent));
}

// The id before the kind: the reverse of the record's own order.
void writePayloadLayers(QDataStream &stream, const std::vector<LayoutDocLayer> &layers)
{
    // The casts fix each number at 32 bits in the stream, whatever type the size or the field has
    // in memory.
    stream << qint32(layers.size());
    for (const LayoutDocLayer &layer : layers) {
        stream << qint32(layer.id) << qint32(layer.kind);
        writePayloadDocument(stream, layer.content);
    }
}

// The order of the fields is the format itself and has to match readPayloadRecord().
void writePayloadRecord(QDataStream &stream, const LayoutDocItem &record)
{
    stream << qint32(record.nodeId) << qint32(record.scanId) << qint32(record.fileIndex) << record.itemType
           << qint32(record.subtype) << record.noSource << qint32(record.sourceCursorId)
           << qint32(record.secondSourceCursorId);
    writePayloadLayers(stream, record.cursors);
    writePayloadLayers(stream, record.secondLayers);
    writePayloadDocument(stream, record.content);
}

// A document given as its XML text; an empty text gives a null document,
// a text that does not parse stops the reader.
bool readPayloadDocument(PayloadReader &reader, QDomDocument &document)
{
    QString text;
    if (!reader.readString(text))
        return false;
    // The empty text is handled before parsing, since it is not well-formed XML and would
    // otherwise be refused.
    if (text.isEmpty()) {
        document = QDomDocument();
        return true;
    }
    // The layout parser bounds the nesting, which the DOM parser recurses on.
    HXmlDoc parsed;
    try {
        parsed.setContentFromText(text);
    } catch (const HException &) {
        return reader.refuse();
    }
    document = parsed.document();
    return true;
}

// Reads into a local first, so context keeps its old value if a field is missing. The field order
// has to match the stream operator that toBytes() uses for the context.
bool readPayloadContext(PayloadReader &reader, StLayoutContext &context)
{
    StLayoutContext read;
    if (!reader.readInt(read.encoderSetup) || !reader.readBool(read.configOnly) || !reader.readString(read.fileId)
        || !reader.readString(read.scanName) || !reader.readString(read.probeName))
        return false;
    context = read;
    return true;
}

bool readPayloadLayers(PayloadReader &reader, std::vector<LayoutDocLayer> &layers)
{
    int count = 0;
    // The least size of an entry, 4 + 4 + 4 bytes with an empty document, lets the count be held
    // against the bytes left before a vector of that length is made: 24 bytes can hold two layers
    // at most.
    if (!reader.readCount(count, kPayloadLayerMinBytes))
        return false;
    std::vector<LayoutDocLayer> entries(static_cast<size_t>(count));
    for (LayoutDocLayer &layer : entries) {
        if (!reader.readInt(layer.id) || !reader.readInt(layer.kind) || !readPayloadDocument(reader, layer.content))
            return false;
    }
    layers = std::move(entries);
    return true;
}

// The chain stops at the first field that fails and may leave the record partly filled;
// fromBytes() then discards the whole payload.
bool readPayloadRecord(PayloadReader &reader, LayoutDocItem &record)
{
    return reader.readInt(record.nodeId) && reader.readInt(record.scanId) && reader.readInt(record.fileIndex)
        && reader.readString(record.itemType) && reader.readInt(record.subtype) && reader.readBool(record.noSource)
        && reader.readInt(record.sourceCursorId) && reader.readInt(record.secondSourceCursorId)
        && readPayloadLayers(reader, record.cursors) && readPayloadLayers(reader, record.secondLayers)
        && readPayloadDocument(reader, record.content);
}

} // namespace

QString PanePayload::mimeType(Format format)
{
    switch (format) {
    case Format::NewItem:
        return QStringLiteral("application/x-itemlayout-new");
    case Format::PaneContent:
        return QStringLiteral("application/x-itemlayout");
    case Format::NewLayout:
        return QStringLiteral("application/x-layout-new");
    case Format::None:
        break;
    }
    return QString();
}

PanePayload PanePayload::extraction(const QString &sourceFileId, const LayoutDocItem &layoutRecord, int cursorLayerId,
                                    const StLayoutContext &context)
{
    PanePayload payload;
    payload.format = Format::NewItem;
    payload.sourceFileId = sourceFileId;
    payload.itemTypeName = QStringLiteral("HViewFrame");
    // Only the copy's fields are changed below. Its XML documents still share their nodes with
    // layoutRecord, as copies of a QDomDocument do, so editing the content through one would show
    // in the other.
    payload.record = layoutRecord;
    payload.record.scanId = -1;
    payload.record.noSource = false;
    payload.record.sourceCursorId = cursorLayerId;
    payload.record.secondSourceCursorId = -1;
    payload.context = context;
    return payload;
}

// A PaneContent payload consists of the source file id alone, which is why its case adds nothing.
QByteArray PanePayload::toBytes() const
{
    QByteArray bytes;
    if (format == Format::None)
        return bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Writer and reader have to agree on the stream version, since it determines how Qt encodes
    // its types.
    stream.setVersion(PayloadReader::kStreamVersion);
    stream << sourceFileId;
    switch (format) {
    case Format::NewItem:
        stream << itemTypeName;
        writePayloadRecord(stream, record);
        stream << context;
        break;
    case Format::NewLayout:
        stream << layoutPath << context;
        break;
    case Format::PaneContent:
    case Format::None:
        break;
    }
    return bytes;
}

// Leaves other formats that the data already hold in place.
void PanePayload::addTo(QMimeData &data) const
{
    if (format != Format::None)
        data.setData(mimeType(format), toBytes());
}

PanePayload PanePayload::fromBytes(Format format, const QByteArray &bytes)
{
    PanePayload payload;
    if (format == Format::None)
        return payload;
    PayloadReader reader(bytes);
    // The result is not tested here, because a failed read shows in reader.ok() at the end.
    reader.readString(payload.sourceFileId);
    switch (format) {
    case Format::NewItem:
        if (reader.readString(payload.itemTypeName) && readPayloadRecord(reader, payload.record))
            readPayloadContext(reader, payload.context);
        break;
    case Format::NewLayout:
        if (reader.readString(payload.layoutPath))
            readPayloadContext(reader, payload.context);
        break;
    case Format::PaneContent:
    case Format::None:
        break;
    }
    // A payload cut off within its last field is dropped as a whole, so callers have to check only
    // format and never meet half-read fields.
    if (reader.ok())
        payload.format = format;
    else
        payload = PanePayload();
    return payload;
}

PanePayload PanePayload::fromMimeData(const QMimeData &data)
{
    // The first format present is final: if its bytes do not parse, the result is empty and later
    // formats are not tried.
    for (const Format format : kPaneFormatLookupOrder) {
        if (data.hasFormat(mimeType(format)))
            return fromBytes(format, data.data(mimeType(format)));
    }
    return PanePayload();
}
