#pragma once

#include "param/core/typepath.h"
#include "param/values/doubleleafphi.h" // base class
#include "param/values/fileboundleaf.h" // base template

class ScanConfig;

// A value of a scan that only an amplitude correction gives a meaning
// (valueSettingD): when the last of the TCG, DAC and DGS corrections is
// switched off it goes back to 0, except on a single-element scan (kind 2);
// any other watched change tells its observers only. It stays enabled
// whatever the corrections, since a disabled leaf is not read from a file.
// An edit marks its file.
class CorrectionOffsetParam : public hmi::param::FileBoundLeaf<DoubleLeafPhi>
{
    HMI_PARAM_TYPE(CorrectionOffsetParam, hmi::param::FileBoundLeaf<DoubleLeafPhi>)

public:
    // Watches the gain, the switches of the three groups and the kind.
    CorrectionOffsetParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, hmi::param::Param *gain);
    ~CorrectionOffsetParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    // Whether any of the three groups is switched on.
    bool correctionActive() const;

    ScanConfig *m_scan;
    // Whether a correction was on at the last watched change.
    bool m_correctionWasActive = false;
};
