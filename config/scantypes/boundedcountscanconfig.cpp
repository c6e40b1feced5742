#include "config/scantypes/boundedcountscanconfig.h"

#include "config/scan/inclusivecountleaf.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/boundedcountleaf.h"

#include "param/core/paramlocker.h"

BoundedCountScanConfig::BoundedCountScanConfig(KindTaggedNode *element)
    : ExtendedScanConfig(element)
    , m_countBound(nullptr)
    , m_boundedCount(nullptr)
{
    hmi::param::ParamLocker locker;
    m_countBound = new InclusiveCountLeaf(element, QStringLiteral("activeElementCountTx"),
                                          element->child(QStringLiteral("firstActiveElementTx")),
                                          element->child(QStringLiteral("lastActiveElementTx")));
    m_boundedCount = new BoundedCountLeaf(element, QStringLiteral("boundedCount"), m_countBound);
}

BoundedCountScanConfig::~BoundedCountScanConfig()
{
    hmi::param::ParamLocker locker;
    delete m_boundedCount;
    delete m_countBound;
}
