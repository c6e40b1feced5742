#include "config/views/twopointcursorproperties.h"

#include "config/layers/cursormeasurements.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/values/valueleaf.h"

#include <QDomElement>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// The second choices that version 1 stored under other numbers.
const char *const kRenamedSecondChoices[][2] = {{"1", "4"}, {"4", "1"}};

QDomElement valueElement(QDomElement &owner, const QString &tag, const QString &value)
{
    QDomElement element = owner.ownerDocument().createElement(tag);
    element.setAttribute(QStringLiteral("value"), value);
    return element;
}

} // namespace

const char *const TwoPointCursorProperties::oldSynchronisationKey = "synchronised";
const char *const TwoPointCursorProperties::synchronisationModeKey = "syncMode";

TwoPointCursorProperties::TwoPointCursorProperties(Param *parent, const QString &name, int layerKind)
    : LayerPropertiesEntry(parent, name)
    , m_layerKind(layerKind)
{
    ParamLocker locker;
    const bool distinct = layerKind == distinctKind;
    new CursorMeasurements(this, QStringLiteral("firstPoint"));
    new CursorMeasurements(this, QStringLiteral("secondPoint"));
    auto *trigger = new Parameter::EntryC034(this, QStringLiteral("triggeredBy"));
    trigger->setValue(TwoWayChoiceK(distinct ? 1 : 0));
    m_triggeredBy = trigger;
    auto *second = new hmi::param::ValueLeaf<hmi::param::IntKindA>(this, QStringLiteral("secondChoice"));
    second->setValue(distinct ? 4 : 0);
    m_secondChoice = second;
}

TwoPointCursorProperties::~TwoPointCursorProperties() = default;

bool TwoPointCursorProperties::copySettingsFrom(const TwoPointCursorProperties &other)
{
    if (other.copyKind() != copyKind())
        return false;
    ParamLocker locker;
    auto *trigger = static_cast<Parameter::EntryC034 *>(m_triggeredBy);
    return trigger->setValue(TwoWayChoiceK(other.triggeredBy()->integerValue()));
}

QDomElement TwoPointCursorProperties::upgradedElement(const QDomElement &element)
{
    QDomElement upgraded = element.cloneNode(true).toElement();
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored >= currentVersion)
        return upgraded;
    if (stored <= 1) {
        const QDomElement old = upgraded.firstChildElement(QStringLiteral("secondChoice"));
        if (old.hasAttribute(QStringLiteral("value"))) {
            QString value = old.attribute(QStringLiteral("value"));
            for (const auto &renamed : kRenamedSecondChoices) {
                if (value == QLatin1String(renamed[0])) {
                    value = QString::fromLatin1(renamed[1]);
                    break;
                }
            }
            upgraded.replaceChild(valueElement(upgraded, old.tagName(), value), old);
        }
    }
    const QDomElement flag = upgraded.firstChildElement(QString::fromLatin1(oldSynchronisationKey));
    if (flag.hasAttribute(QStringLiteral("value"))) {
        const QStringList modes = hmi::param::enumleaf::storedTexts(qMetaTypeId<ThreeWayChoiceC>(), 3);
        const bool synchronised = flag.attribute(QStringLiteral("value")) == QLatin1String("true");
        upgraded.replaceChild(
            valueElement(upgraded, QString::fromLatin1(synchronisationModeKey), modes.value(synchronised ? 1 : 0)),
            flag);
    }
    return upgraded;
}

void TwoPointCursorProperties::readXml(const QDomElement &element)
{
    ParamLocker locker;
    if (hmi::param::readXmlVersion(element) >= currentVersion) {
        readChildrenXml(element);
        return;
    }
    readChildrenXml(upgradedElement(element));
}
