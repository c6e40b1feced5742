#include "config/scan/modetwoflagparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

namespace {

constexpr int kFlaggedMode = 2;

} // namespace

ModeTwoFlagParam::ModeTwoFlagParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *modeSetting)
    : FlagLeaf(parent, name, modeSetting->integerValue() == kFlaggedMode)
    , m_modeSetting(modeSetting)
{
    hmi::param::ParamLocker locker;
    watch(modeSetting);
}

ModeTwoFlagParam::~ModeTwoFlagParam() = default;

bool ModeTwoFlagParam::defaultValue() const
{
    hmi::param::ParamLocker locker;
    return m_modeSetting->integerValue() == kFlaggedMode;
}

void ModeTwoFlagParam::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (!setValue(defaultValue()))
        notifyChanged();
}
