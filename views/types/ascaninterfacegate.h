#pragma once

#include <QtGlobal>

// The window and level in which the A-scan looks for the interface echo on
// every frame of a scan with interface synchronisation: the gate's start
// and range (times) turned into sample indexes by the sampling rate over
// the sub-sampling divisor, the threshold (percent) into a signed 16-bit
// level.
struct AScanInterfaceGate
{
    // Gate times are in microseconds, rates in MHz: samples per unit of time.
    static constexpr double timeUnit = 1.0;
    // The threshold is in percent of the full scale of a signed sample.
    static constexpr double percentScale = 1.0 / 100.0;
    static constexpr double fullScale = 32768.0;

    quint32 start = 0;
    quint32 end = 0;
    qint16 level = 0;

    // False, and nothing searched, for a divisor of 0 or a window that is not
    // a finite number of samples within the int range. The window is clamped
    // into [0, sampleCount - 1]: the index found is added to sample positions.
    static bool of(double gateStart, double gateRange, double threshold, double rate, double divisor, int sampleCount,
                   AScanInterfaceGate *gate);
};
