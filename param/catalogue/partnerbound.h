#pragma once

// A real-valued leaf one of whose bounds is the value of a partner leaf of
// the same class: the lower limit of a maximum is its minimum's value, the
// upper limit of a minimum is its maximum's value. The other bound is the
// class's. A bounded maximum watches its minimum, so that a change of the
// minimum has the maximum validated again in the same transaction.

#include "param/core/paramfwd.h"
#include "param/core/paramlocker.h"
#include "param/core/typepath.h"

#include <QPointer>

namespace hmi {
namespace param {

enum class PartnerBound {
    Minimum,
    Maximum
};

template <typename Base, PartnerBound Bound>
class PartnerBounded : public Base
{
    HMI_PARAM_TYPE(PartnerBounded, Base)

public:
    using Base::Base;

    // The partner's value is the bound from now on.
    void boundBy(Base *partner)
    {
        ParamLocker locker;
        m_ptrPartner = partner;
        if (Bound == PartnerBound::Minimum)
            this->watch(partner);
    }

    double minimum() const override
    {
        if (Bound == PartnerBound::Minimum && m_ptrPartner)
            return m_ptrPartner->value();
        return Base::minimum();
    }
    double maximum() const override
    {
        if (Bound == PartnerBound::Maximum && m_ptrPartner)
            return m_ptrPartner->value();
        return Base::maximum();
    }

    void watchedParamChanged(Param *source) override
    {
        Base::watchedParamChanged(source);
        if (source == m_ptrPartner)
            this->markChanged(true);
    }

private:
    QPointer<Base> m_ptrPartner;
};

} // namespace param
} // namespace hmi
