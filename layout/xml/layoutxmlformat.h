#pragma once

#include <QDomElement>
#include <QLatin1String>

// The element and attribute names of layout XML, in one place for the writer
// and the readers. Element names are matched in any letter case, except the
// file table's, which is found by its exact name; attribute names are
// matched exactly. Stored files and other inspectors rely on every name.
namespace LayoutXmlFormat {

// Elements.
constexpr char kRoot[] = "QuillonLayout";
constexpr char kFileTable[] = "FileTable";
constexpr char kFile[] = "File";
constexpr char kSheetGroup[] = "SheetGroup";
constexpr char kSheet[] = "Sheet";
constexpr char kRow[] = "Row";
constexpr char kColumn[] = "Column";
constexpr char kItem[] = "Item";
constexpr char kContent[] = "options";
constexpr char kCursor[] = "Cursor";
constexpr char kSecondLayer[] = "Annotation";
constexpr char kCursorLinks[] = "CursorLinks";
constexpr char kLink[] = "Link";

// Attributes of the root.
constexpr char kVersion[] = "version";
constexpr char kLayoutName[] = "name";
constexpr char kLayoutDescription[] = "description";
constexpr char kLayoutPath[] = "path";
// Written as the version; no reader tests it.
constexpr int kVersionNumber = 1;

// Attributes of a file element.
constexpr char kFileNumber[] = "number";
constexpr char kFilePath[] = "path";

// Attribute of a sheet element.
constexpr char kSheetName[] = "name";

// Attributes of node elements: the share a parent stacking its children
// (row) or placing them side by side (column) gives one of them.
constexpr char kRowExtent[] = "rowExtent";
constexpr char kColumnExtent[] = "columnExtent";
// What the root node of a sheet is written with.
constexpr int kRootExtent = 100;

// Attributes of an item element.
constexpr char kItemType[] = "type";
constexpr char kSubtype[] = "subtype";
constexpr char kScanId[] = "scanId";
constexpr char kFileIndex[] = "fileIndex";
constexpr char kSourceCursorId[] = "sourceCursorId";
constexpr char kSecondSourceCursorId[] = "secondSourceCursorId";
// The type of an item element that names none.
constexpr char kDefaultItemType[] = "HViewFrame";

// Attributes of cursor and second-list elements.
constexpr char kLayerId[] = "id";
constexpr char kLayerType[] = "type";

// Attributes of a link element.
constexpr char kFirstCursorId[] = "firstCursorId";
constexpr char kFirstIndex[] = "firstIndex";
constexpr char kSecondCursorId[] = "secondCursorId";
constexpr char kSecondIndex[] = "secondIndex";
constexpr char kAxisKind[] = "axisKind";

// Whether the node is an element of the name in any letter case.
inline bool isElementNamed(const QDomNode &node, const char *name)
{
    return node.isElement() && node.toElement().tagName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace LayoutXmlFormat
