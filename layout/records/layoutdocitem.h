#pragma once

#include "layout/records/layoutdoclayer.h" // held by value

#include <QDomDocument>
#include <QString>

#include <vector>

// The record of what fills one leaf of a sheet's split description: the
// item's type and identity, its cursors, its second layer list and its own
// saved settings. A copy holds documents of its own: nothing of it shares a
// DOM node with its source, and a copied content document is named
// "options" whatever its source's type name was.
struct LayoutDocItem
{
    LayoutDocItem() = default;
    LayoutDocItem(const LayoutDocItem &other);
    LayoutDocItem(LayoutDocItem &&other) noexcept;
    LayoutDocItem &operator=(const LayoutDocItem &other);
    LayoutDocItem &operator=(LayoutDocItem &&other) noexcept;
    ~LayoutDocItem() = default;

    // The id of the leaf the item fills.
    int nodeId = 0;
    // The index of the scan in the scan list of the item's file; -1 none.
    int scanId = -1;
    // The file id of the open file the item shows; empty when not bound.
    QString fileKey;
    // The key of the item factory ("HViewFrame", "LayoutItemDefault", ...).
    QString itemType;
    // The kind code of the content (for "HViewFrame" the view type); -1 none.
    int subtype = -1;
    // The item was not extracted from a cursor.
    bool noSource = true;
    // The cursor record (of another item of the same document) the item was
    // extracted from, and a second source cursor; -1 none.
    int sourceCursorId = -1;
    int secondSourceCursorId = -1;
    std::vector<LayoutDocLayer> cursors;
    std::vector<LayoutDocLayer> secondLayers;
    // The item's own settings, document element "options"; null when none.
    QDomDocument content;
    // The index of the item's file in its context's file table; -1 none.
    int fileIndex = -1;

    // The name of the document type and element of a content.
    static QString contentTypeName();
};
