#include "layout/xml/layoutxmlwriter.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutnametable.h"
#include "layout/xml/layoutsubtypetables.h"
#include "layout/xml/layoutxmldoc.h"
#include "layout/xml/layoutxmlformat.h"

#include "param/core/dombytes.h"
#include "param/core/dombyteswriter.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

using namespace LayoutXmlFormat;

namespace {

const char *const kWriterContext = "LayoutXmlWriter";

QString writerText(const char *text)
{
    return QCoreApplication::translate(kWriterContext, text);
}

HException writeError(const QString &message)
{
    return HException(message, HException::FileFormat);
}

// Extents are stored unsigned; a negative one would come back as a number
// that the reader refuses, and the saved layout could not be opened again.
QString extentText(int extent)
{
    if (extent < 0)
        throw writeError(writerText("A pane of the layout has the negative size %1.").arg(extent));
    return QString::number(uint(extent));
}

// Builds the document with QDomDocument: for writeLayoutDoc, and for the
// bytes of a context whose contents hold nodes that only QDomDocument writes.
class DomSink
{
public:
    explicit DomSink(QDomDocument &document)
        : m_document(document)
    {
    }

    void writeDocumentType(const QString &name) { m_document = QDomDocument(name); }
    void startElement(const QString &name) { m_open.push_back(m_document.createElement(name)); }
    void addAttribute(const QString &name, const QString &value) { m_open.back().setAttribute(name, value); }
    bool writeCopy(const QDomElement &element)
    {
        m_open.back().appendChild(m_document.importNode(element, true));
        return true;
    }
    void endElement()
    {
        const QDomElement element = m_open.back();
        m_open.pop_back();
        if (m_open.empty())
            m_document.appendChild(element);
        else
            m_open.back().appendChild(element);
    }

private:
    QDomDocument &m_document;
    std::vector<QDomElement> m_open;
};

// Writes the context into the sink: a DomSink, or a DomBytesWriter that
// streams the same bytes without building the document. Attributes are set
// in one order for both, on which the order they are written in depends.
// The log lines wait for the end, so that a streamed write given up for a
// content that needs the DOM logs nothing.
template <typename Sink>
class Writer
{
public:
    Writer(Sink &sink, const LayoutContext &context)
        : m_sink(sink)
        , m_context(context)
    {
    }

    // False when the sink cannot write a content.
    bool write();
    void logLines() const
    {
        for (const QString &line : m_log)
            logCritical(line);
    }

private:
    bool writeNode(const HLayoutDoc &layout, const LayoutDocSplit &node, int parentOrientation, int extent);
    const LayoutDocItem *itemOf(const HLayoutDoc &layout, const LayoutDocSplit &leaf) const;
    void addItemAttributes(const LayoutDocItem &item);
    bool writeItemChildren(const LayoutDocItem &item);
    bool writeLayers(const std::vector<LayoutDocLayer> &layers, const QString &tag);
    bool writeContent(const QDomDocument &content);
    void writeLink(const LayoutCursorLink &link);
    int fileIndexOf(const QString &fileKey) const;
    void attribute(const char *name, const QString &value) { m_sink.addAttribute(QLatin1String(name), value); }
    void attribute(const char *name, int value) { attribute(name, QString::number(value)); }

