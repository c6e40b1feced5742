#pragma once

#include <QDomDocument>

// The record of one layer of an item: a cursor, or an entry of its second
// layer list. A copy holds a document of its own: nothing of it shares a
// DOM node with its source.
struct LayoutDocLayer
{
    LayoutDocLayer() = default;
    LayoutDocLayer(const LayoutDocLayer &other);
    LayoutDocLayer(LayoutDocLayer &&other) noexcept;
    LayoutDocLayer &operator=(const LayoutDocLayer &other);
    LayoutDocLayer &operator=(LayoutDocLayer &&other) noexcept;
    ~LayoutDocLayer() = default;

    // The code of the layer kind.
    int kind = 0;
    // Unique within a layout context.
    int id = 0;
    // The layer's saved state; may be null.
    QDomDocument content;
};
