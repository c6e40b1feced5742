/*
 * Supplies the companion's name and the error for a leaf without a unit choice.
 */
#include "param/values/leafcompanion.h"

#include "param/core/param.h"

#include "support/hexception.h"

#include <QLatin1String>

namespace hmi {
namespace param {
namespace leafcompanion {

QString companionName(const QString &ownerName)
{
    // An owner named "gain" gets the companion name "gain_tr".
    return ownerName + QLatin1String("_tr");
}

// Never returns normally.
void throwWithoutUnitChoice(const Param &leaf)
{
    throw HException(leaf.path() + QLatin1String(": this value has no unit of its own to choose"),
                     HException::Internal);
}

} // namespace leafcompanion
} // namespace param
} // namespace hmi
