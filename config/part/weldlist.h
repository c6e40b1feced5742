#pragma once

#include "param/core/paramlist.h"

// The welds of a part, made by type name from the weld classes only.
class WeldList : public hmi::param::ParamList
{
    Q_OBJECT
    HMI_PARAM_TYPE(WeldList, hmi::param::ParamList)

public:
    WeldList(hmi::param::Param *parent, const QString &name);
    ~WeldList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
    QString defaultElementTypeName() const override;
};
