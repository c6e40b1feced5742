#pragma once

#include "config/extendedscan/extendedscanconfig.h" // base class

class FmcAcquisitionGroup;
class OwnerBoundIntNode;
class ScanSubgroupBeta;
class TfmConfig;

// The parameter structure of the TFM scans: the extended scan structure with
// the TFM settings, the reception aperture, the elements the reconstruction
// pairs and the reconstruction sub-group. The settings and the elements exist
// whether or not the file holds acquisition data.
class TfmScanParams : public ExtendedScanConfig
{
public:
    // The TFM settings' and the aperture's attribute word.
    static constexpr int attributeWord = 17;
    // The focal distance of every TFM scan record: the images focus
    // everywhere.
    static constexpr double recordFocalDistance = 0.0;

    explicit TfmScanParams(KindTaggedNode *element);
    ~TfmScanParams() override;

    // The scan structure's record with what the reconstruction needs: the
    // focalisation code, a fixed focus, the part's thickness, the computed
    // kind flag and the transmitting wedge's velocity. Unlike the extended
    // structure's record it does not need the focusing members to be valid;
    // false, with none of these written, while the scan's own record fails.
    bool fillScanRecord(ScanRecord &record) override;
    using ScanConfig::fillScanRecord;

    TfmConfig *tfm() const { return m_tfm; }
    // A TFM scan's elements always pair with the widest aperture; the member
    // keeps the code a file stored.
    OwnerBoundIntNode *receptionAperture() const { return m_aperture; }
    FmcAcquisitionGroup *acquisitionSetup() const { return m_acquisition; }
    ScanSubgroupBeta *reconstructionSubgroup() const { return m_subgroup; }

private:
    TfmConfig *m_tfm;
    OwnerBoundIntNode *m_aperture;
    FmcAcquisitionGroup *m_acquisition;
    ScanSubgroupBeta *m_subgroup;
};
