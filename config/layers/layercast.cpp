#include "config/layers/layercast.h"

#include "config/layers/layerproperties.h"

#include <array>
#include <cstdint>
#include <typeinfo>

namespace layercast {

// A type whose entry another type took is asked again: a few tens of types
// meet in the walks.
constexpr std::size_t kTableSize = 64;

struct TypeEntry
{
    const std::type_info *type = nullptr;
    bool isLayer = false;
};

} // namespace layercast

LayerProperties *LayerCast::of(const hmi::param::Param *node)
{
    // By the address of the type's record: a type seen through two libraries
    // may have two records, and then two entries with the same answer. One
    // table a thread, so that callers need no lock.
    thread_local std::array<layercast::TypeEntry, layercast::kTableSize> layerTypes;
    const std::type_info *type = &typeid(*node);
    layercast::TypeEntry &entry = layerTypes[(reinterpret_cast<std::uintptr_t>(type) >> 4) % layercast::kTableSize];
    if (entry.type != type)
        entry = {type, dynamic_cast<const LayerProperties *>(node) != nullptr};
    // A node is a QObject once, so its one Param part is the layer's.
    return entry.isLayer ? const_cast<LayerProperties *>(static_cast<const LayerProperties *>(node)) : nullptr;
}
