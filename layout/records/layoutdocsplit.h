#pragma once

#include <vector>

struct LayoutDocSplitChild;

// A node of a sheet's split description: a leaf (no children), filled by the
// item record whose node id is its id, or a node whose children share its
// length, stacked (orientation 1) or side by side (orientation 2). A new node
// takes a fresh id from the one process-wide id counter; a copy or an
// assignment takes the source's id with its orientation and children.
struct LayoutDocSplit
{
    enum Orientation : int {
        Leaf = 0,
        Stacked = 1,
        SideBySide = 2
    };

    LayoutDocSplit();

    // Orientation 0 and no children; the id stays.
    void clear();
    bool isLeaf() const { return children.empty(); }

    int id;
    int orientation = Leaf;
    std::vector<LayoutDocSplitChild> children;
};

// A child entry: the child node and its share of the parent's length (only
// the ratio between siblings matters).
struct LayoutDocSplitChild : LayoutDocSplit
{
    LayoutDocSplitChild() = default;
    LayoutDocSplitChild(const LayoutDocSplit &node, int extent)
        : LayoutDocSplit(node)
        , extent(extent)
    {
    }

    int extent = 0;
};

// Turns the description below the node into the binary tree that the layout
// tree builds: a node with one child becomes that child (keeping its own
// place and extent), and the first two of more than two children are joined
// into a new node (fresh id, the parent's orientation, the sum of their
// extents) until two remain, nested to the left. Leaves stay as they are.
void binarizeSplitDescription(LayoutDocSplit &node);
