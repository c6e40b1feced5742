#include "config/wedge/wedgexmlupgrade.h"

#include "config/wedge/snellangles.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgesurroundings.h"

#include "param/core/standardnames.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/wavemode.h"

#include "support/hexception.h"
#include "support/logging.h"

namespace {

const QString kUpgradeValueAttribute = QStringLiteral("value");
// What a missing value attribute counts as.
const QString kUpgradeDefaultText = QStringLiteral("0.0");
const QString kUpgradeTrueText = QStringLiteral("true");
const QString kUpgradeUnitVersion = QStringLiteral("1");

double upgradeNumber(const QDomElement &element)
{
    // QString::toDouble reads the C locale.
    return element.attribute(kUpgradeValueAttribute, kUpgradeDefaultText).toDouble();
}

QDomElement upgradeElement(QDomElement &parent, const QString &tag, const QString &value)
{
    QDomElement made = parent.ownerDocument().createElement(tag);
    made.setAttribute(kUpgradeValueAttribute, value);
    made.setAttribute(hmi::param::StandardNames::ver(), kUpgradeUnitVersion);
    return made;
}

QString upgradeNumberText(double value)
{
    return QString::number(value, 'g', 17);
}

void insertBefore(QDomElement &parent, const QDomElement &made, const QString &tag)
{
    const QDomElement next = parent.firstChildElement(tag);
    if (next.isNull())
        parent.appendChild(made);
    else
        parent.insertBefore(made, next);
}

} // namespace

WedgeXmlUpgrade::WedgeXmlUpgrade(WedgeParams *wedge)
    : m_wedge(wedge)
{
}

QDomElement WedgeXmlUpgrade::upgraded(const QDomElement &element, unsigned version) const
{
    QDomElement copy = element.cloneNode(true).toElement();
    if (version <= 1)
        fromFirstVersion(copy);
    if (version <= 2)
        moveRadiusOutOfDiameter(copy);
    if (version <= 3) {
        addCustomizedFlag(copy);
        hmi::param::setXmlVersionAttribute(copy, m_wedge->version());
    }
    if (version <= 4)
        writeDiameterFromRadius(copy);
    return copy;
}

void WedgeXmlUpgrade::fromFirstVersion(QDomElement &copy) const
{
    const QDomElement back = copy.firstChildElement(QStringLiteral("probeBackDistance"));
    const double backDistance = back.isNull() ? kUpgradeDefaultText.toDouble() : upgradeNumber(back);
    double centreFromBack = 0.0;
    try {
        centreFromBack = wedgesurroundings::probeCentreFromBack(wedgesurroundings::probe(m_wedge));
    } catch (const HException &e) {
        logError(m_wedge->path() + QLatin1String(": the probe centre of an old wedge stays at its back distance: ")
                 + e.message());
    }

    insertBefore(copy, upgradeElement(copy, QStringLiteral("customizeWedge"), kUpgradeTrueText),
                 QStringLiteral("lwVelocity"));
    const QDomElement centre =
        upgradeElement(copy, WedgeParams::probeCenterDistanceKey(), upgradeNumberText(backDistance + centreFromBack));
    insertBefore(copy, centre, QStringLiteral("probeBackDistance"));
    if (!back.isNull())
        copy.removeChild(back);

    const QDomElement refracted = copy.firstChildElement(QStringLiteral("refractedAngle"));
    if (refracted.isNull() || !refracted.hasAttribute(kUpgradeValueAttribute))
        return;
    const QDomElement modeElement = copy.firstChildElement(QStringLiteral("waveMode"));
    TwoWayChoiceX mode = LongitudinalWaveMode;
    if (modeElement.isNull()) {
        const QString type = copy.firstChildElement(QStringLiteral("type")).attribute(kUpgradeValueAttribute);
        const bool angled = type == QLatin1String("1") || type == hmi::param::enumValueName(AngledWedgeType);
        mode = angled ? ShearWaveMode : LongitudinalWaveMode;
    } else {
        const QString text = modeElement.attribute(kUpgradeValueAttribute);
        const bool shear = text == QLatin1String("1") || text == hmi::param::enumValueName(ShearWaveMode);
        mode = shear ? ShearWaveMode : LongitudinalWaveMode;
    }
    const QDomElement velocity = copy.firstChildElement(QStringLiteral("lwVelocity"));
    const double wedgeVelocity = velocity.isNull() ? m_wedge->lwVelocity()->value() : upgradeNumber(velocity);
    double partVelocity = 0.0;
    try {
        partVelocity = wedgesurroundings::partVelocity(m_wedge, mode);
    } catch (const HException &e) {
        logError(m_wedge->path() + QLatin1String(": the refracted angle of an old wedge is kept: ") + e.message());
        return;
    }
    const double cut = snellangles::transmittedAngle(upgradeNumber(refracted), partVelocity, wedgeVelocity);
    const QDomElement cutElement = upgradeElement(copy, QStringLiteral("cutAngle"), upgradeNumberText(cut));
    const QDomElement backHeight = copy.firstChildElement(QStringLiteral("backHeight"));
    if (backHeight.isNull())
        copy.appendChild(cutElement);
    else
        copy.insertAfter(cutElement, backHeight);
    copy.removeChild(refracted);
}

void WedgeXmlUpgrade::moveRadiusOutOfDiameter(QDomElement &copy) const
{
    const QDomElement diameter = copy.firstChildElement(QStringLiteral("diameter"));
    if (diameter.isNull())
        return;
    copy.appendChild(upgradeElement(copy, WedgeParams::faceRadiusKey(), upgradeNumberText(upgradeNumber(diameter))));
    copy.removeChild(diameter);
}

void WedgeXmlUpgrade::addCustomizedFlag(QDomElement &copy) const
{
    if (!copy.firstChildElement(QStringLiteral("customizeWedge")).isNull())
        return;
    QDomElement flag = copy.ownerDocument().createElement(QStringLiteral("customizeWedge"));
    // The flag's own text: a bare 1 is not a value a flag reads.
    flag.setAttribute(kUpgradeValueAttribute, kUpgradeTrueText);
    copy.appendChild(flag);
}

void WedgeXmlUpgrade::writeDiameterFromRadius(QDomElement &copy) const
{
    const QDomElement radius = copy.firstChildElement(WedgeParams::faceRadiusKey());
    if (radius.isNull())
        return;
    const QDomElement diameter =
        upgradeElement(copy, QStringLiteral("diameter"), QString::number(2.0 * upgradeNumber(radius), 'g', 6));
    copy.removeChild(radius);
    copy.appendChild(diameter);
}
