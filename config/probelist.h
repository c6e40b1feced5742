#pragma once

#include "config/registeredtypes.h"

#include "param/catalogue/markedelementlist.h"

// The probes of a configuration, made by type name through the registered
// probe types; the number of probes that are not marked is what limits the
// probe members.
class ProbeList : public MarkedElementList<ProbeConfig>
{
    HMI_PARAM_TYPE(ProbeList, MarkedElementList<ProbeConfig>)

public:
    ProbeList(hmi::param::Param *parent, const QString &name);
    ~ProbeList() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 3; }
    hmi::param::ParamFactory *elementFactory() const override;
};
