#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

class SubgroupIndexMember;

// A sub-group of the scan structure of kind 6: one index.
class ScanSubgroupDelta : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanSubgroupDelta, hmi::param::Param)

public:
    // The level of the type path above it, as for every catalogue class.
    using CatalogueParent = hmi::param::Param;

    ScanSubgroupDelta(hmi::param::Param *parent, const QString &name);
    ~ScanSubgroupDelta() override;

    QString elementTypeName() const override { return typeName(); }
    SubgroupIndexMember *leadValue() const { return m_leadValue; }

private:
    SubgroupIndexMember *m_leadValue;
};
