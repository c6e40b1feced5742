/*
 * Gives split nodes their ids and reduces a description of any width until each node has either no
 * children or two. The reduction runs from the top down: a node is settled first, then its
 * children.
 */
#include "layout/records/layoutdocsplit.h"

#include "config/layers/layerproperties.h"

#include <QtGlobal>

#include <limits>
#include <utility>

LayoutDocSplit::LayoutDocSplit()
    : id(++LayerProperties::layerIdCounter())
{
}

void LayoutDocSplit::clear()
{
    orientation = Leaf;
    children.clear();
}

namespace {

// Extents come from files: two near the limit of an int stay at the limit.
int summedExtent(int first, int second)
{
    // Added in 64 bits, as overflow of an int is undefined: 2147483647 and 1 give 2147483647.
    const qint64 sum = qint64(first) + second;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
}

} // namespace

void binarizeSplitDescription(LayoutDocSplit &node)
{
    // A loop, since the child taken over may itself have a single child.
    while (node.children.size() == 1) {
        // Taken out first: the assignment replaces the list that holds it.
        LayoutDocSplit only = std::move(node.children.front());
        // The id comes along because item records find their leaf by it.
        node.id = only.id;
        node.orientation = only.orientation;
        node.children = std::move(only.children);
    }
    // Extents 1, 2, 3, 4 become 3, 3, 4 and then 6, 4.
    while (node.children.size() > 2) {
        LayoutDocSplitChild joined;
        joined.orientation = node.orientation;
        joined.extent = summedExtent(node.children[0].extent, node.children[1].extent);
        joined.children.push_back(std::move(node.children[0]));
        joined.children.push_back(std::move(node.children[1]));
        node.children.erase(node.children.begin(), node.children.begin() + 2);
        node.children.insert(node.children.begin(), std::move(joined));
    }
    for (LayoutDocSplitChild &child : node.children)
        binarizeSplitDescription(child);
}
