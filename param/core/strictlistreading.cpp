#include "param/core/strictlistreading.h"

namespace hmi {
namespace param {

namespace {

// The calling thread's live scopes; nested scopes count once each.
int &scopeDepth()
{
    thread_local int depth = 0;
    return depth;
}

} // namespace

StrictListReading::StrictListReading()
{
    ++scopeDepth();
}

StrictListReading::~StrictListReading()
{
    --scopeDepth();
}

bool StrictListReading::isActive()
{
    return scopeDepth() > 0;
}

} // namespace param
} // namespace hmi
