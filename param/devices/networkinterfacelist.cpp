#include "param/devices/networkinterfacelist.h"

namespace hmi {
namespace param {

NetworkInterfaceList::NetworkInterfaceList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
}

} // namespace param
} // namespace hmi
