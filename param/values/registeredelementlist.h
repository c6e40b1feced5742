#pragma once

#include "param/core/typedparamlist.h"         // base class
#include "param/values/creatorregistrations.h" // the element factory

namespace hmi {
namespace param {

// A typed list whose element factory is the registration that T's unit made
// at load (creatorRegistration<T>()), rather than one of the list's own.
template <typename T>
class RegisteredElementList : public TypedParamList<T>
{
    HMI_PARAM_TYPE(RegisteredElementList<T>, TypedParamList<T>)

public:
    RegisteredElementList(Param *parent, const QString &name, quint32 minimumCount, quint32 maximumCount)
        : TypedParamList<T>(parent, name, 0, maximumCount)
    {
        // Filled here: while the base is built, its own factory would answer.
        this->setMinimumCount(minimumCount);
        this->fillToMinimum();
    }

    ParamFactory *elementFactory() const override { return creatorRegistration<T>(); }
};

} // namespace param
} // namespace hmi
