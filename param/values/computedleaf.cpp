/*
 * Holds the parts of ComputedLeaf that do not depend on its kind: naming the inner trigger,
 * deciding whether a snapshot carries the value, and logging a refused write.
 */
#include "param/values/computedleaf.h"

#include "param/core/xmlsnapshot.h"

#include "support/logging.h"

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
    // A leaf named gain gets the trigger _leafTrigger_gain.
    return kTriggerPrefix + leafName;
}

bool writesComputedValue(const XmlSnapshot &snapshot)
{
    return snapshot.mode() == XmlDebug;
}

void logRefusedValue(const Param &leaf, const QString &typeName, const QString &valueText)
{
    logError(leaf.path() + QLatin1Char(' ') + typeName + QLatin1String(" computed: ") + valueText
             + QLatin1String(" not set."));
}

} // namespace computedleaf
} // namespace param
} // namespace hmi
