#include "param/catalogue/scansubgroupgamma.h"

#include "param/catalogue/editflags.h"

#define QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION(Name, Parent, members)                              \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanSubgroupGamma, Name, Parent, members)
QUILLON_SCAN_SUBGROUP_GAMMA_ENTRIES(QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION)
#undef QUILLON_SCAN_SUBGROUP_GAMMA_DEFINITION

ScanSubgroupGamma::~ScanSubgroupGamma() = default;

ScanSubgroupGamma::SubgroupIndexedValue::SubgroupIndexedValue(hmi::param::Param *parent, const QString &name,
                                                              int memberIndex)
    : LengthLeaf(parent, name)
    , m_memberIndex(memberIndex)
{
}

ScanSubgroupGamma::SubgroupIndexedValue::~SubgroupIndexedValue() = default;

int ScanSubgroupGamma::SubgroupIndexedValue::extraFlags() const
{
    return hmi::param::EditableInModeOne;
}
