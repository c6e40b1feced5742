#include "config/probelist.h"

ProbeList::ProbeList(hmi::param::Param *parent, const QString &name)
    : MarkedElementList(parent, name, 0, NoLimit)
{
}

ProbeList::~ProbeList() = default;

hmi::param::ParamFactory *ProbeList::elementFactory() const
{
    return &configurationTypes();
}
