/*
 * Shared descent of the tree walks; it adds to the stack without clearing it, and a null node
 * gives null.
 */
#include "layout/sheet/walkdescent.h"

#include "layout/sheet/childsheet.h"

ChildSheet *descendToLeaf(ChildSheet *node, QStack<ChildSheet *> &stack)
{
    while (node && !node->isLeaf()) {
        stack.push(node);
        node = node->firstChild();
    }
    return node;
}
