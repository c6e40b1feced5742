#pragma once

#include "param/core/paramlist.h" // base class
#include "param/core/typepath.h"

// The scans of an open file: elements of the registered scan types, created
// by type name.
class ScanList : public hmi::param::ParamList
{
    HMI_PARAM_TYPE(ScanList, hmi::param::ParamList)

public:
    ScanList(hmi::param::Param *parent, const QString &name);
    ~ScanList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
};
