#include "param/enums/layerkind.h"

#include <iterator>

namespace layerkinds {

namespace {

#define QUILLON_LAYER_KIND_ROW(id, meaning, cursorClass, creator)                                                      \
    {meaning##LayerKind, #meaning, #cursorClass, #creator, true},
#define QUILLON_UNBUILT_LAYER_KIND_ROW(id, meaning, cursorClass, creator)                                              \
    {meaning##LayerKind, #meaning, #cursorClass, #creator, false},
constexpr LayerKindRow kRows[] = {QUILLON_LAYER_KINDS(QUILLON_LAYER_KIND_ROW, QUILLON_UNBUILT_LAYER_KIND_ROW)};
#undef QUILLON_LAYER_KIND_ROW
#undef QUILLON_UNBUILT_LAYER_KIND_ROW

// Each row sits at its id, so that the id is the index.
constexpr bool rowsAreInIdOrder()
{
    for (int index = 0; index < int(std::size(kRows)); ++index) {
        if (kRows[index].id != index)
            return false;
    }
    return true;
}
static_assert(rowsAreInIdOrder(), "every layer kind has its row, in id order");
static_assert(std::size(kRows) == 17, "the layer-kind enumeration has 17 labels");

} // namespace

const LayerKindRow *rows()
{
    return kRows;
}

int rowCount()
{
    return int(std::size(kRows));
}

const LayerKindRow *rowOf(int id)
{
    return id >= 0 && id < rowCount() ? &kRows[id] : nullptr;
}

} // namespace layerkinds
