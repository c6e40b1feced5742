#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

class SubgroupIndexMember;

// A sub-group of the TFM and FMC scan structures: one index.
class ScanSubgroupBeta : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanSubgroupBeta, hmi::param::Param)

public:
    // The level of the type path above it, as for every catalogue class.
    using CatalogueParent = hmi::param::Param;

    ScanSubgroupBeta(hmi::param::Param *parent, const QString &name);
    ~ScanSubgroupBeta() override;

    QString elementTypeName() const override { return typeName(); }
    SubgroupIndexMember *leadValue() const { return m_leadValue; }

private:
    SubgroupIndexMember *m_leadValue;
};
