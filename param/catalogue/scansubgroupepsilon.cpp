#include "param/catalogue/scansubgroupepsilon.h"

#include "param/catalogue/subgroupindexmember.h"
#include "param/catalogue/subgrouplengthmember.h"

#include "param/core/paramlocker.h"

ScanSubgroupEpsilon::ScanSubgroupEpsilon(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_leadValue = new SubgroupLengthMember(this, QStringLiteral("leadValue"));
    m_secondValue = new SubgroupLengthMember(this, QStringLiteral("secondLengthStep"));
    m_thirdValue = new SubgroupLengthMember(this, QStringLiteral("thirdLengthStep"));
}

ScanSubgroupEpsilon::~ScanSubgroupEpsilon()
{
    hmi::param::ParamLocker locker;
    delete m_thirdValue;
    delete m_secondValue;
    delete m_leadValue;
}
