#include "param/enums/enumleaf.h"

#include "param/core/refusedvaluerecorder.h"
#include "param/enums/enumtyperegistry.h"
#include "param/units/namedvaluelist.h"

#include "support/logging.h"

#include <QStringList>
#include <QVariant>

namespace hmi {
namespace param {
namespace enumleaf {

namespace {

// The labels recorded for the meta-type id; an empty list when it has none.
const QStringList &registeredNames(int typeId)
{
    static const QStringList none;
    const QStringList *names = EnumTypeRegistry::labels(typeId);
    return names ? *names : none;
}

} // namespace

NamedValueList allowedValues(int typeId, int count)
{
    // A missing label stays empty rather than reading past the list.
    const QStringList &names = registeredNames(typeId);
    NamedValueList values;
    values.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        values.append(qMakePair(names.value(i), QVariant(typeId, &i)));
    return values;
}

QHash<QString, qint32> nameTable(int typeId, int count)
{
    // Labels beyond the value count name no value: finding one would store a
    // value that the validation refuses, losing the whole transaction.
    const QStringList &names = registeredNames(typeId);
    const int size = qMin(count, names.size());
    QHash<QString, qint32> table;
    table.reserve(size);
    for (qint32 i = 0; i < size; ++i)
        table.insert(names.at(i), i);
    return table;
}

QStringList storedTexts(int typeId, int count)
{
    const QStringList &names = registeredNames(typeId);
    const QStringList valueNames = names.mid(0, count);
    QStringList texts;
    texts.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        const QString name = valueNames.value(i);
        const bool readsBack = !name.isEmpty() && valueNames.count(name) == 1;
        texts.append(readsBack ? name : QString::number(i));
    }
    return texts;
}

bool indexFromNumberText(const QString &text, int count, qint32 &index)
{
    // Digits only: no sign, blanks or base prefix, which toUInt would take.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const uint number = text.toUInt(&ok);
    if (!ok || number >= uint(count))
        return false;
    index = qint32(number);
    return true;
}

bool indexFromVariant(const QVariant &variant, int typeId, int count, qint32 &index)
{
    // Compared by type id: Qt 5 would also convert a plain int to an enumeration.
    if (variant.userType() == typeId) {
        index = *static_cast<const qint32 *>(variant.constData());
        return true;
    }
    if (variant.userType() != QMetaType::UInt)
        return false;
    const uint number = variant.toUInt();
    if (number >= uint(count))
        return false;
    index = qint32(number);
    return true;
}

void logUnknownName(const Param &leaf, const QString &name)
{
    logError(QStringLiteral("Cannot set %1: unknown value name \"%2\"").arg(leaf.path(), name));
    RefusedValueRecorder::record(leaf.path(), name);
}

} // namespace enumleaf
} // namespace param
} // namespace hmi
