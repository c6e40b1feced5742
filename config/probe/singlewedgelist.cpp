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
        else
            readWithoutElement();
        return;
    }
    // One line for all of them: a damaged file may hold thousands.
    int further = 0;
    for (QDomElement e = first.nextSiblingElement(); !e.isNull(); e = e.nextSiblingElement())
        ++further;
    if (further > 0) {
        logWarning(QStringLiteral("%1: %2 further stored elements are left; the list holds one, read from <%3>")
                       .arg(parentParam() ? parentParam()->path() : path())
                       .arg(further)
                       .arg(first.tagName()));
    }
    QDomElement copy = element.cloneNode(false).toElement();
    QDomElement wedge = first.cloneNode(true).toElement();
    wedge.setTagName(childAt(0)->objectName());
    copy.appendChild(wedge);
    ParamList::readXml(copy);
}
