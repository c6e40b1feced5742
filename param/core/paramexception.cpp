/*
 * Holds a tree-access failure whose text is either given at construction or composed from node and
 * name when message is called; in the second case the node must still be alive at that time.
 */
#include "param/core/paramexception.h"

#include "param/core/param.h"

namespace hmi {
namespace param {

ParamException::ParamException(Param *node, const QString &name)
    : HException(QString(), HException::TreeAccess)
    , m_node(node)
    , m_name(name)
    , m_hasMessage(false)
{
}

ParamException::ParamException(const QString &message)
    : HException(message, HException::TreeAccess)
    , m_node(nullptr)
    , m_hasMessage(true)
{
}

QString ParamException::message() const
{
    if (m_hasMessage)
        return HException::message();
    // A null name, unlike an empty one, falls through to the general text.
    if (m_node && !m_name.isNull())
        return QStringLiteral("Node %1 has no child named '%2'.").arg(m_node->path(), m_name);
    return QStringLiteral("Parameter node not found.");
}

} // namespace param
} // namespace hmi
