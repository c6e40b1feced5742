/*
 * Supplies the element types of a view list. ViewList asks viewStructureTypes for its factory,
 * which maps each type name to a creator.
 */
#include "config/views/viewlist.h"

#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramfactory.h"

ViewList::ViewList(hmi::param::Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
}

ViewList::~ViewList() = default;

hmi::param::ParamFactory *ViewList::elementFactory() const
{
    return &viewStructureTypes();
}

hmi::param::ParamFactory &viewStructureTypes()
{
    // Built on the first call and shared by later ones, so the registry does not depend on the
    // load order of other files. The factory is never deleted, and callers may keep the reference
    // until the program ends.
    static hmi::param::ParamFactory *types = [] {
        auto *factory = new hmi::param::ParamFactory(QStringLiteral("viewStructures"));
        factory->registerCreator(ViewParams::typeName(), &hmi::param::createParam<ViewParams>);
        factory->registerCreator(DataViewParams::typeName(), &createDataViewParams);
        factory->registerCreator(View3DParams::typeName(), &createView3DParams);
        return factory;
    }();
    return *types;
}

hmi::param::Param *createDataViewParams(hmi::param::Param *parent, const QString &name)
{
    return hmi::param::createParam<DataViewParams>(parent, name);
}

hmi::param::Param *createView3DParams(hmi::param::Param *parent, const QString &name)
{
    return hmi::param::createParam<View3DParams>(parent, name);
}
