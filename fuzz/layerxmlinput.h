#pragma once

#include <cstddef>
#include <iterator>

class LayerProperties;

namespace hmi {
namespace param {
class Param;
class ParamList;
} // namespace param
} // namespace hmi

// How the layer XML target reads its input's length, shared with the corpus
// writer, which pads each seed to the kind and the reading it is meant for.
namespace layerxmlinput {

// A plain cursor, a free one, a gate, a box of each form and the interface
// gate.
constexpr int kLayerKinds[] = {1, 4, 5, 6, 7, 15};
constexpr size_t kKindCount = std::size(kLayerKinds);

inline int layerKindOf(size_t size)
{
    return kLayerKinds[size % kKindCount];
}

// The transaction of the read is rejected, else committed when it validates.
inline bool rejectsRead(size_t size)
{
    return (size / kKindCount) % 2 == 1;
}

// The structure the layer is made of: the plain layer, the gate's (with
// the upgrades of its older versions), the box's and the annotation's.
enum class LayerClass {
    plain,
    twoPoint,
    region,
    annotation
};
constexpr size_t kClassCount = 4;

inline LayerClass layerClassOf(size_t size)
{
    return LayerClass((size / (kKindCount * 2)) % kClassCount);
}

// A mixed tree of the layer file alone, made under the parent, and the
// layer list of its file, whose first layer is the file's own. The caller
// holds the lock.
hmi::param::Param *makeLayerFileTree(hmi::param::Param *parent);
hmi::param::ParamList *layerListOf(hmi::param::Param *tree);

// A layer of the kind and structure at the end of the list, made as the
// document model makes layers and reading the view that the list's first
// layer reads. The caller holds the lock.
LayerProperties *appendLayer(hmi::param::ParamList *layers, int kind, int id,
                             LayerClass layerClass = LayerClass::plain);

} // namespace layerxmlinput
