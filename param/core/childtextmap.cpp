/*
 * Reads name and text from each direct child of one node under the global lock, without going down
 * to grandchildren.
 */
#include "param/core/childtextmap.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

namespace hmi {
namespace param {

QHash<QString, QString> childTextMap(Param *node)
{
    ParamLocker locker;
    QHash<QString, QString> texts;
    for (Param *child : node->children()) {
        const auto *leaf = qobject_cast<const Leaf *>(child);
        texts.insert(child->objectName(), leaf ? leaf->displayText() : child->displayName());
    }
    return texts;
}

} // namespace param
} // namespace hmi
