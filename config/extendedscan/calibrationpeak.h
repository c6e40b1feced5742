#pragma once

#include <QtGlobal>

#include <array>

// The peak a calibration measured on one beam of a scan.
struct CalibrationPeak
{
    // A measured value of the peak, kept and stored as it is.
    double value = 0.0;
    // In digitiser units; 0 when no peak was measured on the beam.
    qint16 amplitude = 0;
    // The peak's sample in the beam's A-scan; -1 before one is measured.
    qint32 sampleIndex = -1;
    // Where the beam started and ended when the peak was measured: index
    // coordinate, second coordinate, depth.
    std::array<double, 3> firstPoint{{0.0, 0.0, 0.0}};
    std::array<double, 3> secondPoint{{0.0, 0.0, 0.0}};
};
