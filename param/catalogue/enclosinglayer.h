#pragma once

#include <QString>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// What the catalogue asks of the layer structure that encloses a node: its
// id and kind, and the place of a node among its points. The layer
// structures of views and cursors implement it; the catalogue, which lies
// below them, finds the nearest one above a node. Callers hold the
// parameter lock or take it through these services.
class EnclosingLayer
{
public:
    // The kinds a layer takes: the view's own layer and sixteen cursor kinds.
    static constexpr int kindCount = 17;

    virtual ~EnclosingLayer();

    virtual int layerId() const = 0;
    virtual int layerKind() const = 0;
    // The node's index among the layer's points; -1 when it is none of them.
    virtual int pointIndex(const hmi::param::Param *node) const = 0;

    // The nearest layer above the node, the node itself first. HException
    // code 1 naming the node's path when no layer encloses it.
    static const EnclosingLayer &of(const hmi::param::Param *node);
    static int layerIdOf(const hmi::param::Param *node);
    static int indexInLayer(const hmi::param::Param *node);
    // The text qualified by the translated name of the enclosing layer's
    // kind; a kind outside the seventeen is named by its number.
    static QString kindLabel(const hmi::param::Param *node, const QString &text);
    // The translated name of a layer kind.
    static QString kindName(int kind);
};
