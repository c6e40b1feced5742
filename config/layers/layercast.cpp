#include "config/layers/layercast.h"

#include "config/layers/layerproperties.h"

#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace layercast {

// A type whose entry another type took is asked again: a few tens of types
// meet in the walks, and their records lie a few bytes apart, so the slot
// comes from a multiplicative hash of the address.
constexpr int kTableBits = 8;
constexpr std::size_t kTableSize = std::size_t(1) << kTableBits;

std::size_t slotOf(const std::type_info *type)
{
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15ull;
    return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(type)) * kGoldenRatio) >> (64 - kTableBits));
}

struct TypeEntry
{
    const std::type_info *type = nullptr;
    bool isLayer = false;
};

using TypeTable = std::array<TypeEntry, kTableSize>;

// One table a thread, so that callers need no lock, reached without a call
// through its pointer in the static block. The table itself is made at the
// thread's first walk: the program loads this library at run time, and a
// static block of its size cannot be had then.
thread_local std::unique_ptr<TypeTable> t_layerTypes __attribute__((tls_model("initial-exec")));

TypeTable &layerTypes()
{
    if (!t_layerTypes)
        t_layerTypes = std::make_unique<TypeTable>();
    return *t_layerTypes;
}

} // namespace layercast

LayerProperties *LayerCast::of(const hmi::param::Param *node)
{
    // By the address of the type's record: a type seen through two libraries
    // may have two records, and then two entries with the same answer.
    const std::type_info *type = &typeid(*node);
    layercast::TypeEntry &entry = layercast::layerTypes()[layercast::slotOf(type)];
    if (entry.type != type)
        entry = {type, dynamic_cast<const LayerProperties *>(node) != nullptr};
    // A node is a QObject once, so its one Param part is the layer's.
    return entry.isLayer ? const_cast<LayerProperties *>(static_cast<const LayerProperties *>(node)) : nullptr;
}
