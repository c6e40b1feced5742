#include "config/probe/probetag.h"

#include "config/probe/probeconfig.h"

#include "param/core/paramlocker.h"

namespace probetag {

bool acceptsProbe(const ProbeConfig &probe, int tag)
{
    hmi::param::ParamLocker locker;
    switch (tag) {
    case kAnyProbe:
        return true;
    case kConventionalProbe:
        return probe.isConventional();
    case kPhasedArrayProbe:
        return !probe.isConventional();
    default:
        return int(probe.userTypeMember()->value()) == tag;
    }
}

} // namespace probetag
