#pragma once

#include "config/kindtaggednode.h"
#include "config/scanelementregistration.h" // before the typed list needs it

#include "param/core/typedparamlist.h" // base class
#include "param/core/typepath.h"

// The scans of an open file: elements of the registered scan types, created
// by type name, all over the scan element base, which is what callers reach
// them as.
class ScanList : public hmi::param::TypedParamList<KindTaggedNode>
{
    // The type path keeps the plain list as the parent level.
    HMI_PARAM_TYPE(ScanList, hmi::param::ParamList)

public:
    ScanList(hmi::param::Param *parent, const QString &name);
    ~ScanList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;
};
