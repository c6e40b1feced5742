#pragma once

#include "config/extendedscan/calibrationpeaklist.h" // the list type
#include "config/extendedscan/correctionlist.h"

#include <QPointer>

class ExtendedScanContext;

namespace hmi {
namespace param {
class Leaf;
}
} // namespace hmi

// The delay correction of every beam of a scan after a wedge-delay
// calibration: how far each peak lies from where the calibration reflector
// is expected on its beam, in time, smoothed by a parabola over the beams.
// The calibration's settings are its inputs: the gate mode, the reference,
// the start, sample count and range of the recorded A-scans, the scan's
// reference amplitude and sound velocity.
class WedgeDelayCorrection : public CorrectionList
{
    Q_OBJECT
    HMI_PARAM_TYPE(WedgeDelayCorrection, CorrectionList)

public:
    struct Settings
    {
        hmi::param::Leaf *gateMode;
        hmi::param::Leaf *reference;
        hmi::param::Leaf *sampleCount;
        hmi::param::Leaf *start;
        hmi::param::Leaf *range;
    };

    WedgeDelayCorrection(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                         CalibrationPeakList *peaks, const Settings &settings);
    ~WedgeDelayCorrection() override;

    // Fails, naming the beam, when a peak's beam has no expected sample.
    bool compute() override;

    // The sample at which each peak's beam reaches the position in the gate
    // coordinate, found on the beam the peak was measured on; -1 where it
    // has none, empty when some beam does not reach the position at all.
    QVector<int> expectedSampleIndexes(double position) const;

    // Hands the corrections to a probe-pair record of a scan of so many
    // beams: false, leaving the list, when the corrections are not one per
    // beam; none (an empty list passes) while they cannot be worked out.
    bool copyInto(QVector<double> *list, int beamCount);

    // The least-squares parabola c0 + c1 i + c2 i^2 through the values at
    // i = 0, 1, ..., evaluated at every i; a line or a constant for fewer
    // than three values.
    static QVector<double> fittedParabola(const QVector<double> &values);

private:
    const ExtendedScanContext *m_scan;
    CalibrationPeakList *m_peaks;
    Settings m_settings;
};
