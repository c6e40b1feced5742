#pragma once

#include "param/core/creatorregistration.h"
#include "param/core/paramlist.h"
#include "param/core/typepath.h"

namespace hmi {
namespace param {

// A list whose elements are all of class T; it fills itself to its minimum
// count once its own element creation is in place.
template <typename T>
class TypedParamList : public ParamList
{
    HMI_PARAM_TYPE(TypedParamList<T>, ParamList)

public:
    TypedParamList(Param *parent, const QString &name, quint32 minimumCount, quint32 maximumCount)
        : ParamList(parent, name, 0, maximumCount)
    {
        setMinimumCount(minimumCount);
        fillToMinimum();
    }

    ~TypedParamList() override { beginDestruction(); }

    ParamFactory *elementFactory() const override
    {
        static CreatorRegistration<T> *registration = new CreatorRegistration<T>;
        return registration;
    }

    QString defaultElementTypeName() const override { return T::typeName(); }
};

} // namespace param
} // namespace hmi
