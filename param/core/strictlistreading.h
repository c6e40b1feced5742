#pragma once

namespace hmi {
namespace param {

// While it lives, a list of the calling thread whose reading stops on an
// exception that is not the program's own passes the failure on as an
// HException, instead of keeping the elements read so far: an open must not
// go on with a configuration of which a part was not read. Without a scope
// the list keeps those elements and logs the failure. Create on the stack,
// in the thread that reads.
class StrictListReading
{
public:
    StrictListReading();
    ~StrictListReading();

    StrictListReading(const StrictListReading &) = delete;
    StrictListReading &operator=(const StrictListReading &) = delete;

    // True while a scope of the calling thread lives.
    static bool isActive();
};

} // namespace param
} // namespace hmi
