#pragma once

// A processing scan with the gain-curve settings of a real scan: the axis,
// beam count and gain are plain leaves that a test sets (a real scan's axis
// has no extent until its sampling rules exist), while the settings group is
// the real one, following the scan configuration of a real beam scan.

#include "config/scantypes/scanmembergroup.h"
#include "processingscan.h"

class GainCurveScan : public ProcessingScan
{
public:
    GainCurveScan(hmi::param::Param *parent, const QString &name, ScanConfig *configuration)
        : ProcessingScan(parent, name)
        , m_configuration(configuration)
    {
        hmi::param::ParamLocker locker;
        settings = new ScanMemberGroup(this, QStringLiteral("tcgGroup"));
    }

    ScanConfig *scanParameters() override { return m_configuration; }

    ScanMemberGroup *settings;

private:
    ScanConfig *m_configuration;
};
