// The XML form of a cursor point: one element of its place, which reading
// applies through the point's setters.

#include "config/layers/cursormeasurements.h"

#include "config/layers/cursorreadings.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlmode.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QDomElement>
#include <QStringList>

#include <cmath>
#include <optional>

using hmi::param::ParamLocker;

namespace cursorpointxml {

const char *const kCoordinateNames[] = {"x", "y", "z"};
// How much of a refused attribute's text the error line shows.
constexpr int kShownTextLength = 32;

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// The number of an attribute; none when the attribute is missing, and none,
// with the attribute added to the refused ones, when it holds no finite
// number: a NaN would pass every clamp into the point's record.
std::optional<double> readNumber(const QDomElement &element, const QString &name, QStringList *refused)
{
    if (!element.hasAttribute(name))
        return std::nullopt;
    bool ok = false;
    const QString text = element.attribute(name);
    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    refused->append(QStringLiteral("%1=\"%2\"").arg(name, text.left(kShownTextLength)));
    return std::nullopt;
}

// Lifts the lock of a layer for the scope of a read and sets it again at
// its close; a lock another transaction holds stays.
class LayerLockLift
{
public:
    explicit LayerLockLift(hmi::param::BoolValueLeaf *locked)
        : m_locked(locked)
        , m_lifted(locked->value() && locked->setValue(false))
    {
    }
    ~LayerLockLift()
    {
        if (m_lifted)
            m_locked->setValue(true);
    }
    LayerLockLift(const LayerLockLift &) = delete;
    LayerLockLift &operator=(const LayerLockLift &) = delete;

private:
    hmi::param::BoolValueLeaf *m_locked;
    bool m_lifted;
};

// Keeps a layer's moved switch through a read: placing the points again
// from what was saved is no move of the user's, and a cursor that was never
// placed comes back unplaced.
class LayerMovedKeep
{
public:
    explicit LayerMovedKeep(hmi::param::BoolValueLeaf *moved)
        : m_moved(moved)
        , m_kept(moved->value())
    {
    }
    ~LayerMovedKeep()
    {
        if (m_moved->value() != m_kept)
            m_moved->setValue(m_kept);
    }
    LayerMovedKeep(const LayerMovedKeep &) = delete;
    LayerMovedKeep &operator=(const LayerMovedKeep &) = delete;

private:
    hmi::param::BoolValueLeaf *m_moved;
    bool m_kept;
};

// The layer that holds the point; null for a point outside every layer.
LayerProperties *layerOf(const CursorMeasurements &point)
{
    try {
        return LayerProperties::enclosing(&point);
    } catch (const HException &) {
        return nullptr;
    }
}

} // namespace cursorpointxml

QDomElement CursorMeasurements::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    ParamLocker locker;
    if (snapshot.mode() >= hmi::param::XmlObservation)
        return CursorMeasurementsEntry::writeXml(snapshot);
    LayerProperties *layer = cursorpointxml::layerOf(*this);
    if (!layer || layer->pointIndex(this) < 0)
        return QDomElement();
    QDomElement element = snapshot.createElement(objectName());
    hmi::param::setXmlVersionAttribute(element, version());
    const double coordinates[] = {m_record.x, m_record.y, m_record.z};
    for (int index = 0; index < 3; ++index)
        element.setAttribute(QLatin1String(cursorpointxml::kCoordinateNames[index]),
                             cursorpointxml::numberText(coordinates[index]));
    element.setAttribute(m_amplitude->objectName(), cursorpointxml::numberText(m_record.amplitude));
    if (!layer->followSource()->value()) {
        element.setAttribute(m_scanPosition->objectName(), cursorpointxml::numberText(m_record.scanPosition));
        element.setAttribute(m_indexPosition->objectName(), cursorpointxml::numberText(m_record.indexPosition));
    }
    return element;
}

void CursorMeasurements::readXml(const QDomElement &element)
{
    ParamLocker locker;
    CursorMeasurementsEntry::readXml(element);
    LayerProperties *layer = cursorpointxml::layerOf(*this);
    if (!layer)
        return;
    QStringList refused;
    std::optional<double> coordinates[3];
    for (int index = 0; index < 3; ++index)
        coordinates[index] =
            cursorpointxml::readNumber(element, QLatin1String(cursorpointxml::kCoordinateNames[index]), &refused);
    const std::optional<double> amplitude = cursorpointxml::readNumber(element, m_amplitude->objectName(), &refused);
    const std::optional<double> scanPosition =
        cursorpointxml::readNumber(element, m_scanPosition->objectName(), &refused);
    const std::optional<double> indexPosition =
        cursorpointxml::readNumber(element, m_indexPosition->objectName(), &refused);
    if (!refused.isEmpty())
        logError(QStringLiteral("The point %1 ignores the attributes that hold no finite number: %2")
                     .arg(path(), refused.join(QStringLiteral(", "))));

    const cursorpointxml::LayerMovedKeep keep(layer->movedLeaf());
    const cursorpointxml::LayerLockLift lift(layer->locked());
    if (coordinates[0] && coordinates[1] && coordinates[2]) {
        try {
            setCoordinates(*coordinates[0], *coordinates[1], *coordinates[2]);
        } catch (const HException &e) {
            logError(QStringLiteral("The point %1 cannot take its coordinates: %2").arg(path(), e.message()));
        }
    }
    if (amplitude)
        m_amplitude->setValue(*amplitude);
    if (scanPosition || indexPosition)
        setPosition(indexPosition.value_or(0.0), scanPosition.value_or(0.0));
}
