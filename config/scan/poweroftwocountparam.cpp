#include "config/scan/poweroftwocountparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

PowerOfTwoCountParam::PowerOfTwoCountParam(hmi::param::Param *parent, const QString &name,
                                           hmi::param::Leaf *freeSetting)
    : FileBoundLeaf(parent, name)
    , m_freeSetting(freeSetting)
{
    hmi::param::ParamLocker locker;
    watch(freeSetting);
}

PowerOfTwoCountParam::~PowerOfTwoCountParam() = default;

int PowerOfTwoCountParam::nearestPowerOfTwo(int count)
{
    if (count <= 1)
        return 1;
    if (count >= kLargest)
        return kLargest;
    // On integers: below 2^(n + 1/2) lies exactly where count² < 2^(2n + 1),
    // and no integer count lies on that boundary.
    int power = 1;
    while (power * 2 <= count)
        power *= 2;
    const long long square = static_cast<long long>(count) * count;
    return square > 2LL * power * power ? power * 2 : power;
}

void PowerOfTwoCountParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source->modificationStamp() < modificationStamp())
        return;
    if (m_freeSetting->integerValue() == 0)
        setValue(nearestPowerOfTwo(value()));
    if (!hasPendingNotification())
        notifyChanged();
}
