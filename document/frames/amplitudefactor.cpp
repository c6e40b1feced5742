/*
 * Turns a decibel gain into a linear factor: 20 gives 10, -20 gives 0.1.
 */
#include "document/frames/amplitudefactor.h"

#include <cmath>

namespace {

constexpr double kAmplitudeBase = 10.0;
constexpr double kDecibelsPerDecade = 20.0;

} // namespace

double amplitudeFactor(double gainDb)
{
    return std::pow(kAmplitudeBase, gainDb / kDecibelsPerDecade);
}
