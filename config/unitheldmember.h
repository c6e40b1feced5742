#pragma once

#include "config/memberunitholder.h" // the holder it installs
#include "param/core/paramlocker.h"

#include <utility>

// A member built with its unit holder installed as its traits.
template <typename Base, typename Conversion>
class UnitHeldMember : public Base
{
    HMI_PARAM_TYPE(UnitHeldMember, Base)

public:
    using UnitHolder = MemberUnitHolder<Base, Conversion>;

    template <typename... Args>
    UnitHeldMember(hmi::param::Param *parent, const QString &name, Args &&...args)
        : Base(parent, name, std::forward<Args>(args)...)
    {
        hmi::param::ParamLocker locker;
        this->setTraits(new UnitHolder(this));
    }

    UnitHolder *unitHolder() const { return static_cast<UnitHolder *>(this->traits()); }
};
