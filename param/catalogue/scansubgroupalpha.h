#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

class SubgroupIndexMember;
class SubgroupLengthMember;

// A sub-group of the secondary TFM scan structure: an index and a length.
class ScanSubgroupAlpha : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanSubgroupAlpha, hmi::param::Param)

public:
    // The level of the type path above it, as for every catalogue class.
    using CatalogueParent = hmi::param::Param;

    ScanSubgroupAlpha(hmi::param::Param *parent, const QString &name);
    ~ScanSubgroupAlpha() override;

    QString elementTypeName() const override { return typeName(); }
    SubgroupIndexMember *leadValue() const { return m_leadValue; }
    SubgroupLengthMember *extraValue() const { return m_extraValue; }

private:
    SubgroupIndexMember *m_leadValue;
    SubgroupLengthMember *m_extraValue;
};
