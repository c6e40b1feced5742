#pragma once

#include "config/encoders/encodervalueleaf.h" // followUnitSystem
#include "param/core/paramlocker.h"
#include "param/values/computedleaf.h"  // the holder's base
#include "param/values/leafcompanion.h" // the holder template

#include <type_traits>

// The unit holder of a member: its value-source child, which shows the
// member and its limits converted by Conversion and passes edits back
// through the member's own setter. A converting holder follows the unit
// system where the tree has it. Not written: the member holds the value.
template <typename Member, typename Conversion>
class MemberUnitHolder : public hmi::param::LeafCompanion<hmi::param::ComputedLeaf<Member>, Conversion>
{
    using Companion = hmi::param::LeafCompanion<hmi::param::ComputedLeaf<Member>, Conversion>;
    HMI_PARAM_TYPE(MemberUnitHolder, Companion)

public:
    explicit MemberUnitHolder(Member *member)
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
