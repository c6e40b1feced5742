#pragma once

#include "config/registeredtypes.h"

#include "param/catalogue/markedelementlist.h"

// The probes of a configuration, made by type name through the registered
// probe types; the number of probes that are not marked is what limits the
// probe members. At most 12: the code that adds probes checks it, and the
// count check reports a list that holds more.
class ProbeList : public MarkedElementList<ProbeConfig>
{
    HMI_PARAM_TYPE(ProbeList, MarkedElementList<ProbeConfig>)

public:
    static constexpr quint32 kMaximumCount = 12;

    ProbeList(hmi::param::Param *parent, const QString &name);
    ~ProbeList() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 3; }
    hmi::param::ParamFactory *elementFactory() const override;

    // From now on the list needs a probe: a default one when it holds none.
    void requireProbe();
};
