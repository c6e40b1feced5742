#pragma once

#include <QtGlobal>

class SampleBlock;

// The window and level in which the A-scan looks for the interface echo on
// every frame of a scan with interface synchronisation: the gate's start
// and range (times) turned into sample indexes by the sampling rate over
// the sub-sampling divisor, the threshold (percent) into a signed 16-bit
// level.
struct AScanInterfaceGate
{
    // Gate times are in microseconds, rates in Hz.
    static constexpr double timeUnit = 1e6;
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

// The interface search of one frame by the scan's settings: without
// synchronisation every sample is shown; culled at the interface, the
// block's valid samples from index 0; otherwise the first crossing of the
// gate's level in its window, or the window's end when nothing crosses, is
// the interface index, and no index when the gate holds no samples.
struct AScanInterfaceSearch
{
    bool active = false;
    bool culling = false;
    // Valid when the gate's times gave a window (AScanInterfaceGate::of).
    bool gateValid = false;
    AScanInterfaceGate gate;
    int sampleCount = 0;

    struct Result
    {
        int lastShown = 0;
        // Unchanged unless set.
        bool interfaceSet = false;
        qint32 interfaceIndex = 0;
        // The change callback runs, and every cursor is deselected.
        bool notify = false;
        bool deselect = false;
    };
    Result on(const SampleBlock &first) const;
};
