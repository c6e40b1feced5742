#pragma once

#include "config/scan/scanconfig.h" // ScanConfig::ScanBoundDoubleParam is the base

// The range of a TFM scan that follows, while the scan's auto-fit switch is
// on and the file holds no acquisition data, the longest path its elements,
// wedge, part and propagation mode give, so that the recorded window covers
// the whole image. Otherwise it keeps what was set last.
class AutoFitPathParam : public ScanConfig::ScanBoundDoubleParam
{
    HMI_PARAM_TYPE(AutoFitPathParam, ScanConfig::ScanBoundDoubleParam)

public:
    // Watches the scan's members built before the range, the part and both
    // probes' wedges, pitch, element count and position.
    AutoFitPathParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~AutoFitPathParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

    // Whether the range follows its inputs now.
    bool isFitting() const;
    // The one-way path in millimetres of the part's longitudinal wave: the
    // mode's legs over the diagonal of the index extent and the thickness,
    // a transverse leg weighted by the velocity ratio, plus both ways
    // through the wedge; NaN when an input cannot be read.
    double fittedPath() const;

    // The probe paths the range follows.
    static const QList<QStringList> &probePaths();

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_autoFit;
    hmi::param::Leaf *m_mode;
    hmi::param::Leaf *m_firstElement;
    hmi::param::Leaf *m_lastElement;
};
