// The payloads of drags onto panes: each format written and read back, the
// bytes of an item drag as another program writes them, the format that
// decides when a drag holds several, and payloads that run short or claim
// more than they hold, which read as nothing.
#include "app/frames/panepayload.h"
#include "param/model/parampathpayload.h"

#include <QDataStream>
#include <QDomDocument>
#include <QIODevice>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using Format = PanePayload::Format;

QDomDocument documentOf(const QString &text)
{
    QDomDocument document;
    document.setContent(text);
    return document;
}

QString layersText(const std::vector<LayoutDocLayer> &layers)
{
    QString text;
    for (const LayoutDocLayer &layer : layers)
        text += QStringLiteral("[%1 %2 %3]").arg(layer.kind).arg(layer.id).arg(layer.content.toString(1));
    return text;
}

// Every field of a payload that travels, in one text.
QString payloadText(const PanePayload &payload)
{
    const LayoutDocItem &r = payload.record;
    const StLayoutContext &c = payload.context;
    return QStringLiteral("%1|%2|%3|%4|%5 %6 %7 %8 %9 %10 %11 %12|%13|%14|%15|%16 %17 %18 %19 %20")
        .arg(int(payload.format))
        .arg(payload.sourceFileId, payload.layoutPath, payload.itemTypeName)
        .arg(r.itemType)
        .arg(r.nodeId)
        .arg(r.scanId)
        .arg(r.fileIndex)
        .arg(r.subtype)
        .arg(r.noSource)
        .arg(r.sourceCursorId)
        .arg(r.secondSourceCursorId)
        .arg(layersText(r.cursors), layersText(r.secondLayers), r.content.toString(1))
        .arg(c.encoderSetup)
        .arg(c.configOnly)
        .arg(c.fileId, c.scanName, c.probeName);
}

LayoutDocLayer layer(int kind, int id, const QString &content)
{
    LayoutDocLayer made;
    made.kind = kind;
    made.id = id;
    made.content = documentOf(content);
    return made;
}

PanePayload extractedView()
{
    PanePayload payload;
    payload.format = Format::NewItem;
    payload.sourceFileId = QStringLiteral("file_3");
    payload.itemTypeName = QStringLiteral("HViewFrame");
    LayoutDocItem &r = payload.record;
    r.nodeId = 41;
    r.scanId = -1;
    r.fileIndex = 0;
    r.itemType = QStringLiteral("HViewFrame");
    r.subtype = 2;
    r.noSource = false;
    r.sourceCursorId = 12;
    r.secondSourceCursorId = -1;
    r.cursors = {layer(5, 12, QStringLiteral("<gate start=\"1.5\"/>")), layer(10, 13, QString())};
    r.secondLayers = {layer(6, 14, QStringLiteral("<box><corner x=\"3\"/></box>"))};
    r.content = documentOf(QStringLiteral("<!DOCTYPE options><options zoom=\"2\"/>"));
    payload.context.encoderSetup = 2;
    payload.context.configOnly = false;
    payload.context.fileId = QStringLiteral("file_3");
    payload.context.scanName = QStringLiteral("Scan 1");
    return payload;
}

PanePayload summaryItem()
{
    PanePayload payload;
    payload.format = Format::NewItem;
    payload.sourceFileId = QStringLiteral("file_1");
    payload.itemTypeName = QStringLiteral("LayoutItemSummary");
    payload.context.fileId = QStringLiteral("file_1");
    payload.context.probeName = QStringLiteral("Probe \u00e9");
    return payload;
}

PanePayload layoutFile(const QString &path)
{
    PanePayload payload;
    payload.format = Format::NewLayout;
    payload.sourceFileId = QStringLiteral("file_2");
    payload.layoutPath = path;
    payload.context.encoderSetup = 1;
    payload.context.fileId = QStringLiteral("file_2");
    return payload;
}

PanePayload paneContent()
{
    PanePayload payload;
    payload.format = Format::PaneContent;
    payload.sourceFileId = QStringLiteral("file_2");
    return payload;
}

std::vector<PanePayload> payloads()
{
    return {extractedView(), summaryItem(), layoutFile(QStringLiteral("/layouts/Weld.xml")), layoutFile(QString()),
            paneContent()};
}

