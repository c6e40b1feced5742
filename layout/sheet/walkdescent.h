#pragma once

#include <QStack>

class ChildSheet;

// The first leaf below the node, the splitter nodes on the way pushed.
ChildSheet *descendToLeaf(ChildSheet *node, QStack<ChildSheet *> &stack);
