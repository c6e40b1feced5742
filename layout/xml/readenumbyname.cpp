#include "layout/xml/readenumbyname.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace {

// The next element after this one in document order, without recursion and
// without a live node list (Qt rebuilds those after every change anywhere).
QDomElement nextInDocumentOrder(const QDomElement &element)
{
    const QDomElement child = element.firstChildElement();
    if (!child.isNull())
        return child;
    for (QDomNode node = element; !node.isNull(); node = node.parentNode()) {
        const QDomElement sibling = node.nextSiblingElement();
        if (!sibling.isNull())
            return sibling;
    }
    return QDomElement();
}

} // namespace

const QString &leafValueAttribute()
{
    static const QString name = QStringLiteral("value");
    return name;
}

bool firstLeafValueText(const QDomDocument &document, const QString &tagName, QString &text)
{
    QDomElement element = document.documentElement();
    while (!element.isNull() && element.tagName() != tagName)
        element = nextInDocumentOrder(element);
    if (element.isNull() || !element.hasAttribute(leafValueAttribute()))
        return false;
    text = element.attribute(leafValueAttribute());
    return true;
}
