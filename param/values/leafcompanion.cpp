#include "param/values/leafcompanion.h"

#include <QLatin1String>

namespace hmi {
namespace param {
namespace leafcompanion {

QString companionName(const QString &ownerName)
{
    return ownerName + QLatin1String("_tr");
}

} // namespace leafcompanion
} // namespace param
} // namespace hmi
