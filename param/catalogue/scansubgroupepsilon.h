#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

class SubgroupLengthMember;

// A sub-group of the beam scan structure: three lengths; its lead member
// shares its key with the indexes of the other sub-groups.
class ScanSubgroupEpsilon : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanSubgroupEpsilon, hmi::param::Param)

public:
    // The level of the type path above it, as for every catalogue class.
    using CatalogueParent = hmi::param::Param;

    ScanSubgroupEpsilon(hmi::param::Param *parent, const QString &name);
    ~ScanSubgroupEpsilon() override;

    QString elementTypeName() const override { return typeName(); }
    SubgroupLengthMember *leadValue() const { return m_leadValue; }
    SubgroupLengthMember *secondValue() const { return m_secondValue; }
    SubgroupLengthMember *thirdValue() const { return m_thirdValue; }

private:
    SubgroupLengthMember *m_leadValue;
    SubgroupLengthMember *m_secondValue;
    SubgroupLengthMember *m_thirdValue;
};
