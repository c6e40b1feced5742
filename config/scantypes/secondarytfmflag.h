#pragma once

#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h" // base class

class ScanConfig;

// A switch of the secondary TFM scan that goes back to false whenever a
// node it watches changes. The first switch is offered only to a scan of
// user type SeparateReceiverSecondaryTfmScanUserType that follows its part; a
// switch with a leading one only while the leading one is offered.
class SecondaryTfmFlag : public hmi::param::BoolValueLeaf
{
    HMI_PARAM_TYPE(SecondaryTfmFlag, hmi::param::BoolValueLeaf)

public:
    // The leading switch is null for the first one.
    SecondaryTfmFlag(hmi::param::Param *parent, const QString &name, ScanConfig *scan, const SecondaryTfmFlag *leading);
    ~SecondaryTfmFlag() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    ScanConfig *m_scan;
    const SecondaryTfmFlag *m_leading;
    // Set while it tells its observers, so that a ring of observers that
    // leads back to it ends there.
    bool m_relaying = false;
};
