/*
 * Gives the weld list its element factory and makes QuadGroupBase, the weld without bevels, the
 * default type of an element.
 */
#include "config/part/weldlist.h"

#include "config/part/quadgroups.h"
#include "config/registeredtypes.h"

WeldList::WeldList(hmi::param::Param *parent, const QString &name)
    : ParamList(parent, name, 0, 1)
{
}

WeldList::~WeldList() = default;

hmi::param::ParamFactory *WeldList::elementFactory() const
{
    return &groupTypes();
}

QString WeldList::defaultElementTypeName() const
{
    return QuadGroupBase::typeName();
}
