#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedFlagLeaf

#include <QStringList>

class ScanConfig;

// Whether a scan's beams follow the part's curvature (its computedFlagA):
// the part is curved and the first wedge of each of the scan's probes sits
// on it with a curved face. False while a probe or its wedge cannot be
// found. It follows the part's geometry and, through both probe
// references, their wedges.
class ProbePathFlagParam : public ComputedFlagLeaf
{
    HMI_PARAM_TYPE(ProbePathFlagParam, ComputedFlagLeaf)

public:
    ProbePathFlagParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ProbePathFlagParam() override;

    QString elementTypeName() const override { return typeName(); }

    // The probe members it watches, relative to a probe.
    static const QList<QStringList> &probePaths();

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
};
