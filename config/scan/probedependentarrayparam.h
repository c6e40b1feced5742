#pragma once

#include "config/scan/scancomputedmember.h" // base class

#include <QStringList>

class ScanConfig;

// The per-beam geometry table of a scan. A full-matrix-capture scan's table
// also depends on the FMC window members and on paths inside both probes:
// it takes them at its first invalidation under kind 5 and drops the probe
// paths again at the first one under another kind.
class ProbeDependentArrayParam : public ScanComputedNode
{
    HMI_PARAM_TYPE(ProbeDependentArrayParam, ScanComputedNode)

public:
    ProbeDependentArrayParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ProbeDependentArrayParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

    // The probe paths the table watches under kind 5, relative to a probe.
    static const QList<QStringList> &probePaths();
    bool hasProbeWatches() const { return m_probeWatchesRegistered; }

private:
    void refreshKindDependentWatches();

    ScanConfig *m_scan;
    bool m_probeWatchesRegistered = false;
};
