/*
 * Keeps a table from type names to creator functions and makes nodes by looking the function up
 * and calling it with the parent and the node name.
 */
#include "param/core/paramfactory.h"

#include "param/core/param.h"

#include "support/hexception.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace hmi {
namespace param {

// The mutex guards the table; the name is set once in the constructor and read without it.
class ParamFactoryPrivate
{
public:
    mutable QMutex mutex;
    QHash<QString, ParamCreator> creators;
    QString name;
};

ParamFactory::ParamFactory(const QString &name)
    : d(new ParamFactoryPrivate)
{
    d->name = name;
}

ParamFactory::~ParamFactory()
{
    delete d;
}

void ParamFactory::registerCreator(const QString &typeName, ParamCreator creator)
{
    QMutexLocker locker(&d->mutex);
    // Checked under the same lock as the insert, because QHash::insert would silently replace the
    // earlier creator.
    if (d->creators.contains(typeName)) {
        throw HException(QStringLiteral("A creator for the type '") + typeName
                             + QStringLiteral("' is registered already in factory ") + d->name,
                         HException::MissingElement);
    }
    d->creators.insert(typeName, creator);
}

Param *ParamFactory::create(Param *parent, const QString &name, const QString &typeName) const
{
    ParamCreator creator = creatorFor(typeName);
    // The creator runs without the mutex so that it may create through this factory.
    if (creator)
        return creator(parent, name);
    // The four texts go into one arg call, so a node name that contains "%1" is not expanded
    // again.
    throw HException(QStringLiteral("Cannot create the node %2 of type '%3' under %1: factory %4 "
                                    "has no creator for that type")
                         .arg(parent ? parent->objectName() : QStringLiteral("(no parent)"),
                              name.isNull() ? QStringLiteral("(no name)") : name, typeName, d->name),
                     HException::Internal);
}

// Returns null for an unknown type name; create turns that into an exception.
ParamCreator ParamFactory::creatorFor(const QString &typeName) const
{
    QMutexLocker locker(&d->mutex);
    return d->creators.value(typeName, nullptr);
}

QString ParamFactory::name() const
{
    return d->name;
}

} // namespace param
} // namespace hmi
