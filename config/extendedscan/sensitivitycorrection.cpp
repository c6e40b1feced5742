/*
 * Turns every calibration peak into the gain, in decibels, that brings it to the reference
 * amplitude: positive for a weaker peak, negative for a stronger one. The result has one entry per
 * peak in the same order, and stays empty when an input is invalid.
 */
#include "config/extendedscan/sensitivitycorrection.h"

#include "config/extendedscan/calibrationpeaklist.h"
#include "config/extendedscan/extendedscancontext.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <cmath>

SensitivityCorrection::SensitivityCorrection(hmi::param::Param *parent, const QString &name,
                                             const ExtendedScanContext *scan, CalibrationPeakList *peaks)
    : CorrectionList(parent, name)
    , m_scan(scan)
    , m_peaks(peaks)
{
    hmi::param::ParamLocker locker;
    addInput(peaks);
    addInput(scan->referenceAmplitudeLeaf());
}

SensitivityCorrection::~SensitivityCorrection() = default;

bool SensitivityCorrection::compute()
{
    m_values.clear();
    hmi::param::Leaf *reference = m_scan->referenceAmplitudeLeaf();
    if (!m_peaks->isValid(nullptr) || !reference->isValid(nullptr))
        return false;
    const double referenceAmplitude = reference->variantValue().toDouble();
    const CalibrationPeakList::List peaks = m_peaks->value();
    m_values.reserve(peaks.size());
    for (const CalibrationPeak &peak : peaks) {
        // A zero amplitude would divide by zero, so it gets no gain. For a reference of 80 and an
        // amplitude of 16384, about 50 percent, the gain is 20 log10(1.6), about 4.1 dB.
        m_values.append(peak.amplitude == 0
                            ? 0.0
                            : decibelFactor * std::log10(referenceAmplitude / (peak.amplitude * percentPerDigit)));
    }
    return true;
}
