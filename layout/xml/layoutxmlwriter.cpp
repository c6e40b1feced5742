#include "layout/xml/layoutxmlwriter.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutnametable.h"
#include "layout/xml/layoutsubtypetables.h"
#include "layout/xml/layoutxmldoc.h"
#include "layout/xml/layoutxmlformat.h"

#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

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

class Writer
{
public:
    Writer(QDomDocument &document, const LayoutContext &context)
        : m_document(document)
        , m_context(context)
    {
    }

    void writeNode(QDomElement &parent, const HLayoutDoc &layout, const LayoutDocSplit &node, int parentOrientation,
                   int extent);

private:
    const LayoutDocItem *itemOf(const HLayoutDoc &layout, const LayoutDocSplit &leaf) const;
    void writeItem(QDomElement &element, const LayoutDocItem &item);
    void writeLayers(QDomElement &element, const std::vector<LayoutDocLayer> &layers, const char *tag);
    int fileIndexOf(const QString &fileKey) const;

    QDomDocument &m_document;
    const LayoutContext &m_context;
};

void Writer::writeNode(QDomElement &parent, const HLayoutDoc &layout, const LayoutDocSplit &node, int parentOrientation,
                       int extent)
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
    QDomElement element = m_document.createElement(QLatin1String(item ? kItem : stacked ? kRow : kColumn));
    if (item)
        writeItem(element, *item);
    for (const LayoutDocSplitChild &child : node.children)
        writeNode(element, layout, child, node.orientation, child.extent);
    element.setAttribute(QLatin1String(stacked ? kRowExtent : kColumnExtent), extentText(extent));
    parent.appendChild(element);
}

const LayoutDocItem *Writer::itemOf(const HLayoutDoc &layout, const LayoutDocSplit &leaf) const
{
    // The last record of the leaf, as the layout tree shows it.
    for (auto item = layout.items.rbegin(); item != layout.items.rend(); ++item) {
        if (item->nodeId == leaf.id)
            return &*item;
    }
    return nullptr;
}

int Writer::fileIndexOf(const QString &fileKey) const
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

void Writer::writeItem(QDomElement &element, const LayoutDocItem &item)
{
    element.setAttribute(QLatin1String(kItemType), item.itemType);
    if (item.subtype != -1) {
        const LayoutNameTable *table = itemSubtypeTable(item.itemType);
        if (!table) {
            // The reader gives such an item no subtype whatever it says.
            logCritical(writerText("%1: an item of this type has no subtype; its subtype "
                                   "is not saved.")
                            .arg(item.itemType));
        } else {
            const QString name = table->nameOf(item.subtype);
            if (name.isEmpty()) {
                logCritical(writerText("%1: the subtype %2 has no name.").arg(item.itemType).arg(item.subtype));
                throw writeError(writerText("An item of type %1 has the subtype %2, which "
                                            "has no name.")
                                     .arg(item.itemType)
                                     .arg(item.subtype));
            }
            element.setAttribute(QLatin1String(kSubtype), name);
        }
    }
    // A single-scan layout keeps the scan ids its items have, so that its
    // further sheets and items without views read back as they were.
    if (m_context.kind != LayoutContext::SingleScan || item.scanId != -1)
        element.setAttribute(QLatin1String(kScanId), item.scanId);
    if (m_context.kind == LayoutContext::MultiFile)
        element.setAttribute(QLatin1String(kFileIndex), fileIndexOf(item.fileKey));
    if (!item.noSource)
        element.setAttribute(QLatin1String(kSourceCursorId), item.sourceCursorId);
    if (item.secondSourceCursorId != -1)
        element.setAttribute(QLatin1String(kSecondSourceCursorId), item.secondSourceCursorId);
    const QDomElement content = item.content.documentElement();
    if (!content.isNull())
        element.appendChild(m_document.importNode(content, true));
    writeLayers(element, item.cursors, kCursor);
    writeLayers(element, item.secondLayers, kSecondLayer);
}

void Writer::writeLayers(QDomElement &element, const std::vector<LayoutDocLayer> &layers, const char *tag)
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
        QDomElement layerElement = m_document.createElement(QLatin1String(tag));
        layerElement.setAttribute(QLatin1String(kLayerId), layer.id);
        layerElement.setAttribute(QLatin1String(kLayerType), kindName);
        const QDomElement content = layer.content.documentElement();
        if (!content.isNull())
            layerElement.appendChild(m_document.importNode(content, true));
        element.appendChild(layerElement);
    }
}

QDomElement linkElement(QDomDocument &document, const LayoutCursorLink &link)
{
    const int numbers[] = {link.ownerLayerId, link.ownerIndex, link.referencedLayerId, link.referencedIndex, link.code};
    for (const int number : numbers) {
        if (number < 0)
            throw writeError(writerText("A link between two cursors of the layout holds "
                                        "the negative number %1.")
                                 .arg(number));
    }
    QDomElement element = document.createElement(QLatin1String(kLink));
    element.setAttribute(QLatin1String(kFirstCursorId), link.ownerLayerId);
    element.setAttribute(QLatin1String(kFirstIndex), link.ownerIndex);
    element.setAttribute(QLatin1String(kSecondCursorId), link.referencedLayerId);
    element.setAttribute(QLatin1String(kSecondIndex), link.referencedIndex);
    // Kinds beyond the ten names are written as "TenWayChoice::n(BAD)",
    // which no reader takes.
    element.setAttribute(QLatin1String(kAxisKind), hmi::param::enumValueName<TenWayChoice>(link.code));
    return element;
}

} // namespace

void writeLayoutDoc(LayoutXmlDoc &document, const LayoutContext &context)
{
    QDomDocument &dom = document.document();
    dom = QDomDocument(QLatin1String(kRoot));
    QDomElement root = dom.createElement(QLatin1String(kRoot));
    root.setAttribute(QLatin1String(kVersion), kVersionNumber);
    root.setAttribute(QLatin1String(kLayoutName), context.layoutName);
    root.setAttribute(QLatin1String(kLayoutDescription), context.layoutDescription);
    root.setAttribute(QLatin1String(kLayoutPath), context.path);
    if (context.kind == LayoutContext::MultiFile) {
        QDomElement table = dom.createElement(QLatin1String(kFileTable));
        for (int index = 0; index < context.files.size(); ++index) {
            QDomElement file = dom.createElement(QLatin1String(kFile));
            file.setAttribute(QLatin1String(kFileNumber), index);
            file.setAttribute(QLatin1String(kFilePath), context.files.at(index).filePath);
            table.appendChild(file);
        }
        root.appendChild(table);
    }
    Writer writer(dom, context);
    for (const LayoutContext::SheetGroup &group : context.sheets) {
        QDomElement groupElement = dom.createElement(QLatin1String(kSheetGroup));
        for (const HLayoutDoc &layout : group) {
            QDomElement sheet = dom.createElement(QLatin1String(kSheet));
            sheet.setAttribute(QLatin1String(kSheetName), layout.name);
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
            writer.writeNode(sheet, layout, layout.splitDescription, across, kRootExtent);
            groupElement.appendChild(sheet);
        }
        root.appendChild(groupElement);
    }
    QDomElement links = dom.createElement(QLatin1String(kCursorLinks));
    for (const LayoutCursorLink &link : context.cursorLinks)
        links.appendChild(linkElement(dom, link));
    root.appendChild(links);
    dom.appendChild(root);
}

QByteArray writeLayoutText(LayoutXmlDoc &document, const LayoutContext &context)
{
    writeLayoutDoc(document, context);
    return document.toXmlBytes();
}
