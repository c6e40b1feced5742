#include "config/scan/scanwavemodeparam.h"

#include "config/scanconfig.h"

ScanWaveModeParam::ScanWaveModeParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : FileBoundLeaf(parent, name)
    , m_scan(scan)
{
}

ScanWaveModeParam::~ScanWaveModeParam() = default;

bool ScanWaveModeParam::isEnabled(const hmi::param::Param *askingChild) const
{
    return !m_scan->isKindFive() && FileBoundLeaf::isEnabled(askingChild);
}