// An item payload up to its lists: source file id "f", item type "V", then
// the record's integers, a null item type text and the flag.
const char *const kItemHead = "00000002 0066"
                              "00000002 0056"
                              "00000001 00000002 00000003 ffffffff 00000004 01 00000005 00000006";

TEST(PanePayloadTest, everyFormatReadsBackWhatWasWritten)
{
    for (const PanePayload &written : payloads()) {
        QMimeData data;
        written.addTo(data);
        ASSERT_TRUE(data.hasFormat(PanePayload::mimeType(written.format))) << qPrintable(payloadText(written));
        EXPECT_EQ(payloadText(PanePayload::fromMimeData(data)), payloadText(written));
    }
}

// The bytes as any program writes them: big-endian integers, bools as one
// byte, strings as their byte length (all bits set for a null string) and
// UTF-16 code units; a layer's id before its kind.
TEST(PanePayloadTest, anItemDragHasTheBytesOfTheStreamForm)
{
    PanePayload payload;
    payload.format = Format::NewItem;
    payload.sourceFileId = QStringLiteral("f1");
    payload.itemTypeName = QStringLiteral("V");
    payload.record.nodeId = 7;
    payload.record.fileIndex = 2;
    payload.record.subtype = 3;
    payload.record.noSource = false;
    payload.record.sourceCursorId = 5;
    payload.record.cursors = {layer(20, 9, QStringLiteral("<c/>"))};
    payload.context.encoderSetup = 1;
    payload.context.fileId = QStringLiteral("f1");
    const QByteArray expected = QByteArray::fromHex("00000004 0066 0031"         // source file id
                                                    "00000002 0056"              // item type name
                                                    "00000007 ffffffff 00000002" // node, scan, file index
                                                    "ffffffff"                   // null item type text
                                                    "00000003 00 00000005 ffffffff"
                                                    "00000001 00000009 00000014"        // one cursor: id, kind
                                                    "0000000a 003c 0063 002f 003e 000a" // "<c/>\n"
                                                    "00000000"                          // no second layers
                                                    "00000000"                          // no content document
                                                    "00000001 01 00000004 0066 0031 ffffffff ffffffff");
    EXPECT_EQ(payload.toBytes().toHex(), expected.toHex());
    EXPECT_EQ(paneContent().toBytes().toHex(), QByteArray("0000000c00660069006c0065005f0032"));
}

// The view's own layout record gives the view; the drag binds it to the
// cursor and to no scan, whatever the layout said.
TEST(PanePayloadTest, anExtractionCarriesTheLayoutsRecordBoundToTheCursor)
{
    LayoutDocItem fromLayout = extractedView().record;
    fromLayout.scanId = 4;
    fromLayout.noSource = true;
    fromLayout.sourceCursorId = 7;
    fromLayout.secondSourceCursorId = 8;
    StLayoutContext context;
    context.encoderSetup = 1;
    context.fileId = QStringLiteral("file_3");
    context.scanName = QStringLiteral("Scan 2");

    QMimeData data;
    PanePayload::extraction(QStringLiteral("file_3"), fromLayout, 15, context).addTo(data);
    const PanePayload read = PanePayload::fromMimeData(data);

    PanePayload expected = extractedView();
    expected.record.scanId = -1;
    expected.record.noSource = false;
    expected.record.sourceCursorId = 15;
    expected.record.secondSourceCursorId = -1;
    expected.context = context;
    EXPECT_EQ(payloadText(read), payloadText(expected));
}

