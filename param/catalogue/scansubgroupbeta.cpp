#include "param/catalogue/scansubgroupbeta.h"

#include "param/catalogue/subgroupindexmember.h"
#include "param/catalogue/subgrouplengthmember.h"

#include "param/core/paramlocker.h"

ScanSubgroupBeta::ScanSubgroupBeta(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_leadValue = new SubgroupIndexMember(this, QStringLiteral("leadValue"));
}

ScanSubgroupBeta::~ScanSubgroupBeta()
{
    hmi::param::ParamLocker locker;
    delete m_leadValue;
}
