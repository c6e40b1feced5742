#pragma once

#include "param/core/paramfwd.h"

class QString;

namespace hmi {
namespace param {

// Creates the new node under the parent (attached by the node constructor).
using ParamCreator = Param *(*)(Param *parent, const QString &name);

class ParamFactoryPrivate;

// A thread-safe table from type names to creators. Registrations happen at
// start; a type name maps to one creator for the factory's lifetime.
class ParamFactory
{
public:
    explicit ParamFactory(const QString &name);
    virtual ~ParamFactory();

    ParamFactory(const ParamFactory &) = delete;
    ParamFactory &operator=(const ParamFactory &) = delete;

    // Throws HException code 3 when the type name is registered already.
    void registerCreator(const QString &typeName, ParamCreator creator);
    // Throws HException code 5 when no creator is registered for the type name.
    Param *create(Param *parent, const QString &name, const QString &typeName) const;
    ParamCreator creatorFor(const QString &typeName) const;
    QString name() const;

private:
    ParamFactoryPrivate *d;
};

} // namespace param
} // namespace hmi
