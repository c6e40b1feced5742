#pragma once

class LayoutNameTable;
class QString;

// The subtype name table of an item type (matched exactly): the view types
// of "HViewFrame", the kinds of 3D view of "LayoutItemModel3D"; null for
// every other type, whose items carry no subtype.
const LayoutNameTable *itemSubtypeTable(const QString &itemType);