    Sink &m_sink;
    const LayoutContext &m_context;
    QStringList m_log;
};

template <typename Sink>
bool Writer<Sink>::write()
{
    m_sink.writeDocumentType(QLatin1String(kRoot));
    m_sink.startElement(QLatin1String(kRoot));
    attribute(kVersion, kVersionNumber);
    attribute(kLayoutName, m_context.layoutName);
    attribute(kLayoutDescription, m_context.layoutDescription);
    attribute(kLayoutPath, m_context.path);
    if (m_context.kind == LayoutContext::MultiFile) {
        m_sink.startElement(QLatin1String(kFileTable));
        for (int index = 0; index < m_context.files.size(); ++index) {
            m_sink.startElement(QLatin1String(kFile));
            attribute(kFileNumber, index);
            attribute(kFilePath, m_context.files.at(index).filePath);
            m_sink.endElement();
        }
        m_sink.endElement();
    }
    for (const LayoutContext::SheetGroup &group : m_context.sheets) {
        m_sink.startElement(QLatin1String(kSheetGroup));
        for (const HLayoutDoc &layout : group) {
            m_sink.startElement(QLatin1String(kSheet));
            attribute(kSheetName, layout.name);
            // Written as the only child of a parent across it: the reader
            // tells the root's orientation from its children's extents.
            const int orientation = layout.splitDescription.orientation;
            if (orientation < LayoutDocSplit::Leaf || orientation > LayoutDocSplit::SideBySide)
                throw writeError(writerText("Sheet \"%1\" has the orientation %2, "
                                            "which is neither stacked nor side by side.")
                                     .arg(layout.name)
                                     .arg(orientation));
            const int across =
                orientation == LayoutDocSplit::SideBySide ? LayoutDocSplit::Stacked : LayoutDocSplit::SideBySide;
            if (!writeNode(layout, layout.splitDescription, across, kRootExtent))
                return false;
            m_sink.endElement();
        }
        m_sink.endElement();
    }
    m_sink.startElement(QLatin1String(kCursorLinks));
    for (const LayoutCursorLink &link : m_context.cursorLinks)
        writeLink(link);
    m_sink.endElement();
    m_sink.endElement();
    return true;
}

template <typename Sink>
bool Writer<Sink>::writeNode(const HLayoutDoc &layout, const LayoutDocSplit &node, int parentOrientation, int extent)
{
    if (!node.isLeaf()) {
        // The reader tells a node's orientation by the extents its children
        // carry: a node that is neither stacked nor side by side cannot be
        // told.
        if (node.orientation != LayoutDocSplit::Stacked && node.orientation != LayoutDocSplit::SideBySide)
            throw writeError(writerText("A split pane of sheet \"%1\" has the "
                                        "orientation %2, which is neither stacked nor "
                                        "side by side.")
                                 .arg(layout.name)
                                 .arg(node.orientation));
    }
    const bool stacked = parentOrientation == LayoutDocSplit::Stacked;
    const LayoutDocItem *item = node.isLeaf() ? itemOf(layout, node) : nullptr;
    // A pane without an item, as an empty sheet has, is an empty split
    // element: read back, it is such a pane again.
    m_sink.startElement(QLatin1String(item ? kItem : stacked ? kRow : kColumn));
    if (item)
        addItemAttributes(*item);
    attribute(stacked ? kRowExtent : kColumnExtent, extentText(extent));
    if (item && !writeItemChildren(*item))
        return false;
    for (const LayoutDocSplitChild &child : node.children) {
        if (!writeNode(layout, child, node.orientation, child.extent))
            return false;
    }
    m_sink.endElement();
    return true;
}

template <typename Sink>
const LayoutDocItem *Writer<Sink>::itemOf(const HLayoutDoc &layout, const LayoutDocSplit &leaf) const
{
    // The last record of the leaf, as the layout tree shows it.
    for (auto item = layout.items.rbegin(); item != layout.items.rend(); ++item) {
        if (item->nodeId == leaf.id)
            return &*item;
    }
    return nullptr;
}

template <typename Sink>
int Writer<Sink>::fileIndexOf(const QString &fileKey) const
{
    if (fileKey.isEmpty())
        return -1;
    for (int index = m_context.files.size() - 1; index >= 0; --index) {
        if (m_context.files.at(index).fileKey == fileKey)
            return index;
    }
    throw writeError(writerText("The layout shows the file %1, which is not in its file "
                                "table.")
                         .arg(fileKey));
}

template <typename Sink>
void Writer<Sink>::addItemAttributes(const LayoutDocItem &item)
{
    attribute(kItemType, item.itemType);
    if (item.subtype != -1) {
        const LayoutNameTable *table = itemSubtypeTable(item.itemType);
        if (!table) {
            // The reader gives such an item no subtype whatever it says.
            m_log << writerText("%1: an item of this type has no subtype; its subtype "
                                "is not saved.")
                         .arg(item.itemType);
        } else {
            const QString name = table->nameOf(item.subtype);
            if (name.isEmpty()) {
                m_log << writerText("%1: the subtype %2 has no name.").arg(item.itemType).arg(item.subtype);
                throw writeError(writerText("An item of type %1 has the subtype %2, which "
                                            "has no name.")
                                     .arg(item.itemType)
                                     .arg(item.subtype));
            }
            attribute(kSubtype, name);
        }
    }
    // A single-scan layout keeps the scan ids its items have, so that its
    // further sheets and items without views read back as they were.
    if (m_context.kind != LayoutContext::SingleScan || item.scanId != -1)
        attribute(kScanId, item.scanId);
    if (m_context.kind == LayoutContext::MultiFile)
        attribute(kFileIndex, fileIndexOf(item.fileKey));
    if (!item.noSource)
        attribute(kSourceCursorId, item.sourceCursorId);
    if (item.secondSourceCursorId != -1)
        attribute(kSecondSourceCursorId, item.secondSourceCursorId);
}

template <typename Sink>
bool Writer<Sink>::writeItemChildren(const LayoutDocItem &item)
{
    return writeContent(item.content) && writeLayers(item.cursors, QLatin1String(kCursor))
        && writeLayers(item.secondLayers, QLatin1String(kSecondLayer));
}

template <typename Sink>
bool Writer<Sink>::writeContent(const QDomDocument &content)
{
    const QDomElement element = content.documentElement();
    return element.isNull() || m_sink.writeCopy(element);
}

template <typename Sink>
bool Writer<Sink>::writeLayers(const std::vector<LayoutDocLayer> &layers, const QString &tag)
{
    for (const LayoutDocLayer &layer : layers) {
        const QString kindName = LayoutNameTable::layerKindNames().nameOf(layer.kind);
        if (kindName.isEmpty())
            throw writeError(writerText("A cursor of the layout has the kind %1, which has "
                                        "no name.")
                                 .arg(layer.kind));
        if (layer.id <= 0)
            throw writeError(writerText("A cursor of the layout has the id %1; ids are "
                                        "greater than 0.")
                                 .arg(layer.id));
        m_sink.startElement(tag);
        attribute(kLayerId, layer.id);
        attribute(kLayerType, kindName);
        if (!writeContent(layer.content))
            return false;
        m_sink.endElement();
    }
    return true;
}

template <typename Sink>
void Writer<Sink>::writeLink(const LayoutCursorLink &link)
{
    const int numbers[] = {link.ownerLayerId, link.ownerIndex, link.referencedLayerId, link.referencedIndex, link.code};
    for (const int number : numbers) {
        if (number < 0)
            throw writeError(writerText("A link between two cursors of the layout holds "
                                        "the negative number %1.")
                                 .arg(number));
    }
    m_sink.startElement(QLatin1String(kLink));
    attribute(kFirstCursorId, link.ownerLayerId);
    attribute(kFirstIndex, link.ownerIndex);
    attribute(kSecondCursorId, link.referencedLayerId);
    attribute(kSecondIndex, link.referencedIndex);
    // Kinds beyond the ten names are written as "TenWayChoice::n(BAD)",
    // which no reader takes.
    attribute(kAxisKind, hmi::param::enumValueName<TenWayChoice>(link.code));
    m_sink.endElement();
}

// The log lines of the write, also when it fails.
template <typename Sink>
bool writeAndLog(Writer<Sink> &writer)
{
    try {
        const bool written = writer.write();
        if (written)
            writer.logLines();
        return written;
    } catch (const HException &) {
        writer.logLines();
        throw;
    }
}

} // namespace

void writeLayoutDoc(LayoutXmlDoc &document, const LayoutContext &context)
{
    DomSink sink(document.document());
    Writer<DomSink> writer(sink, context);
    writeAndLog(writer);
}

QByteArray writeLayoutBytes(const LayoutContext &context, int indent, const QString &path)
{
    hmi::param::DomBytesWriter bytes(indent);
    Writer<hmi::param::DomBytesWriter> writer(bytes, context);
    if (writeAndLog(writer)) {
        HXmlDoc::refuseTooDeepToWrite(bytes.deepest(), path);
        return bytes.bytes();
    }
    LayoutXmlDoc document;
    writeLayoutDoc(document, context);
    HXmlDoc::refuseTooDeepToWrite(HXmlDoc::nestingDepth(document), path);
    return hmi::param::domBytes(document, indent);
}
