/*
 * Separates documents that share a tree, by cloning the root element or by handing the tree over.
 */
#include "layout/records/domcopy.h"

#include <QString>

QDomDocument deepCopyOf(const QDomDocument &source, const QString &typeName)
{
    if (source.isNull())
        return QDomDocument();
    QDomDocument copy(typeName);
    const QDomElement element = source.documentElement();
    // Nodes beside the root, such as comments, are left behind.
    if (!element.isNull())
        copy.appendChild(copy.importNode(element, true));
    return copy;
}

QDomDocument takeDocument(QDomDocument &source) noexcept
{
    QDomDocument taken = source;
    source = QDomDocument();
    return taken;
}
