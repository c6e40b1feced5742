#pragma once

#include "param/values/enumleaffamilies.h" // EnumLeaf<TwoWayChoiceN>
#include "param/values/fileboundleaf.h"     // base template

class ScanConfig;

// The wave mode of a scan, whose velocity the scan takes from the part. A
// full-matrix-capture scan images with the propagation modes of its TFM
// settings instead, so it does not offer the choice.
class ScanWaveModeParam : public hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<TwoWayChoiceN>>
{
    HMI_PARAM_TYPE(ScanWaveModeParam, hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<TwoWayChoiceN>>)

public:
    ScanWaveModeParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ScanWaveModeParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

private:
    ScanConfig *m_scan;
};
