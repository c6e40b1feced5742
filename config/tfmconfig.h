#pragma once

#include "param/catalogue/tfmsettingsentries.h"

// The TFM settings of a scan: the region of interest, the wave paths of the
// reconstruction, the grid resolutions and the point counts.
class TfmConfig : public hmi::param::Param
{
    HMI_PARAM_TYPE(TfmConfig, hmi::param::Param)

public:
#define QUILLON_TFM_MEMBER(Name, Parent, members) QUILLON_NESTED_CATALOGUE_CLASS(TfmConfig, Name, Parent, members)
    QUILLON_TFM_SETTINGS_ENTRIES(QUILLON_TFM_MEMBER)
#undef QUILLON_TFM_MEMBER

    TfmConfig(hmi::param::Param *parent, const QString &name);
    ~TfmConfig() override;

    QString elementTypeName() const override { return typeName(); }

    RoiMinDepth *roiMinDepth() const { return m_roiMinDepth; }
    RoiMaxDepth *roiMaxDepth() const { return m_roiMaxDepth; }

private:
    RoiMinDepth *m_roiMinDepth = nullptr;
    RoiMaxDepth *m_roiMaxDepth = nullptr;
};
