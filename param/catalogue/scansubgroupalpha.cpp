#include "param/catalogue/scansubgroupalpha.h"

#include "param/catalogue/subgroupindexmember.h"
#include "param/catalogue/subgrouplengthmember.h"

#include "param/core/paramlocker.h"

ScanSubgroupAlpha::ScanSubgroupAlpha(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_leadValue = new SubgroupIndexMember(this, QStringLiteral("leadValue"));
    m_extraValue = new SubgroupLengthMember(this, QStringLiteral("extraLength"));
}

ScanSubgroupAlpha::~ScanSubgroupAlpha()
{
    hmi::param::ParamLocker locker;
    delete m_extraValue;
    delete m_leadValue;
}
