#include "param/core/readchildelementinto.h"

#include "param/core/paramlist.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

namespace hmi {
namespace param {

Param *readChildElementInto(ParamList *list, const XmlSnapshot &snapshot, Param *element)
{
    const QDomElement stored = snapshot.firstChildElement();
    // A null element would make the list drop the target when the versions
    // differ, and re-create it without a name.
    if (stored.isNull())
        throw HException(QStringLiteral("Cannot read into %1: the document holds no element.").arg(element->path()),
                         HException::MissingElement);
    // A copy: the snapshot's copies share one DOM tree.
    QDomElement renamed = stored.cloneNode(true).toElement();
    renamed.setTagName(element->objectName());
    return list->readElementXml(renamed, element);
}

} // namespace param
} // namespace hmi
