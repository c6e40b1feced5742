#pragma once

// The linear amplitude factor of a gain in decibels: 10^(dB / 20).
double amplitudeFactor(double gainDb);
