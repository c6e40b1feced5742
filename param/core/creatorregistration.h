#pragma once

#include "param/core/paramfactory.h" // base class

#include <QString>

namespace hmi {
namespace param {

// The creator of T: a new T under the parent with the name.
template <typename T>
Param *createParam(Param *parent, const QString &name)
{
    return new T(parent, name);
}

// A factory for exactly one class T, named after T's type name and holding
// T's creator under it. Lists whose elements are all of one class return
// the registration of that class as their element factory.
template <typename T>
class CreatorRegistration : public ParamFactory
{
public:
    CreatorRegistration()
        : ParamFactory(T::typeName())
    {
        registerCreator(T::typeName(), &createParam<T>);
    }
};

} // namespace param
} // namespace hmi
