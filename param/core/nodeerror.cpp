/*
 * Builds the text of a typed-lookup error from the detail, the node's name and the type, and hands
 * it to HException as an internal error; a null node gives an empty name.
 */
#include "param/core/nodeerror.h"

#include "param/core/param.h"

namespace hmi {
namespace param {

namespace {

QString nodeErrorMessage(Param *node, const QString &typeName, const QString &detail, const QString &extra)
{
    const QString name = node ? node->objectName() : QString();
    return QStringLiteral("%1 (parent %2, type %3)%4").arg(detail, name, typeName, extra);
}

} // namespace

NodeError::NodeError(Param *node, const QString &typeName, const QString &detail, const QString &extra)
    : HException(nodeErrorMessage(node, typeName, detail, extra), HException::Internal)
{
}

} // namespace param
} // namespace hmi
