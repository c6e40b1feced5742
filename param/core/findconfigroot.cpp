#include "param/core/findconfigroot.h"

#include "param/core/param.h"

#include "support/hexception.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

Param *findConfigRoot(Param *node)
{
    if (!node)
        throw HException(QStringLiteral("findConfigRoot was called without a node."), HException::Internal);
    for (Param *current = node; current; current = current->parentParam()) {
        if (current->kind() == Param::ConfigRootKind)
            return current;
    }
    throw HException(QCoreApplication::translate("hmi::param::Param", "No configuration encloses %1.")
                         .arg(node->path()),
                     HException::MissingElement);
}

} // namespace param
} // namespace hmi
