/*
 * Adds the scan's rangePath to its startPath whenever recomputed: a range of 50 from a start of 10
 * gives 60.
 */
#include "config/scan/scanstoppath.h"

#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"

ScanStopPath::ScanStopPath(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : ComputedDoubleLeafBravo(parent, name)
    , m_scan(scan)
{
}

ScanStopPath::~ScanStopPath() = default;

bool ScanStopPath::recompute()
{
    hmi::param::ParamLocker locker;
    setComputedValue(m_scan->rangePath()->variantValue().toDouble() + m_scan->startPath()->value());
    return true;
}
