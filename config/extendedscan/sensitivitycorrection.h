#pragma once

#include "config/extendedscan/correctionlist.h"

class ExtendedScanContext;
class CalibrationPeakList;

// The gain correction of every beam of a scan after a sensitivity
// calibration: K log10(R / (a U)) decibels for a peak of amplitude a, R the
// scan's reference amplitude; 0 for a beam without a peak.
class SensitivityCorrection : public CorrectionList
{
    Q_OBJECT
    HMI_PARAM_TYPE(SensitivityCorrection, CorrectionList)

public:
    // Decibels of a tenfold amplitude ratio.
    static constexpr double decibelFactor = 20.0;
    // The reference amplitude is a percentage of the digitiser's full scale.
    static constexpr double digitiserFullScale = 32767.0;
    static constexpr double percentPerDigit = 100.0 / digitiserFullScale;

    SensitivityCorrection(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                          CalibrationPeakList *peaks);
    ~SensitivityCorrection() override;

    bool compute() override;

private:
    const ExtendedScanContext *m_scan;
    CalibrationPeakList *m_peaks;
};
