#pragma once

#include <QtGlobal>

// The fixed values of the DGS evaluation. Gains are in decibels; curve
// amplitudes are percent of the screen height; lengths in millimetres,
// velocities in millimetres per microsecond, frequencies in hertz.
namespace dgs {

// What an unusable input gives instead of a size, a key or a length.
constexpr double kInvalidValue = -1.0e9;
// The size that stands for the back wall: it selects curve 0.
constexpr double kBackWallMarker = -1.0;
// Keys, distances and gains closer than this are one.
constexpr double kTolerance = 1.0e-9;
// The walk over a curve for its minimum stops at the first gain this far
// above the minimum found so far.
constexpr double kRiseThreshold = 6.0;
// N = D² f / (c1 v c2): the frequency turned into megahertz.
constexpr double kNearFieldDivisor = 4.0;
constexpr double kHertzPerMegahertz = 1.0e6;
// Near-field lengths below this are not a probe's.
constexpr double kNearFieldFloor = 1.0e-3;
// The smallest side-drilled hole, in wavelengths, that turns into a disc,
// and the factor of the conversion sqrt(2 / pi) / 2^(1/4).
constexpr double kHoleWavelengths = 1.5;
constexpr double kHoleFactor = 0.6709;
// Thinned curve points keep at least this share of the near field apart.
constexpr double kThinningShare = 0.05;
// The amplitude of a curve where its gain is 0, and decibels per decade.
constexpr double kAmplitudeScale = 80.0;
constexpr double kDecibelFactor = 20.0;
// The echo amplitudes that a calibration accepts.
constexpr double kLowestCalibration = 10.0;
constexpr double kHighestCalibration = 95.0;
// The kinds of reference reflector, the DGS settings' "curveMode".
enum ReferenceKind : qint32 {
    BackWallReference = 0,
    HoleReference = 1,
    DiscReference = 2
};
// An echo's amplitude relative to the curve, in percent, as a ratio.
constexpr double kPercentRatio = 0.01;

} // namespace dgs
