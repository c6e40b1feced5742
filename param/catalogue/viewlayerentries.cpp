/*
 * Computes derived values for the view layer rows and defines the out-of-class parts of the
 * classes that the header's lists declare. Three of the functions start at a node, go up to its
 * parent and take the first fitting children, so the order of the children decides the result.
 * They report failure by returning false and leave the reaction to the override that called them.
 */
#include "param/catalogue/viewlayerentries.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluecount.h"
#include "param/enums/enumvaluename.h"
#include "param/values/scantfmchoices.h" // the propagation modes
#include "param/values/stringleaf.h"

#include "support/logging.h"

#include <QCoreApplication>
#include <QHash>

namespace viewlayerentries {

// Counts leaves of whatever value type, each read as an integer. The product is left untouched
// when false is returned.
bool productOfFirstMembers(const hmi::param::Param &node, unsigned &product)
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *group = node.parentParam();
    if (!group)
        return false;
    unsigned factors[2] = {0, 0};
    int found = 0;
    for (hmi::param::Param *child : group->children()) {
        const auto *leaf = qobject_cast<const hmi::param::Leaf *>(child);
        // The node is itself a child of this parent; it is left out lest its own result become a
        // factor.
        if (!leaf || child == &node)
            continue;
        factors[found++] = unsigned(leaf->integerValue());
        if (found == 2)
            break;
    }
    if (found < 2)
        return false;
    product = factors[0] * factors[1];
    return true;
}

bool isNumberPair(const QString &text, QString *message)
{
    // Empty parts vanish before the count: "1,,2" is a pair, "1," is one part and "1,2,3" is
    // three.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() != 2) {
        if (message)
            message->append(QCoreApplication::translate("Parameter::EntryA012", "Expected two numbers, found %1.")
                                .arg(parts.size(), 0, 10));
        return false;
    }
    bool firstIsNumber = false;
    bool secondIsNumber = false;
    parts.at(0).toDouble(&firstIsNumber);
    parts.at(1).toDouble(&secondIsNumber);
    if (!firstIsNumber || !secondIsNumber) {
        if (message)
            message->append(QCoreApplication::translate("Parameter::EntryA012", "Not a number."));
        return false;
    }
    return true;
}

bool namedIndexes(const hmi::param::Param &node, QSet<qint32> &indexes)
{
    indexes = QSet<qint32>();
    QString text;
    {
        // The inner scope ends the locker once the text is copied, before names are looked up and
        // errors logged.
        hmi::param::ParamLocker locker;
        const hmi::param::Param *group = node.parentParam();
        for (hmi::param::Param *child : group ? group->children() : QList<hmi::param::Param *>()) {
            if (const auto *leaf = dynamic_cast<const StringLeaf *>(child)) {
                text = leaf->value();
                break;
            }
        }
    }
    // Built on the first call and reused by later ones.
    static const QHash<QString, qint32> indexOfName = [] {
        QHash<QString, qint32> table;
        for (int index = 0; index < hmi::param::EnumValueCount<SeventeenWayChoiceC>::value; ++index)
            table.insert(hmi::param::enumValueName<SeventeenWayChoiceC>(index), index);
        return table;
    }();
    // Names are compared exactly, so a space after a comma counts as part of the name.
    for (const QString &name : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto found = indexOfName.constFind(name);
        if (found == indexOfName.constEnd()) {
            logError(QStringLiteral("Unknown name \"") + name + QStringLiteral("\" in a list of names"));
            return false;
        }
        indexes.insert(found.value());
    }
    return true;
}

bool translationToMembers(const hmi::param::Param &node, QMatrix4x4 &matrix)
{
    matrix.setToIdentity();
    hmi::param::ParamLocker locker;
    const hmi::param::Param *group = node.parentParam();
    double members[2] = {0.0, 0.0};
    int found = 0;
    for (hmi::param::Param *child : group ? group->children() : QList<hmi::param::Param *>()) {
        const auto *leaf = qobject_cast<const hmi::param::Leaf *>(child);
        // Leaves of other types are passed over without taking one of the two places.
        if (!leaf || leaf->metaTypeId() != QMetaType::Double)
            continue;
        members[found++] = leaf->variantValue().toDouble();
        if (found == 2)
            break;
    }
    if (found < 2)
        return false;
    // With double leaves 5 and 2 in this order, the translation is x 2, y 5.
    matrix.translate(float(members[1]), float(members[0]));
    return true;
}

} // namespace viewlayerentries

QUILLON_CATALOGUE_GLOBAL_ENTRIES_VIEW_LAYER(QUILLON_CATALOGUE_CLASS_DEFINITION)

namespace Parameter {
QUILLON_CATALOGUE_ENTRIES_VIEW_LAYER(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter

// A member of an explicit specialisation is defined without a template prefix. Parent and
// enumeration are unused here and taken only because the list passes them.
#define QUILLON_VIEW_OPTION_LEAF_DEFINITION(Kind, Parent, enumeration)                                                 \
    ViewOptionLeaf<Kind>::~ViewOptionLeaf() = default;

namespace hmi {
namespace param {
QUILLON_VIEW_OPTION_LEAVES_VIEW_LAYER(QUILLON_VIEW_OPTION_LEAF_DEFINITION)
} // namespace param
} // namespace hmi

#undef QUILLON_VIEW_OPTION_LEAF_DEFINITION
