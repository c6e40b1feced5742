#include "param/values/enumtypedleaf.h"

#include "param/enums/enumtyperegistry.h"
#include "param/values/prevalidation.h"
#include "param/values/typedleaf.h" // the texts of the value family

#include <QMetaType>
#include <QStringList>
#include <QVariant>

namespace hmi {
namespace param {
namespace enumtypedleaf {

namespace {

// A bound is shown as a word where the name of 0 says little about a range.
QString boundText(int typeId, int count, qint32 bound)
{
    const QString name = valueName(typeId, count, bound);
    return bound == 0 && name.length() > 6 ? typedleaf::unlimitedWord() : name;
}

} // namespace

QString valueName(int typeId, int count, qint32 value)
{
    const QStringList *labels = EnumTypeRegistry::labels(typeId);
    if (labels && value >= 0 && value < count && value < labels->size())
        return labels->at(value);
    return QStringLiteral("%1::%2(BAD)").arg(QLatin1String(QMetaType::typeName(typeId))).arg(value);
}

int refuse(Leaf &leaf, bool withinBounds, int typeId, int count, qint32 minimum, qint32 maximum, QString *message)
{
    if (!typedleaf::wordsRefusal(leaf, message))
        return PreValidation::Invalid;
    if (withinBounds) {
        *message = typedleaf::refusedMessage(leaf.labelText(), leaf.displayText());
        return PreValidation::Invalid;
    }
    const QString lower = boundText(typeId, count, minimum);
    const QString upper = boundText(typeId, count, maximum);
    *message = typedleaf::outOfRangeMessage(leaf.labelText(), leaf.displayText(), lower, upper);
    return PreValidation::Invalid;
}

qint32 indexOf(const QVariant &variant, int typeId)
{
    // Only a variant of the enumeration itself carries one of its values;
    // Qt's conversions would read an int or a text as one.
    return variant.userType() == typeId ? *static_cast<const qint32 *>(variant.constData()) : 0;
}

QVariant traits(int typeId, qint32 lower, qint32 upper, qint32 initial, qint32 step, int decimals)
{
    return QVariant::fromValue(Leaf::makeTraits(QVariant(typeId, &lower), QVariant(typeId, &upper),
                                                QVariant(typeId, &initial), QVariant(typeId, &step),
                                                QVariant(decimals)));
}

QString typeSignature(int category, const QString &enumerationName)
{
    return typedleaf::typeSignature(category, enumerationName);
}

} // namespace enumtypedleaf
} // namespace param
} // namespace hmi
