#include "param/catalogue/sectionlists.h"

#include "param/core/paramlocker.h"

#include <QDomElement>

FirstChildTaggedList::~FirstChildTaggedList() = default;

void FirstChildTaggedList::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    QDomElement copy = element.cloneNode(true).toElement();
    if (childCount() > 0)
        copy.setTagName(childAt(0)->objectName());
    ParamList::readXml(copy);
}
