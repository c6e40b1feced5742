#pragma once

#include <QList>
#include <QtGlobal>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// A link between two layers that a member of one layer holds to a node of
// another: the layer id and the index in that layer of the member's owner,
// the same of the referenced node's owner, and the member's code.
struct CrossReference
{
    qint32 ownerLayerId = 0;
    qint32 ownerIndex = -1;
    qint32 referencedLayerId = 0;
    qint32 referencedIndex = -1;
    qint32 code = 0;

    bool operator==(const CrossReference &other) const
    {
        return ownerLayerId == other.ownerLayerId && ownerIndex == other.ownerIndex
            && referencedLayerId == other.referencedLayerId && referencedIndex == other.referencedIndex
            && code == other.code;
    }
};

// Appends to the list the link that the node holds to the referenced node
// when their owners lie in two different layers. Nothing happens without a
// referenced node, within one layer, or when an owner or its layer cannot
// be found: the caller only collects what can be recorded.
void appendCrossReference(const hmi::param::Param &node, const hmi::param::Param *referenced, int code,
                          QList<CrossReference> &list);
