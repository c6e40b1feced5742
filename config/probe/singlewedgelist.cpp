#include "config/probe/singlewedgelist.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QDomElement>

SingleWedgeList::SingleWedgeList(hmi::param::Param *parent, const QString &name)
    : ParamList(parent, name, 0, 1)
{
    setMinimumCount(0);
}

SingleWedgeList::~SingleWedgeList() = default;

void SingleWedgeList::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    const QDomElement first = element.firstChildElement();
    if (first.isNull() || childCount() == 0) {
        // Files written before every probe held its wedge store a contact
        // probe without one: the element stays what the owner made.
        if (childCount() == 0)
            ParamList::readXml(element);
        return;
    }
    for (QDomElement further = first.nextSiblingElement(); !further.isNull(); further = further.nextSiblingElement()) {
        logWarning(QStringLiteral("%1: the stored element <%2> is left; the list holds one, read from <%3>")
                       .arg(parentParam() ? parentParam()->path() : path(), further.tagName(), first.tagName()));
    }
    QDomElement copy = element.cloneNode(false).toElement();
    QDomElement wedge = first.cloneNode(true).toElement();
    wedge.setTagName(childAt(0)->objectName());
    copy.appendChild(wedge);
    ParamList::readXml(copy);
}
