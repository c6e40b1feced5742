#include "param/catalogue/scansubgroupdelta.h"

#include "param/catalogue/subgroupindexmember.h"
#include "param/catalogue/subgrouplengthmember.h"

#include "param/core/paramlocker.h"

ScanSubgroupDelta::ScanSubgroupDelta(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_leadValue = new SubgroupIndexMember(this, QStringLiteral("leadValue"));
}

ScanSubgroupDelta::~ScanSubgroupDelta()
{
    hmi::param::ParamLocker locker;
    delete m_leadValue;
}
