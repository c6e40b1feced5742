#include "config/probe/partgeometryboundlist.h"

#include "config/registeredtypes.h"

PartGeometryBoundList::PartGeometryBoundList(hmi::param::Param *parent, const QString &name)
    : ParamList(parent, name, 0, kMaximumCount)
{
}

PartGeometryBoundList::~PartGeometryBoundList() = default;

hmi::param::ParamFactory *PartGeometryBoundList::elementFactory() const
{
    return &configurationTypes();
}