TEST(PanePayloadTest, theFirstPaneFormatPresentDecides)
{
    struct Case
    {
        const char *name;
        std::vector<PanePayload> added;
        QString corrupted; // a format whose bytes are cut to three
        PanePayload expected;
    };
    const Case cases[] = {
        {"an item before a layout", {layoutFile(QString()), summaryItem()}, QString(), summaryItem()},
        {"a pane's content before a layout", {layoutFile(QString()), paneContent()}, QString(), paneContent()},
        {"a short item hides the layout after it",
         {summaryItem(), layoutFile(QString())},
         PanePayload::mimeType(Format::NewItem),
         PanePayload()},
        {"a short layout under a good item",
         {summaryItem(), layoutFile(QString())},
         PanePayload::mimeType(Format::NewLayout),
         summaryItem()},
        {"no pane format", {}, QString(), PanePayload()},
    };
    for (const Case &c : cases) {
        QMimeData data;
        for (const PanePayload &payload : c.added)
            payload.addTo(data);
        data.setData(hmi::param::ParamPathPayload::mimeType(),
                     hmi::param::ParamPathPayload::toBytes({QStringLiteral("files/a")}));
        if (!c.corrupted.isEmpty())
            data.setData(c.corrupted, data.data(c.corrupted).left(3));
        EXPECT_EQ(payloadText(PanePayload::fromMimeData(data)), payloadText(c.expected)) << c.name;
    }
}

TEST(PanePayloadTest, aPayloadCutAnywhereReadsAsNothing)
{
    for (const PanePayload &written : payloads()) {
        const QByteArray bytes = written.toBytes();
        for (int size = 0; size < bytes.size(); ++size) {
            const PanePayload read = PanePayload::fromBytes(written.format, bytes.left(size));
            EXPECT_EQ(read.format, Format::None) << qPrintable(payloadText(written)) << " cut to " << size;
            EXPECT_TRUE(read.sourceFileId.isEmpty());
        }
    }
}

// Counts and lengths larger than the bytes that follow are refused before
// anything is reserved for them.
TEST(PanePayloadTest, claimsBeyondTheBytesLeftReadAsNothing)
{
    struct Case
    {
        const char *name;
        Format format;
        QByteArray tail;
    };
    const Case cases[] = {
        {"a string of 2 GB", Format::PaneContent, "7ffffffe 0061"},
        {"a string of an odd length", Format::PaneContent, "00000003 0061 00"},
        {"a string one unit longer than the bytes", Format::NewLayout, "00000002 0066 00000004 0061"},
        {"a count of 2^31 - 1 cursors", Format::NewItem, "7fffffff"},
        {"a negative count of cursors", Format::NewItem, "ffffffff 00000000 00000000"},
        {"two cursors with the bytes of one", Format::NewItem, "00000002 00000001 00000002 00000000 00000000"},
        {"a second layer list longer than its bytes", Format::NewItem, "00000000 00000100 00000001 00000002 00000000"},
        {"a content document that does not parse", Format::NewItem, "00000000 00000000 00000006 003c 0061 003e"},
    };
    for (const Case &c : cases) {
        const QByteArray bytes =
            QByteArray::fromHex(c.format == Format::NewItem ? QByteArray(kItemHead) + c.tail : c.tail);
        EXPECT_EQ(PanePayload::fromBytes(c.format, bytes).format, Format::None) << c.name;
    }
    // The head with empty lists and no documents, and the context, is whole.
    const QByteArray whole = QByteArray::fromHex(QByteArray(kItemHead)
                                                 + "00000000 00000000 00000000"
                                                   "00000000 01 ffffffff ffffffff ffffffff");
    EXPECT_EQ(PanePayload::fromBytes(Format::NewItem, whole).format, Format::NewItem);
}

// The DOM parser recurses once per level: a document nested deeper than
// any layout is refused before it is parsed.
TEST(PanePayloadTest, aDeeplyNestedDocumentReadsAsNothing)
{
    const auto withContent = [](const QString &content) -> QByteArray {
        QByteArray bytes = QByteArray::fromHex(QByteArray(kItemHead) + "00000000 00000000");
        QDataStream stream(&bytes, QIODevice::Append);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << content;
        return bytes + QByteArray::fromHex("00000000 01 ffffffff ffffffff ffffffff");
    };
    QString nested;
    for (int i = 0; i < 5000; ++i)
        nested += QStringLiteral("<a>");
    for (int i = 0; i < 5000; ++i)
        nested += QStringLiteral("</a>");
    EXPECT_EQ(PanePayload::fromBytes(Format::NewItem, withContent(QStringLiteral("<a><a/></a>"))).format,
              Format::NewItem);
    EXPECT_EQ(PanePayload::fromBytes(Format::NewItem, withContent(nested)).format, Format::None);
}

} // namespace
