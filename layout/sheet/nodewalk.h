#pragma once

#include <QStack>

class ChildSheet;

// Every node of a split tree in order: the first subtree, the splitter
// node, then its second subtree.
class NodeWalk
{
public:
    explicit NodeWalk(const ChildSheet &root);
    NodeWalk(const NodeWalk &other) = default;
    // Only between walks of one tree; another tree's nodes this one.
    NodeWalk &operator=(const NodeWalk &other);

    void first();
    bool atEnd() const { return !m_ptrCurrent; }
    ChildSheet *current() const { return m_ptrCurrent; }
    NodeWalk &operator++();
    bool operator==(const NodeWalk &other) const { return m_ptrCurrent == other.m_ptrCurrent; }
    bool operator!=(const NodeWalk &other) const { return !(*this == other); }

private:
    const ChildSheet *m_ptrRoot;
    ChildSheet *m_ptrCurrent = nullptr;
    QStack<ChildSheet *> m_stack;
};
