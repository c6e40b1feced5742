/*
 * Brings a stored part element of an older version up to the current layout, working on a copy so
 * that the caller's element stays as it was. The steps run from oldest to newest, and each applies
 * to every version up to its own limit, so an old element passes through several of them. Later
 * steps rely on what earlier ones wrote: the radius added to the oldest files is turned into a
 * diameter by the last step. The helpers edit the tree through Qt's DOM handles, which share their
 * nodes, so a change made through a local handle reaches the copy.
 */
#include "config/part/partupgrade.h"

#include "config/part/quadgroups.h"

#include "param/core/param.h"
#include "param/core/standardnames.h"
#include "param/enums/enumvaluename.h"
#include "param/units/valuetext.h"
#include "param/values/partviewchoices.h"

#include <QDomDocument>
#include <QDomElement>

namespace partupgrade {

// Compared for an exact match with the class attribute of stored welds, so these texts must stay
// as the old files spell them.
const char *const kOlderSingleBevelWeld = "SingleBevelWeld";
const char *const kOlderDoubleBevelWeld = "DoubleBevelWeld";
const char *const kOlderSquareGrooveWeld = "SquareGrooveWeld";

} // namespace partupgrade

namespace {

const QString kUpgradeValue = QStringLiteral("value");
// Older weld elements hold their bevel values in an attribute of their own.
const QString kUpgradeBevelValue = QStringLiteral("val");
const QString kUpgradeRadius = QStringLiteral("radius");
const QString kUpgradeDiameter = QStringLiteral("diameter");
const QString kUpgradeLeftSide = QStringLiteral("left");
const QString kUpgradeRightSide = QStringLiteral("right");
// The angle of the bevels that a square groove gains.
const QString kUpgradeSquareGrooveAngle = QStringLiteral("0");
// A radius element without a value.
const QString kUpgradeMissingRadius = QStringLiteral("0");

// A missing group, child or attribute, or a text that is no number, gives 0, because null DOM
// elements answer with an empty attribute.
double bevelNumber(const QDomElement &group, const QString &key)
{
    return group.firstChildElement(key).attribute(kUpgradeBevelValue).toDouble();
}

QDomElement bevelChild(QDomDocument &document, const QString &key, const QString &text)
{
    QDomElement child = document.createElement(key);
    child.setAttribute(kUpgradeBevelValue, text);
    return child;
}

// The two overloads let appendBevel take an angle either as a number read from a top bevel or as a
// fixed text.
QDomElement bevelChild(QDomDocument &document, const QString &key, double number)
{
    QDomElement child = document.createElement(key);
    child.setAttribute(kUpgradeBevelValue, number);
    return child;
}

// A bottom bevel group: the side marker, then its width and angle.
template <typename Angle>
void appendBevel(QDomElement &weld, const QString &key, const QString &side, double width, const Angle &angle)
{
    QDomDocument document = weld.ownerDocument();
    QDomElement group = document.createElement(key);
    group.appendChild(bevelChild(document, QStringLiteral("side"), side));
    group.appendChild(bevelChild(document, QStringLiteral("width"), width));
    group.appendChild(bevelChild(document, QStringLiteral("angle"), angle));
    weld.appendChild(group);
}

// Files without a geometry held flat parts.
void addGeometry(QDomElement &part)
{
    QDomDocument document = part.ownerDocument();
    QDomElement geometry = document.createElement(QStringLiteral("partGeometry"));
    geometry.setAttribute(kUpgradeValue, hmi::param::enumValueName<ThreeWayChoiceE>(0));
    part.appendChild(geometry);
    // Written as a radius, not a diameter, because radiusToDiameter still runs after this for the
    // same element.
    QDomElement radius = document.createElement(kUpgradeRadius);
    radius.setAttribute(kUpgradeValue, hmi::param::valueText(0.0));
    part.appendChild(radius);
}

// Older welds had top bevels only; the newer kinds have bottom ones too.
void convertWeldKinds(QDomElement &part)
{
    const QDomElement welds = part.firstChildElement(QStringLiteral("weld"));
    if (welds.isNull())
        return;
    // Only the first element inside the weld element is converted. If there is none, its type
    // reads as empty, matches no older kind, and nothing changes.
    QDomElement weld = welds.firstChildElement();
    const QString typeAttribute = hmi::param::StandardNames::classAttribute();
    const QString type = weld.attribute(typeAttribute);
    const QDomElement topLeft = weld.firstChildElement(QStringLiteral("topLeftBevel"));
    const QDomElement topRight = weld.firstChildElement(QStringLiteral("topRightBevel"));
    // A single bevel gains a bottom left bevel with the width and angle of its top left one; a
    // double bevel gains both bottom bevels, each copied from the top bevel on its side. Any type
    // not named here, the newer ones included, is left untouched.
    if (type == QLatin1String(partupgrade::kOlderSingleBevelWeld)) {
        weld.setAttribute(typeAttribute, QuadGroupAlpha::typeName());
        appendBevel(weld, QStringLiteral("bottomLeftBevel"), kUpgradeLeftSide,
                    bevelNumber(topLeft, QStringLiteral("width")), bevelNumber(topLeft, QStringLiteral("angle")));
    } else if (type == QLatin1String(partupgrade::kOlderDoubleBevelWeld)) {
        weld.setAttribute(typeAttribute, QuadGroupBeta::typeName());
        appendBevel(weld, QStringLiteral("bottomLeftBevel"), kUpgradeLeftSide,
                    bevelNumber(topLeft, QStringLiteral("width")), bevelNumber(topLeft, QStringLiteral("angle")));
        appendBevel(weld, QStringLiteral("bottomRightBevel"), kUpgradeRightSide,
                    bevelNumber(topRight, QStringLiteral("width")), bevelNumber(topRight, QStringLiteral("angle")));
    } else if (type == QLatin1String(partupgrade::kOlderSquareGrooveWeld)) {
        weld.setAttribute(typeAttribute, QuadGroupBeta::typeName());
        // The root gap is shared evenly between the sides: a gap of 3 gives each bottom bevel a
        // width of 1.5 with an angle of 0.
        const double halfGap =
            weld.firstChildElement(QStringLiteral("rootGap")).attribute(kUpgradeBevelValue).toDouble() / 2;
        appendBevel(weld, QStringLiteral("bottomLeftBevel"), kUpgradeLeftSide, halfGap, kUpgradeSquareGrooveAngle);
        appendBevel(weld, QStringLiteral("bottomRightBevel"), kUpgradeRightSide, halfGap, kUpgradeSquareGrooveAngle);
    }
}

// The radius became the diameter.
void radiusToDiameter(QDomElement &part)
{
    // Without a radius element the part is left alone, so a diameter already there is not
    // replaced.
    QDomElement radius = part.firstChildElement(kUpgradeRadius);
    if (radius.isNull())
        return;
    const double value = radius.attribute(kUpgradeValue, kUpgradeMissingRadius).toDouble();
    QDomElement diameter = part.ownerDocument().createElement(kUpgradeDiameter);
    // Six significant digits are kept: a radius of 25.4 becomes "50.8", and 1234.567 becomes
    // "2469.13".
    diameter.setAttribute(kUpgradeValue, QString::number(2 * value, 'g', 6));
    part.removeChild(radius);
    part.appendChild(diameter);
}

} // namespace

namespace partupgrade {

QDomElement upgradedPartElement(const QDomElement &element)
{
    QDomElement copy = element.cloneNode(true).toElement();
    // The version decides where the chain is entered. Version 1 runs all three steps and ends with
    // a diameter of 0 from the added radius, version 3 only turns its radius into a diameter, and
    // version 4 or later comes back as a plain copy.
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored <= 1)
        addGeometry(copy);
    if (stored <= 2)
        convertWeldKinds(copy);
    if (stored <= 3)
        radiusToDiameter(copy);
    return copy;
}

} // namespace partupgrade
