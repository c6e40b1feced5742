#include "config/scan/versionedchoiceleaf.h"

#include "param/enums/enumvaluename.h"

#include <QDomElement>

VersionedChoiceLeaf::~VersionedChoiceLeaf() = default;

QString VersionedChoiceLeaf::obsoleteName()
{
    return QStringLiteral("Automatic");
}

void VersionedChoiceLeaf::readXml(const QDomElement &element)
{
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored == version()) {
        FileBoundLeaf::readXml(element);
        return;
    }
    const QString valueAttribute = QStringLiteral("value");
    QDomElement copy = element.cloneNode(true).toElement();
    if (stored <= 1 && element.attribute(valueAttribute) == obsoleteName())
        copy.setAttribute(valueAttribute, hmi::param::enumValueName<NineWayChoice>(8));
    FileBoundLeaf::readXml(copy);
}
