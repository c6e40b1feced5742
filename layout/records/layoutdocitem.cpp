/*
 * Copies and moves the item record field by field, because a plain QDomDocument copy would share
 * its nodes with the source. Copy construction sends the content through deepCopyOf, moves send it
 * through takeDocument, and copy assignment is put together from the two. Both constructors and
 * the move assignment list the fields by hand, so a new field must be added to all three or it is
 * silently lost.
 */
#include "layout/records/layoutdocitem.h"

#include "layout/records/domcopy.h"

#include <utility>

LayoutDocItem::LayoutDocItem(const LayoutDocItem &other)
    : nodeId(other.nodeId)
    , scanId(other.scanId)
    , fileKey(other.fileKey)
    , itemType(other.itemType)
    , subtype(other.subtype)
    , noSource(other.noSource)
    , sourceCursorId(other.sourceCursorId)
    , secondSourceCursorId(other.secondSourceCursorId)
    , cursors(other.cursors)
    , secondLayers(other.secondLayers)
    , content(deepCopyOf(other.content, contentTypeName()))
    , fileIndex(other.fileIndex)
{
}

LayoutDocItem::LayoutDocItem(LayoutDocItem &&other) noexcept
    : nodeId(other.nodeId)
    , scanId(other.scanId)
    , fileKey(std::move(other.fileKey))
    , itemType(std::move(other.itemType))
    , subtype(other.subtype)
    , noSource(other.noSource)
    , sourceCursorId(other.sourceCursorId)
    , secondSourceCursorId(other.secondSourceCursorId)
    , cursors(std::move(other.cursors))
    , secondLayers(std::move(other.secondLayers))
    , content(takeDocument(other.content))
    , fileIndex(other.fileIndex)
{
}

LayoutDocItem &LayoutDocItem::operator=(const LayoutDocItem &other)
{
    if (this != &other) {
        // The copy is finished before this record is touched, so an exception thrown while copying
        // leaves it unchanged; the move that follows is noexcept.
        LayoutDocItem copy(other);
        *this = std::move(copy);
    }
    return *this;
}

LayoutDocItem &LayoutDocItem::operator=(LayoutDocItem &&other) noexcept
{
    if (this != &other) {
        nodeId = other.nodeId;
        scanId = other.scanId;
        fileKey = std::move(other.fileKey);
        itemType = std::move(other.itemType);
        subtype = other.subtype;
        noSource = other.noSource;
        sourceCursorId = other.sourceCursorId;
        secondSourceCursorId = other.secondSourceCursorId;
        cursors = std::move(other.cursors);
        secondLayers = std::move(other.secondLayers);
        content = takeDocument(other.content);
        fileIndex = other.fileIndex;
    }
    return *this;
}

QString LayoutDocItem::contentTypeName()
{
    return QStringLiteral("options");
}
