/*
 * Does the work of the typed leaves that needs no template: wording refusals, naming types,
 * rounding reals and reading numbers. The template's preValidate() asks wordsRefusal() first and
 * only then builds one of the two messages; its text setters for reals pass through readReal()
 * before they store.
 */
#include "param/values/typedleaf.h"

#include "param/core/refusedvaluerecorder.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"

#include "support/logging.h"
#include "support/readdoublefromstring.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <limits>

namespace hmi {
namespace param {
namespace typedleaf {

namespace {
const char kTypedLeafContext[] = "hmi::param::TypedLeaf";
} // namespace

QString refusedMessage(const QString &label, const QString &display)
{
    // The two-argument arg() substitutes in one pass, so a "%2" inside the label stays as it is.
    return QCoreApplication::translate(kTypedLeafContext, "%1: the value %2 is not allowed.").arg(label, display);
}

QString outOfRangeMessage(const QString &label, const QString &display, const QString &minimum, const QString &maximum)
{
    return QCoreApplication::translate(kTypedLeafContext, "%1: the value %2 is outside the range %3 to %4.")
        .arg(label, display, minimum, maximum);
}

bool wordsRefusal(Leaf &leaf, QString *message)
{
    // A null string, unlike an empty one, also means that no message is wanted.
    if (!message || message->isNull())
        return false;
    Leaf *holder = leaf.traits();
    // A leaf that is its own holder must not be asked again: its preValidate() calls this
    // function, and the two would recurse without end.
    return holder == &leaf || holder->preValidate(message) != PreValidation::Invalid;
}

QString unlimitedWord()
{
    return QCoreApplication::translate(kTypedLeafContext, "unlimited");
}

void logUnreadableText(const Param &leaf, const QString &text)
{
    logError(QStringLiteral("Cannot set %1: \"%2\" is not a value of this kind").arg(leaf.path(), text));
    RefusedValueRecorder::record(leaf.path(), text);
}

QString typeSignature(int category, const QString &valueTypeName)
{
    const QStringList *labels = EnumTypeRegistry::labels(qMetaTypeId<SixWayChoiceD>());
    const QString name = labels && category >= 0 && category < labels->size()
        ? labels->at(category)
        : QStringLiteral("%1::%2(BAD)").arg(staticTypeName<SixWayChoiceD>()).arg(category);
    return name + QLatin1Char(':') + valueTypeName;
}

double roundedReal(double value, int decimals)
{
    // 2 decimals give a step of 0.01, -2 give 100; a very large count underflows to 0, which must
    // not reach the division below.
    const double step = std::pow(10.0, -double(decimals));
    if (step == 0.0)
        return std::numeric_limits<double>::max();
    const double sign = value < 0.0 ? -1.0 : 1.0;
    // Works on the magnitude so that halves go away from zero: -1.26 at 1 decimal gives (1.26 +
    // 0.05) / 0.1 = 13.1, cut to 13, hence -1.3.
    const double steps = (value * sign + 0.5 * step) / step;
    // Beyond 2^64 steps (or for a value that is not a number) no whole count
    // of steps exists; such a value has no digits as fine as the step anyway.
    if (!(steps < 18446744073709551616.0))
        return value;
    return (step * double(quint64(steps))) * sign;
}

bool readReal(const Param &leaf, const QString &text, double &value)
{
    if (readDoubleFromString(value, text))
        return true;
    logError(QStringLiteral("Cannot set %1: \"%2\" holds no number").arg(leaf.path(), text));
    RefusedValueRecorder::record(leaf.path(), text);
    return false;
}

} // namespace typedleaf
} // namespace param
} // namespace hmi
