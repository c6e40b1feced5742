#include "config/scan/elementcountparam.h"

#include "config/scan/probeparamref.h"
#include "config/scan/scanelementlimits.h"
#include "config/scan/scankindparam.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"

#include <algorithm>

ElementCountParam::ElementCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                     hmi::param::Param *firstElement, hmi::param::Param *lastElement,
                                     bool isTransmitSide)
    : ComputedCountLeaf(parent, name)
    , m_scan(scan)
    , m_isTransmitSide(isTransmitSide)
{
    addDependency(firstElement);
    addDependency(lastElement);
    addDependency(scan->sequenceImportedFlag());
}

ElementCountParam::~ElementCountParam() = default;

bool ElementCountParam::recompute()
{
    hmi::param::ParamLocker locker;
    const ScanElementLimits limits(*m_scan);
    hmi::param::ParamRef *probe = m_isTransmitSide ? static_cast<hmi::param::ParamRef *>(m_scan->probeNameTx())
                                                   : m_scan->probeNameRx();
    const unsigned int n = ScanElementLimits::probeElementCount(probe);
    const int kind = m_scan->scanKind()->kind();
    const bool imported = m_scan->sequenceImportedFlag()->value();
    if (kind == 0 && !imported)
        setComputedValue(std::min(n, limits.limitA()));
    else if (kind == 1 || kind == 6)
        setComputedValue(std::min(n, limits.limitB()));
    else if (kind == 4 || kind == 5 || imported)
        setComputedValue(n);
    else
        setComputedValue(std::min(n, 1u));
    return true;
}
