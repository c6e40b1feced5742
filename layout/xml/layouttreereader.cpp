/*
 * Walks the parsed XML tree once and fills a layout context from it. readLayoutSheets reads the
 * file table first, because the kind of layout it implies decides whether items must carry a file
 * index, and then goes through the sheet groups. For each sheet, TreeReader::readNode descends
 * through nested elements, building the split tree and appending items to the sheet's flat list;
 * an item is tied to its pane by the node's id alone. Damage is thrown as an exception, while
 * unknown parts are logged and passed over. Cross-checks between items are left to the
 * normalisation step.
 */
#include "layout/xml/layouttreereader.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutnametable.h"
#include "layout/xml/layoutsubtypetables.h"
#include "layout/xml/layoutxmldoc.h"
#include "layout/xml/layoutxmlformat.h"

#include "views/cursors/hviewcursormanager.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

using namespace LayoutXmlFormat;

namespace {

const char *const kTreeReaderContext = "LayoutTreeReader";

QString treeReaderText(const char *text)
{
    return QCoreApplication::translate(kTreeReaderContext, text);
}

HException readError(const QString &message)
{
    return HException(message, HException::FileFormat);
}

// A node that is not an element, such as text or a comment, yields an empty string.
QString attributeOf(const QDomNode &node, const char *name)
{
    return node.toElement().attribute(QLatin1String(name));
}

// Tells an absent attribute from an empty one, which attributeOf cannot: an empty attribute counts
// as carried.
bool carries(const QDomNode &node, const char *name)
{
    return node.isElement() && node.toElement().hasAttribute(QLatin1String(name));
}

// Extents are unsigned: a negative or unreadable one is refused.
int extentOf(const QDomNode &child, const char *name)
{
    // "120" gives 120 and "0" is accepted, while "-3", "12px" and an empty text are refused.
    bool ok = false;
    const QString text = attributeOf(child, name);
    const int extent = text.toInt(&ok, 10);
    if (!ok || extent < 0)
        throw readError(treeReaderText("%1: the %2 \"%3\" at line %4 is not a size.")
                            .arg(child.nodeName(), QLatin1String(name), text)
                            .arg(child.lineNumber()));
    return extent;
}

// A document of the type whose element is the subtree, moved out of the
// parsed document rather than copied: the parsed document is read once and
// then dropped, so nothing else sees the subtree go, and a session's
// contents are most of its nodes.
QDomDocument documentTaking(const QString &typeName, QDomElement subtree)
{
    QDomDocument document(typeName);
    document.appendChild(subtree);
    return document;
}

// Carries the document, for its id map, and the context being filled through the recursion. Both
// are held by reference and must outlive the reader, and context.kind must be set before the first
// readNode.
class TreeReader
{
public:
    TreeReader(LayoutXmlDoc &document, LayoutContext &context)
        : m_document(document)
        , m_context(context)
    {
    }

    void readFileTable(const QDomElement &table);
    void readNode(const QDomElement &element, HLayoutDoc &layout, LayoutDocSplit &node);

private:
    void readItem(const QDomElement &element, HLayoutDoc &layout, const LayoutDocSplit &node);
    void readLayers(const QDomElement &element, LayoutDocItem &item);
    int remappedAttribute(const QDomElement &element, const char *name);

    LayoutXmlDoc &m_document;
    LayoutContext &m_context;
};

void TreeReader::readFileTable(const QDomElement &table)
{
    // Walks all nodes rather than elements alone, so stray text is logged too.
    for (QDomNode child = table.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!isElementNamed(child, kFile)) {
            logError(treeReaderText("Layout file table: the entry %1 at line %2 is not a file and is skipped.")
                         .arg(child.nodeName())
                         .arg(child.lineNumber()));
            continue;
        }
        if (!carries(child, kFileNumber) || !carries(child, kFilePath))
            throw readError(
                treeReaderText("The file entry at line %1 lacks its number or its path.").arg(child.lineNumber()));
        const int number = attributeOf(child, kFileNumber).toInt();
        // Numbers must run 0, 1, 2 in the order of the entries, so that an item's file index is
        // directly a position in context.files. A skipped entry uses up no number.
        if (number != m_context.files.size())
            throw readError(treeReaderText("The file entry at line %1 has the number %2 where %3 was expected.")
                                .arg(child.lineNumber())
                                .arg(number)
                                .arg(m_context.files.size()));
        LayoutDocNode file;
        file.filePath = attributeOf(child, kFilePath);
        m_context.files.append(file);
    }
}

