/*
 * Gives the factory of plain lists' elements a creator for three structure types, each only where
 * its type name has none yet.
 */
#include "document/startupstructuretypes.h"

#include "config/layers/cursormeasurements.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"
#include "param/core/creatorregistration.h"
#include "param/core/paramlist.h"

namespace {

template <typename T>
void registerStructureType(hmi::param::ParamFactory *factory)
{
    if (!factory->creatorFor(T::typeName()))
        factory->registerCreator(T::typeName(), &hmi::param::createParam<T>);
}

// A view structure is re-created by the creator of the view lists' registry.
template <typename T>
void registerViewStructureType(hmi::param::ParamFactory *factory)
{
    // The name is checked first, so a creator registered earlier stays in place.
    if (!factory->creatorFor(T::typeName()))
        factory->registerCreator(T::typeName(), viewStructureTypes().creatorFor(T::typeName()));
}

} // namespace

void registerStartupStructureTypes()
{
    // The view types share the creator of their own registry, while the cursor type gets the
    // generic createParam.
    hmi::param::ParamFactory *factory = hmi::param::defaultElementFactory();
    registerViewStructureType<DataViewParams>(factory);
    registerViewStructureType<View3DParams>(factory);
    registerStructureType<CursorMeasurements>(factory);
}
