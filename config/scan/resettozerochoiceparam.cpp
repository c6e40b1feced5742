/*
 * Takes its starting value from the data origin and then watches it. While the origin is other
 * than 1 a change writes 0; if that write reports nothing stored, or the origin is 1, watchers are
 * notified. Returning to 1 does not restore 3.
 */
#include "config/scan/resettozerochoiceparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

namespace {

constexpr int kAllowingOrigin = 1;
constexpr int kOriginDefault = 3;

} // namespace

ResetToZeroChoiceParam::ResetToZeroChoiceParam(hmi::param::Param *parent, const QString &name,
                                               hmi::param::Leaf *dataOrigin)
    : EnumLeaf(parent, name, FourWayChoiceF(dataOrigin->integerValue() == kAllowingOrigin ? kOriginDefault : 0))
    , m_dataOrigin(dataOrigin)
{
    hmi::param::ParamLocker locker;
    watch(dataOrigin);
}

ResetToZeroChoiceParam::~ResetToZeroChoiceParam() = default;

void ResetToZeroChoiceParam::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (m_dataOrigin->integerValue() != kAllowingOrigin && setValue(FourWayChoiceF(0)))
        return;
    notifyChanged();
}