// Reads one element into the given node. An item fills the node, an element whose children have
// extents splits it, and any other element is transparent: its children are read into the same
// node.
void TreeReader::readNode(const QDomElement &element, HLayoutDoc &layout, LayoutDocSplit &node)
{
    if (isElementNamed(element, kItem)) {
        if (carries(element, kRowExtent) == carries(element, kColumnExtent))
            throw readError(treeReaderText("The item at line %1 needs exactly one of a row extent and a column extent.")
                                .arg(element.lineNumber()));
        // A missing type alone is acceptable, since readItem puts the default type in its place.
        if (!carries(element, kItemType) && !carries(element, kSubtype))
            throw readError(treeReaderText("The item at line %1 names neither its type nor its subtype.")
                                .arg(element.lineNumber()));
        readItem(element, layout, node);
        return;
    }
    enum class Extents {
        None,
        Row,
        Column
    };
    Extents kind = Extents::None;
    // Wider than an extent, because two extents of 2147483647 already exceed an int.
    qint64 sum = 0;
    const auto mixed = [](const QDomNode &child) {
        return readError(treeReaderText("%1: the pane at line %2 mixes row and column extents.")
                             .arg(child.nodeName())
                             .arg(child.lineNumber()));
    };
    // The first pass looks at all children before any is read, as the orientation must be known
    // and uniform for the whole pane. Children without an extent are allowed here.
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const bool row = carries(child, kRowExtent);
        const bool column = carries(child, kColumnExtent);
        if (row && column)
            throw mixed(child);
        if ((kind == Extents::Row && column) || (kind == Extents::Column && row))
            throw mixed(child);
        if (column) {
            sum += extentOf(child, kColumnExtent);
            kind = Extents::Column;
        } else if (row) {
            sum += extentOf(child, kRowExtent);
            kind = Extents::Row;
        }
    }
    // Also taken when all extents are 0. If several items then land on the same node,
    // dropItemsWithoutPane keeps the last of them.
    if (sum <= 0) {
        // No child takes a share: they stand in the element's place.
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            readNode(child, layout, node);
        return;
    }
    // Row extents of 300 and 100 give two panes stacked on each other, column extents two panes
    // side by side.
    node.orientation = kind == Extents::Row ? LayoutDocSplit::Stacked : LayoutDocSplit::SideBySide;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const char *extentName = carries(child, kColumnExtent) ? kColumnExtent
            : carries(child, kRowExtent)                       ? kRowExtent
                                                               : nullptr;
        // Tested before the child is read, so a pane beyond the limit costs no further descent.
        // Children without an extent do not count, as they become no pane.
        if (extentName && node.children.size() >= std::size_t(kMaxLayoutSplitChildren))
            throw readError(treeReaderText("The split pane at line %1 holds more than %2 panes.")
                                .arg(element.lineNumber())
                                .arg(kMaxLayoutSplitChildren));
        LayoutDocSplitChild split;
        readNode(child, layout, split);
        // The child was read all the same, so damage inside it is still refused. Its items are
        // already in the layout but point to a node that never joins the tree, and normalisation
        // drops them.
        if (!extentName)
            continue;
        split.extent = extentOf(child, extentName);
        node.children.push_back(std::move(split));
    }
}

// References go through the same id map as the cursors themselves, so both get the same fresh id
// whichever is read first.
int TreeReader::remappedAttribute(const QDomElement &element, const char *name)
{
    return m_document.remapLayoutId(attributeOf(element, name).toInt());
}

void TreeReader::readItem(const QDomElement &element, HLayoutDoc &layout, const LayoutDocSplit &node)
{
    LayoutDocItem item;
    item.nodeId = node.id;
    item.itemType = element.attribute(QLatin1String(kItemType), QLatin1String(kDefaultItemType));
    if (const LayoutNameTable *table = itemSubtypeTable(item.itemType)) {
        const QString text = attributeOf(element, kSubtype);
        // Set beforehand because codeOf leaves its target untouched when the text matches no name.
        item.subtype = 0;
        if (!table->codeOf(text, item.subtype))
            logError(treeReaderText("Layout item of type %1: unknown subtype \"%2\"; the subtype 0 is taken.")
                         .arg(item.itemType, text));
    }
    const bool multiFile = m_context.kind == LayoutContext::MultiFile;
    if (multiFile && !carries(element, kFileIndex))
        throw readError(treeReaderText("The item at line %1 has no file index, which a layout of several files needs.")
                            .arg(element.lineNumber()));
    if (!multiFile && carries(element, kFileIndex))
        throw readError(
            treeReaderText("The item at line %1 has a file index, which only a layout of several files may have.")
                .arg(element.lineNumber()));
    // Without the attribute the item has scan -1, which readScanUsage takes as naming no scan.
    item.scanId = element.attribute(QLatin1String(kScanId), QStringLiteral("-1")).toInt();
    // In a layout without a file table the attribute is absent and reads as 0, the position of the
    // one file record.
    item.fileIndex = attributeOf(element, kFileIndex).toInt();
    item.noSource = !element.hasAttribute(QLatin1String(kSourceCursorId));
    if (!item.noSource)
        item.sourceCursorId = remappedAttribute(element, kSourceCursorId);
    if (element.hasAttribute(QLatin1String(kSecondSourceCursorId)))
        item.secondSourceCursorId = remappedAttribute(element, kSecondSourceCursorId);
    readLayers(element, item);
    layout.items.push_back(std::move(item));
}

