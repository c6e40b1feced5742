/*
 * Keeps the creators in one table indexed directly by view-type id; both public calls check the
 * id's range before they index it.
 */
#include "layout/viewframe/viewtyperegistry.h"

#include <array>

namespace {

std::array<ViewTypeRegistry::Creator, ViewTypeRegistry::lastId + 1> &creators()
{
    // Built on the first call, so a registration made during static initialisation already finds
    // the table constructed.
    static std::array<ViewTypeRegistry::Creator, ViewTypeRegistry::lastId + 1> table;
    return table;
}

bool isKnownId(int viewTypeId)
{
    return viewTypeId >= ViewTypeRegistry::firstId && viewTypeId <= ViewTypeRegistry::lastId;
}

} // namespace

bool ViewTypeRegistry::registerCreator(int viewTypeId, Creator creator)
{
    if (!isKnownId(viewTypeId))
        return false;
    creators()[size_t(viewTypeId)] = std::move(creator);
    return true;
}

ViewTypeRegistry::Creator ViewTypeRegistry::creator(int viewTypeId)
{
    return isKnownId(viewTypeId) ? creators()[size_t(viewTypeId)] : Creator();
}
