#pragma once

#include "param/core/paramlist.h"

// The wedges of a probe, made by type name as wedge structures; the first is
// the probe's wedge.
class PartGeometryBoundList : public hmi::param::ParamList
{
    Q_OBJECT
    HMI_PARAM_TYPE(PartGeometryBoundList, hmi::param::ParamList)

public:
    PartGeometryBoundList(hmi::param::Param *parent, const QString &name);
    ~PartGeometryBoundList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
};
