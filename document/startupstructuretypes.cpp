#include "document/startupstructuretypes.h"

#include "config/layers/cursormeasurements.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "param/core/creatorregistration.h"
#include "param/core/paramlist.h"

namespace {

template <typename T>
void registerStructureType(hmi::param::ParamFactory *factory)
{
    if (!factory->creatorFor(T::typeName()))
        factory->registerCreator(T::typeName(), &hmi::param::createParam<T>);
}

} // namespace

void registerStartupStructureTypes()
{
    hmi::param::ParamFactory *factory = hmi::param::defaultElementFactory();
    registerStructureType<DataViewParams>(factory);
    registerStructureType<View3DParams>(factory);
    registerStructureType<CursorMeasurements>(factory);
}
