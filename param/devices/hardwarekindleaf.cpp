#include "param/devices/hardwarekindleaf.h"

namespace hmi {
namespace param {

QString HardwareKindLeaf::outOfRangeMessage(qint32 index) const
{
    return QCoreApplication::translate("HardwareKindLeaf", "%1: %2 is not a kind of hardware")
        .arg(path(), QString::number(index));
}

} // namespace param
} // namespace hmi
