#pragma once

#include <QStack>

class ChildSheet;

// The leaves of a split tree from left to right (first child before second,
// depth first): side by side left before right, stacked top before bottom.
class LeafWalk
{
public:
    explicit LeafWalk(const ChildSheet &root);
    // Advanced from the first leaf to the given one, or to the end.
    LeafWalk(const ChildSheet &root, const ChildSheet *leaf);
    LeafWalk(const LeafWalk &other) = default;
    // Only between walks of one tree; another tree's leaves this one.
    LeafWalk &operator=(const LeafWalk &other);

    void first();
    bool atEnd() const { return !m_ptrCurrent; }
    ChildSheet *current() const { return m_ptrCurrent; }
    LeafWalk &operator++();
    bool operator==(const LeafWalk &other) const { return m_ptrCurrent == other.m_ptrCurrent; }
    bool operator!=(const LeafWalk &other) const { return !(*this == other); }

private:
    const ChildSheet *m_ptrRoot;
    ChildSheet *m_ptrCurrent = nullptr;
    QStack<ChildSheet *> m_stack;
};
