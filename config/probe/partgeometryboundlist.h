#pragma once

#include "param/core/paramlist.h"

// The wedges of a probe, made by type name as wedge structures; the first is
// the probe's wedge, and nothing reads or writes a further one, so the list
// takes at most one.
class PartGeometryBoundList : public hmi::param::ParamList
{
    Q_OBJECT
    HMI_PARAM_TYPE(PartGeometryBoundList, hmi::param::ParamList)

public:
    static constexpr quint32 kMaximumCount = 1;

    PartGeometryBoundList(hmi::param::Param *parent, const QString &name);
    ~PartGeometryBoundList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
};
