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

#include <cmath>

using hmi::param::ParamLocker;

namespace cursorpointxml {

const char *const kCoordinateNames[] = {"x", "y", "z"};

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// The attribute's number; false, logging the point and the text, for one
// that is no finite number.
bool readNumber(const CursorMeasurements &point, const QDomElement &element, const QString &name, double *value)
{
    bool ok = false;
    const QString text = element.attribute(name);
    *value = text.toDouble(&ok);
    if (ok && std::isfinite(*value))
        return true;
    logWarning(
        QStringLiteral("The point %1 ignores its attribute %2: \"%3\" is not a number").arg(point.path(), name, text));
    return false;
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
    const cursorpointxml::LayerLockLift lift(layer->locked());
    bool hasCoordinates = true;
    double coordinates[3] = {0.0, 0.0, 0.0};
    for (int index = 0; index < 3; ++index) {
        const QString name = QLatin1String(cursorpointxml::kCoordinateNames[index]);
        hasCoordinates = hasCoordinates && element.hasAttribute(name)
            && cursorpointxml::readNumber(*this, element, name, &coordinates[index]);
    }
    if (hasCoordinates) {
        try {
            setCoordinates(coordinates[0], coordinates[1], coordinates[2]);
        } catch (const HException &e) {
            logError(QStringLiteral("The point %1 cannot take its coordinates: %2").arg(path(), e.message()));
        }
    }
    double amplitude = 0.0;
    if (element.hasAttribute(m_amplitude->objectName())
        && cursorpointxml::readNumber(*this, element, m_amplitude->objectName(), &amplitude))
        m_amplitude->setValue(amplitude);
    const QString scanName = m_scanPosition->objectName();
    const QString indexName = m_indexPosition->objectName();
    if (element.hasAttribute(scanName) || element.hasAttribute(indexName)) {
        double scanPosition = 0.0;
        double indexPosition = 0.0;
        if (element.hasAttribute(scanName) && !cursorpointxml::readNumber(*this, element, scanName, &scanPosition))
            return;
        if (element.hasAttribute(indexName) && !cursorpointxml::readNumber(*this, element, indexName, &indexPosition))
            return;
        setPosition(indexPosition, scanPosition);
    }
}