// Goes over the children twice: first to refuse bad or excess cursors and find the content, then
// to build the layers. Nothing is built for an item that the first walk refuses.
void TreeReader::readLayers(const QDomElement &element, LayoutDocItem &item)
{
    int cursorCount = 0;
    QDomElement content;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (isElementNamed(child, kCursor)) {
            if (!child.hasAttribute(QLatin1String(kLayerId)) || !child.hasAttribute(QLatin1String(kLayerType)))
                throw readError(
                    treeReaderText("The cursor at line %1 lacks its id or its type.").arg(child.lineNumber()));
            // A view holds no more: the records beyond would be built for
            // the view to refuse them one by one.
            if (++cursorCount > HViewCursorManager::maxCursors)
                throw readError(treeReaderText("The item at line %1 holds more than %2 cursors, which is all a "
                                               "view holds.")
                                    .arg(element.lineNumber())
                                    .arg(HViewCursorManager::maxCursors));
        } else if (isElementNamed(child, kContent)) {
            // The last one holds.
            content = child;
        }
    }
    // Done after the loop, because an element moved to another document loses its siblings here
    // and would end the walk early.
    if (!content.isNull())
        item.content = documentTaking(QLatin1String(kContent), content);
    // The second list belongs to an item with cursors.
    if (cursorCount == 0)
        return;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const bool cursor = isElementNamed(child, kCursor);
        if (!cursor && !isElementNamed(child, kSecondLayer))
            continue;
        LayoutDocLayer layer;
        const QString type = attributeOf(child, kLayerType);
        if (!LayoutNameTable::layerKindNames().codeOf(type, layer.kind)) {
            logError(treeReaderText("Layout cursor at line %1: unknown type \"%2\"; the cursor is skipped.")
                         .arg(child.lineNumber())
                         .arg(type));
            // An item extracted from the skipped cursor will find no owner for it, and
            // orderExtractions then refuses the layout.
            continue;
        }
        const int id = child.attribute(QLatin1String(kLayerId), QStringLiteral("-1")).toInt();
        // An absent id reads as -1 and an unreadable one as 0, so both are refused. First walk or
        // not, a second layer's id is tested here for the first time.
        if (id <= 0)
            throw readError(treeReaderText("The cursor at line %1 has the id %2; ids are greater than 0.")
                                .arg(child.lineNumber())
                                .arg(id));
        layer.id = m_document.remapLayoutId(id);
        // The saved state is an element; text beside it carries nothing.
        const QDomElement state = child.firstChildElement();
        // The first child element is the state; a cursor without one keeps its layer with no
        // content.
        if (!state.isNull())
            layer.content = documentTaking(child.tagName(), state);
        (cursor ? item.cursors : item.secondLayers).push_back(std::move(layer));
    }
    // Nor does an item whose cursors were all skipped keep one: saved, it
    // would not read back.
    if (item.cursors.empty())
        item.secondLayers.clear();
}

} // namespace

void readLayoutSheets(LayoutXmlDoc &document, const QDomElement &root, LayoutContext &context)
{
    TreeReader reader(document, context);
    // Found by its exact name.
    const QDomElement table = root.firstChildElement(QLatin1String(kFileTable));
    if (!table.isNull()) {
        context.kind = LayoutContext::MultiFile;
        reader.readFileTable(table);
    } else {
        // Provisional: readScanUsage changes it to SingleFile when the items turn out to use
        // several scans. It also requires the single file record added here.
        context.kind = LayoutContext::SingleScan;
        context.files.append(LayoutDocNode());
    }
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (isElementNamed(child, kSheetGroup)) {
            context.sheets.emplace_back();
            for (QDomNode entry = child.firstChild(); !entry.isNull(); entry = entry.nextSibling()) {
                // Every entry is a sheet of the group, an empty one when it
                // is not a sheet element.
                LayoutContext::SheetGroup &group = context.sheets.back();
                // Added before the entry is examined, so that a bad entry still takes its place
                // and the sheets after it keep their positions in the group.
                group.emplace_back();
                if (!isElementNamed(entry, kSheet)) {
                    logWarning(treeReaderText(
                                   "Layout sheet group: the entry %1 at line %2 is not a sheet; the sheet stays empty.")
                                   .arg(entry.nodeName())
                                   .arg(entry.lineNumber()));
                    continue;
                }
                // The reference holds through readNode, which adds to the sheet but never to the
                // group.
                HLayoutDoc &layout = group.back();
                layout.name = attributeOf(entry, kSheetName);
                reader.readNode(entry.toElement(), layout, layout.splitDescription);
            }
        } else if (child.nodeName() == QLatin1String(kFileTable) || isElementNamed(child, kCursorLinks)) {
            // The file table has been read above and cursor links are a known part that is not
            // read here, so neither deserves a warning.
            continue;
        } else {
            logWarning(treeReaderText("Layout: the entry %1 at line %2 is not a part of a layout and is skipped.")
                           .arg(child.nodeName())
                           .arg(child.lineNumber()));
        }
    }
}
