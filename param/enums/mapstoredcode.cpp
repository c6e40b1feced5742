#include "param/enums/mapstoredcode.h"

namespace hmi {
namespace param {

int mapStoredCode(int code)
{
    // Code 0 was written for "not set" and reads as the default 1.
    static const int kNumbers[] = {1, 1, 2, 3, 4};
    if (static_cast<unsigned>(code) > 4u)
        return 1;
    return kNumbers[code];
}

} // namespace param
} // namespace hmi
