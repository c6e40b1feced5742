#include "config/layers/twopointcursorproperties.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/enums/gatesyncmode.h"
#include "param/enums/gatetrigger.h"
#include "param/values/valueleaf.h"

#include <QDomElement>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace twopointcursorproperties {

// The second choices that version 1 stored under other numbers.
const char *const kRenamedSecondChoices[][2] = {{"1", "4"}, {"4", "1"}};

QDomElement valueElement(QDomElement &owner, const QString &tag, const QString &value)
{
    QDomElement element = owner.ownerDocument().createElement(tag);
    element.setAttribute(QStringLiteral("value"), value);
    return element;
}

} // namespace twopointcursorproperties

const char *const TwoPointCursorProperties::oldSynchronisationKey = "synchronised";
const char *const TwoPointCursorProperties::synchronisationModeKey = "syncMode";

TwoPointCursorProperties::TwoPointCursorProperties(hmi::param::ParamList *parent, const QString &name, int id, int kind,
                                                   const AxisPair &axes, const QString &viewKey)
    : LayerProperties(parent, name, id, kind, axes, viewKey)
{
    ParamLocker locker;
    const bool interfaceGate = kindValue() == interfaceGateKind;
    m_firstPoint = new CursorMeasurements(this, QStringLiteral("firstPoint"));
    m_secondPoint = new CursorMeasurements(this, QStringLiteral("secondPoint"));
    auto *trigger = new Parameter::EntryC034(this, QStringLiteral("triggeredBy"));
    trigger->setValue(interfaceGate ? CrossingTrigger : PeakTrigger);
    m_triggeredBy = trigger;
    auto *second = new hmi::param::ValueLeaf<hmi::param::IntKindA>(this, QStringLiteral("secondChoice"));
    second->setValue(interfaceGate ? 4 : 0);
    m_secondChoice = second;
    m_firstPoint->clearInitFlag();
    m_secondPoint->clearInitFlag();
}

TwoPointCursorProperties::~TwoPointCursorProperties() = default;

int TwoPointCursorProperties::triggeredByValue() const
{
    ParamLocker locker;
    return m_triggeredBy->integerValue();
}

bool TwoPointCursorProperties::copySettingsFrom(const TwoPointCursorProperties &other)
{
    if (other.copyKind() != copyKind())
        return false;
    ParamLocker locker;
    LayerProperties::copySettingsFrom(other);
    auto *trigger = static_cast<Parameter::EntryC034 *>(m_triggeredBy);
    return trigger->setValue(TwoWayChoiceK(other.triggeredByValue()));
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
            for (const auto &renamed : twopointcursorproperties::kRenamedSecondChoices) {
                if (value == QLatin1String(renamed[0])) {
                    value = QString::fromLatin1(renamed[1]);
                    break;
                }
            }
            upgraded.replaceChild(twopointcursorproperties::valueElement(upgraded, old.tagName(), value), old);
        }
    }
    const QDomElement flag = upgraded.firstChildElement(QString::fromLatin1(oldSynchronisationKey));
    if (flag.hasAttribute(QStringLiteral("value"))) {
        const QStringList modes = hmi::param::enumleaf::storedTexts(qMetaTypeId<ThreeWayChoiceC>(), 3);
        const bool synchronised = flag.attribute(QStringLiteral("value")) == QLatin1String("true");
        upgraded.replaceChild(
            twopointcursorproperties::valueElement(upgraded, QString::fromLatin1(synchronisationModeKey),
                                                   modes.value(synchronised ? TrackingGateSync : FreeGateSync)),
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

void LayerProperties::watchPositionMembers(const TwoPointCursorProperties &layer, Param *observer)
{
    ParamLocker locker;
    if (layer.syncModeValue() == FreeGateSync) {
        for (int i = 0; i < 2; ++i) {
            if (CursorMeasurements *point = layer.point(i))
                observer->watch(point->sampleIndex());
        }
    }
    if (CursorMeasurements *start = layer.point(0))
        observer->watch(start->amplitude());
    observer->watch(layer.triggeredBy());
    observer->watch(layer.absoluteDetection());
    observer->watch(layer.syncMode());
    observer->watch(layer.syncOffset());
}
