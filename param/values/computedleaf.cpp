#include "param/values/computedleaf.h"

#include "param/enums/enumtyperegistry.h"

#include "support/logging.h"

#include <QDateTime>
#include <QLatin1String>
#include <QStringList>

namespace hmi {
namespace param {
namespace computedleaf {

namespace {
const QLatin1String kTriggerPrefix("_leafTrigger_");
} // namespace

QString triggerName(const QString &leafName)
{
    return kTriggerPrefix + leafName;
}

QString enumValueText(int typeId, int count, qint32 value, const QString &typeName)
{
    const QStringList *labels = EnumTypeRegistry::labels(typeId);
    if (labels && value >= 0 && value < count && value < labels->size())
        return labels->at(value);
    return QStringLiteral("%1::%2(BAD)").arg(typeName).arg(value);
}

QString valueText(const QDateTime &value)
{
    return value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

void logRefusedValue(const Param &leaf, const QString &typeName, const QString &valueText)
{
    logError(leaf.path() + QLatin1Char(' ') + typeName + QLatin1String(" computed: ") + valueText
             + QLatin1String(" not set."));
}

} // namespace computedleaf
} // namespace param
} // namespace hmi
