#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafBravo
#include "param/core/typepath.h"

class ScanConfig;

// The end of a scan's acquisition range along the sound path (its
// stopPath): the range added to the start. The scan makes it depend on both.
class ScanStopPath : public ComputedDoubleLeafBravo
{
    HMI_PARAM_TYPE(ScanStopPath, ComputedDoubleLeafBravo)

public:
    ScanStopPath(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ScanStopPath() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
};
