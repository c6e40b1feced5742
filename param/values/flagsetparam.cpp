#include "param/values/flagsetparam.h"

namespace hmi {
namespace param {

int FlagSetParam::kind() const
{
    return FlagSetKind;
}

} // namespace param
} // namespace hmi
