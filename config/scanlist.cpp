/*
 * A scan list without an upper limit, whose element factory is the shared registry of
 * configuration types.
 */
#include "config/scanlist.h"

#include "config/registeredtypes.h"

ScanList::ScanList(hmi::param::Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
}

ScanList::~ScanList() = default;

hmi::param::ParamFactory *ScanList::elementFactory() const
{
    return &configurationTypes();
}
