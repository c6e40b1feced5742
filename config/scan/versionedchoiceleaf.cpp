/*
 * Shows the computed factor in the text of the automatic sub-sampling value and reads elements of
 * older versions. valueText() and allowedValues() share automaticText(), which dereferences the
 * factor leaf, so both test that pointer first and keep the base text without it.
 */
#include "config/scan/versionedchoiceleaf.h"

#include "param/core/leaf.h"
#include "param/enums/enumvaluename.h"
#include "param/units/namedvaluelist.h"

#include <QCoreApplication>
#include <QDomElement>

VersionedChoiceLeaf::VersionedChoiceLeaf(hmi::param::Param *parent, const QString &name,
                                         const hmi::param::Leaf *automaticFactor)
    : FileBoundLeaf(parent, name)
    , m_automaticFactor(automaticFactor)
{
}

VersionedChoiceLeaf::~VersionedChoiceLeaf() = default;

QString VersionedChoiceLeaf::automaticText() const
{
    return QCoreApplication::translate("VersionedChoiceLeaf", "Auto (x%1)").arg(m_automaticFactor->integerValue());
}

QString VersionedChoiceLeaf::valueText() const
{
    hmi::param::ParamLocker locker;
    if (m_automaticFactor && value() == AutomaticSubSampling)
        return automaticText();
    return FileBoundLeaf::valueText();
}

hmi::param::NamedValueList VersionedChoiceLeaf::allowedValues(bool filter) const
{
    hmi::param::ParamLocker locker;
    hmi::param::NamedValueList values = hmi::param::NamedValueList::deepCopy(FileBoundLeaf::allowedValues(filter));
    // Relies on the automatic entry being last in the base list; an empty list has no last entry
    // to rename.
    if (m_automaticFactor && value() == AutomaticSubSampling && !values.isEmpty())
        values.last().first = automaticText();
    return values;
}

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
    // A QDomElement is a handle on a shared node, so setting the attribute without a deep clone
    // would alter the caller's document.
    QDomElement copy = element.cloneNode(true).toElement();
    // Only versions 0 and 1 get the new name; version 2 is read as it stands.
    if (stored <= 1 && element.attribute(valueAttribute) == obsoleteName())
        copy.setAttribute(valueAttribute, hmi::param::enumValueName(AutomaticSubSampling));
    FileBoundLeaf::readXml(copy);
}
