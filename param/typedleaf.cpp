#include "typedleaf.h"

#include "support/logging.h"

#include <QCoreApplication>

namespace hmi {
namespace param {
namespace typedleaf {

namespace {
const char kContext[] = "hmi::param::TypedLeaf";
} // namespace

QString refusedMessage(const QString &label, const QString &display)
{
    return QCoreApplication::translate(kContext, "%1: the value %2 is not allowed.").arg(label, display);
}

QString outOfRangeMessage(const QString &label, const QString &display, const QString &minimum,
                          const QString &maximum)
{
    return QCoreApplication::translate(kContext, "%1: the value %2 is outside the range %3 to %4.")
        .arg(label, display, minimum, maximum);
}

QString unlimitedWord()
{
    return QCoreApplication::translate(kContext, "unlimited");
}

void logUnreadableText(const Param &leaf, const QString &text)
{
    logError(QStringLiteral("Cannot set %1: \"%2\" is not a value of this kind").arg(leaf.path(), text));
}

} // namespace typedleaf
} // namespace param
} // namespace hmi
