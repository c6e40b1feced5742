#include "param/devices/devicefolderlist.h"

namespace hmi {
namespace param {

DeviceFolderList::DeviceFolderList(Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
}

} // namespace param
} // namespace hmi
