#include "param/enums/enumtyperegistry.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace hmi {
namespace param {

namespace {

using TypeMap = QHash<int, const QStringList *>;

// Null until the first registration; being constant-initialised it is valid
// before any dynamic initialisation, so early lookups find an empty registry.
const TypeMap *g_typeMap = nullptr;

} // namespace

void EnumTypeRegistry::registerType(const int &typeId, const QStringList *labels)
{
    // Created on first use: registrations of other modules may run before
    // this module's own static initialisation.
    static TypeMap map;
    map.insert(typeId, labels);
    g_typeMap = &map;
}

bool EnumTypeRegistry::isRegistered(const int &typeId)
{
    return g_typeMap && g_typeMap->contains(typeId);
}

bool EnumTypeRegistry::isRegistered(const QVariant &variant)
{
    return isRegistered(variant.userType());
}

const QStringList *EnumTypeRegistry::labels(int typeId)
{
    return g_typeMap ? g_typeMap->value(typeId, nullptr) : nullptr;
}

} // namespace param
} // namespace hmi
