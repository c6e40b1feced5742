/*
 * Keeps the number of activated elements in step with the usable Tx and Rx counts and the scan's
 * limit. The constructor watches the leaves that the maximum is derived from; when one of them
 * changes, the leaf works out its maximum again and may take it over as its own value.
 */
#include "config/scan/activatedelementsparam.h"

#include "config/scan/scanconfig.h"
#include "config/scan/scanelementlimits.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"

#include <algorithm>

ActivatedElementsParam::ActivatedElementsParam(hmi::param::Param *parent, const QString &name, int initial,
                                               ScanConfig *scan, hmi::param::Leaf *usableTx, hmi::param::Leaf *usableRx)
    : FileBoundLeaf(parent, name, initial)
    , m_scan(scan)
    , m_usableTx(usableTx)
    , m_usableRx(usableRx)
{
    hmi::param::ParamLocker locker;
    watch(usableTx);
    watch(usableRx);
    watch(scan->scanKind());
    if (hmi::param::Leaf *limitA = scan->elementLimitA())
        watch(limitA);
}

ActivatedElementsParam::~ActivatedElementsParam() = default;

int ActivatedElementsParam::maximum() const
{
    hmi::param::ParamLocker locker;
    const unsigned int d = static_cast<unsigned int>(m_usableTx->integerValue());
    const unsigned int e = static_cast<unsigned int>(m_usableRx->integerValue());
    // Secondary TFM and omega scans take the smaller of the two counts, other scans the Tx count:
    // 64 Tx and 32 Rx give 32 or 64, before the scan's limit caps the result.
    const unsigned int v = d < e ? d : (m_scan->isSecondaryTfmOrOmegaScan() ? e : d);
    return static_cast<int>(std::min(v, ScanElementLimits(*m_scan).limitA()));
}

int ActivatedElementsParam::defaultValue() const
{
    return m_scan->isPlainOrTofdScan() ? 1 : 8;
}

void ActivatedElementsParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // Secondary TFM and omega scans are only lowered to the maximum, while other scans follow it
    // both ways: at value 32, a maximum of 64 leaves the former at 32 and takes the latter to 64.
    const int upper = maximum();
    // A follow, not an edit: it marks the file that holds the scan, and
    // outside one it only stores.
    if ((upper < value() || !m_scan->isSecondaryTfmOrOmegaScan()) && m_usableTx->isValid() && m_usableRx->isValid()
        && setInitialValue(upper))
        return;
    FileBoundLeaf::watchedParamChanged(source);
}
