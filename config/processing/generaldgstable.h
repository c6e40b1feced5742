#pragma once

// The general DGS diagram of a circular transducer in normalised units,
// written by scripts/generatedgstable.py (its comment gives the model):
// distances as multiples of the near-field length, and for each curve (0
// the back wall, i the disc reflector of i x kKeyStep of the effective
// transducer size) the gain in decibels at each distance.
namespace generaldgstable {

constexpr int kCurveCount = 39;
constexpr int kPointCount = 44;
constexpr double kKeyStep = 0.025;

extern const double kDistances[kPointCount];
extern const double kGains[kCurveCount][kPointCount];

} // namespace generaldgstable
