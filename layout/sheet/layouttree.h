#pragma once

#include "layout/sheet/childsheet.h"     // the nodes' base class
#include "layout/sheet/layouttreebase.h" // base class
#include "layout/sheet/leafwalk.h"       // base class
#include "layout/sheet/nodewalk.h"       // base class

#include <utility>

// The split tree of one tab sheet: a root node of the application's node
// class (on ChildSheet) held as a member, and below it the panes and
// splitter nodes. What needs no node class is done by the base; this adds
// the node class to what it finds.
template <class Node>
class LayoutTree : public LayoutTreeBase
{
public:
    // The leaves from left to right (first child before second, depth
    // first): side by side left before right, stacked top before bottom.
    class LeafIterator : public LeafWalk
    {
    public:
        explicit LeafIterator(const LayoutTree &tree)
            : LeafWalk(tree.root())
        {
        }
        // Advanced from the first leaf to the given one, or to the end.
        LeafIterator(const LayoutTree &tree, const Node *leaf)
            : LeafWalk(tree.root(), leaf)
        {
        }

        Node *current() const { return static_cast<Node *>(LeafWalk::current()); }
        LeafIterator &operator++()
        {
            LeafWalk::operator++();
            return *this;
        }
        // The iterator as it was before.
        LeafIterator operator++(int)
        {
            LeafIterator before(*this);
            ++*this;
            return before;
        }
    };

    // Every node in order: the first subtree, the splitter node, then its
    // second subtree.
    class NodeIterator : public NodeWalk
    {
    public:
        explicit NodeIterator(const LayoutTree &tree)
            : NodeWalk(tree.root())
        {
        }

        Node *current() const { return static_cast<Node *>(NodeWalk::current()); }
        NodeIterator &operator++()
        {
            NodeWalk::operator++();
            return *this;
        }
        NodeIterator operator++(int)
        {
            NodeIterator before(*this);
            ++*this;
            return before;
        }
    };

    explicit LayoutTree(QWidget *parent = nullptr)
        : m_root(parent, nextRootId())
    {
        setRoot(&m_root);
        connectNode(&m_root);
    }
    // The root node takes the arguments after its parent and id.
    template <class First, class... Rest>
    LayoutTree(QWidget *parent, First &&first, Rest &&...rest)
        : m_root(parent, nextRootId(), std::forward<First>(first), std::forward<Rest>(rest)...)
    {
        setRoot(&m_root);
        connectNode(&m_root);
    }

    Node &root() { return m_root; }
    const Node &root() const { return m_root; }

    Node *findNodeByUuid(int id) const { return asNode(LayoutTreeBase::findNodeByUuid(id)); }
    Node *leafWithContent(const LayoutItem *item) const { return asNode(LayoutTreeBase::leafWithContent(item)); }
    Node *activeLeaf() { return asNode(LayoutTreeBase::activeLeaf()); }
    Node *focusLeaf(Node *leaf) { return asNode(LayoutTreeBase::focusLeaf(leaf)); }
    Node *focusNextLeaf() { return asNode(LayoutTreeBase::focusNextLeaf()); }
    Node *focusPreviousLeaf() { return asNode(LayoutTreeBase::focusPreviousLeaf()); }

private:
    // Every node below the root is made by the root's node class.
    static Node *asNode(ChildSheet *node) { return static_cast<Node *>(node); }

    Node m_root;
};
