/*
 * Climbs from a node through its parents to the nearest configuration root, and throws when the
 * climb passes the topmost node without meeting one. The overload for mutable nodes runs the same
 * walk.
 */
#include "param/core/findconfigroot.h"

#include "param/core/param.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

ConfigRootNotFoundException::ConfigRootNotFoundException(const QString &nodePath)
    : HException(QCoreApplication::translate("hmi::param::Param", "No configuration encloses %1.").arg(nodePath),
                 HException::MissingElement)
{
}

const Param *findConfigRoot(const Param *node)
{
    if (!node)
        throw HException(QStringLiteral("findConfigRoot was called without a node."), HException::Internal);
    for (const Param *current = node; current; current = current->parentParam()) {
        if (current->kind() == Param::ConfigRootKind)
            return current;
    }
    throw ConfigRootNotFoundException(node->path());
}

Param *findConfigRoot(Param *node)
{
    // The cast to const picks the other overload; without it this function would call itself
    // without end.
    return const_cast<Param *>(findConfigRoot(static_cast<const Param *>(node)));
}

} // namespace param
} // namespace hmi
