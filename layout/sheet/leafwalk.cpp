/*
 * Walks the leaves of a split tree without recursion or parent pointers, using a stack of splitter
 * nodes. The stack holds the ancestors of the current leaf, whichever side the walk went down.
 */
#include "layout/sheet/leafwalk.h"

#include "layout/sheet/childsheet.h"
#include "layout/sheet/walkdescent.h"

LeafWalk::LeafWalk(const ChildSheet &root)
    : m_ptrRoot(&root)
{
    first();
}

LeafWalk::LeafWalk(const ChildSheet &root, const ChildSheet *leaf)
    : LeafWalk(root)
{
    while (!atEnd() && m_ptrCurrent != leaf)
        ++*this;
}

LeafWalk &LeafWalk::operator=(const LeafWalk &other)
{
    if (other.m_ptrRoot == m_ptrRoot) {
        m_ptrCurrent = other.m_ptrCurrent;
        m_stack = other.m_stack;
    }
    return *this;
}

void LeafWalk::first()
{
    m_stack.clear();
    m_ptrCurrent = descendToLeaf(const_cast<ChildSheet *>(m_ptrRoot), m_stack);
}

LeafWalk &LeafWalk::operator++()
{
    // Climbs while the current node is a second child, then enters the second subtree of the
    // nearest splitter left. For S(A, T(B, C)) the walk starts at A with S stacked, goes to B with
    // S and T stacked, then to C; from C it climbs over T and S, the stack empties and the walk
    // ends.
    while (!m_stack.isEmpty() && m_ptrCurrent == m_stack.top()->secondChild())
        m_ptrCurrent = m_stack.pop();
    m_ptrCurrent = m_stack.isEmpty() ? nullptr : descendToLeaf(m_stack.top()->secondChild(), m_stack);
    return *this;
}
