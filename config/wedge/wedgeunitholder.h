#pragma once

#include "config/encoders/encodervalueleaf.h" // followUnitSystem, the length conversion
#include "param/core/paramlocker.h"
#include "param/values/computedleaf.h"  // the holder's base
#include "param/values/leafcompanion.h" // the holder template

#include <type_traits>
#include <utility>

// The unit holder of a wedge member: its value-source child, which shows the
// member, and its limits, converted by Conversion and passes edits back
// through the member's own setter. A converting holder follows the unit
// system where the tree has it. Not written: the member holds the value.
template <typename Member, typename Conversion>
class WedgeUnitHolder
    : public hmi::param::LeafCompanion<hmi::param::ComputedLeaf<Member>, Conversion>
{
    using Companion = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<Member>, Conversion>;
    HMI_PARAM_TYPE(WedgeUnitHolder, Companion)

public:
    explicit WedgeUnitHolder(Member *member)
        : Companion(member)
    {
        hmi::param::ParamLocker locker;
        if constexpr (!std::is_same<Conversion, hmi::param::SameValueConversion>::value)
            encodervalueleaf::followUnitSystem(this);
    }

    double minimum() const override
    {
        hmi::param::ParamLocker locker;
        return this->owner() ? Conversion::toDisplay(0, this->owner()->minimum()) : Companion::minimum();
    }
    double maximum() const override
    {
        hmi::param::ParamLocker locker;
        return this->owner() ? Conversion::toDisplay(0, this->owner()->maximum()) : Companion::maximum();
    }
};

// A wedge member built with its unit holder installed as its traits.
template <typename Base, typename Conversion>
class WedgeUnitHeld : public Base
{
    HMI_PARAM_TYPE(WedgeUnitHeld, Base)

public:
    using UnitHolder = WedgeUnitHolder<Base, Conversion>;

    template <typename... Args>
    WedgeUnitHeld(hmi::param::Param *parent, const QString &name, Args &&...args)
        : Base(parent, name, std::forward<Args>(args)...)
    {
        hmi::param::ParamLocker locker;
        this->setTraits(new UnitHolder(this));
    }

    UnitHolder *unitHolder() const { return static_cast<UnitHolder *>(this->traits()); }
};
