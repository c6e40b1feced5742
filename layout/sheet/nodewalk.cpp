/*
 * Walks splitter nodes and leaves in order, with a stack of the splitters whose first subtree is
 * being visited.
 */
#include "layout/sheet/nodewalk.h"

#include "layout/sheet/childsheet.h"
#include "layout/sheet/walkdescent.h"

NodeWalk::NodeWalk(const ChildSheet &root)
    : m_ptrRoot(&root)
{
    first();
}

NodeWalk &NodeWalk::operator=(const NodeWalk &other)
{
    if (other.m_ptrRoot == m_ptrRoot) {
        m_ptrCurrent = other.m_ptrCurrent;
        m_stack = other.m_stack;
    }
    return *this;
}

void NodeWalk::first()
{
    m_stack.clear();
    m_ptrCurrent = descendToLeaf(const_cast<ChildSheet *>(m_ptrRoot), m_stack);
}

NodeWalk &NodeWalk::operator++()
{
    // Popping a splitter makes it current, so it is off the stack before its second subtree is
    // entered. S(A, T(B, C)) gives A, S, B, T, C. Needs a current node, so check atEnd() before
    // advancing.
    if (m_ptrCurrent->isLeaf())
        m_ptrCurrent = m_stack.isEmpty() ? nullptr : m_stack.pop();
    else
        m_ptrCurrent = descendToLeaf(m_ptrCurrent->secondChild(), m_stack);
    return *this;
}
