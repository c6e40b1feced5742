#pragma once

#include <QtGlobal>

// The gate searches over a run of signed 16-bit samples. Windows are given
// relative to an offset and results are sample index minus offset, or -1
// for nothing found. Sums of bounds and offset wrap at 32 bits and the
// window is clamped to the last sample, as callers with per-beam offsets
// rely on. Values whose magnitude is above 32752 are codes, never echoes.
namespace GateSearch {

// Magnitudes above this are codes of the processing, not samples.
constexpr qint16 kLargestSample = 0x7ff0;

struct Samples
{
    const qint16 *data = nullptr;
    quint32 count = 0;
};

qint32 maxIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
qint32 minIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
// minIndex for a negative threshold, else maxIndex.
qint32 peakIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
// The first sample of largest magnitude that is not a code (nor -32768); -1
// when that magnitude is below the threshold's, or when the window holds no
// such sample.
qint32 absPeakIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
// absPeakIndex when rectified, else peakIndex.
qint32 gatePeakIndex(bool rectified, Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);

qint32 firstAbove(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
qint32 firstBelow(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
// firstBelow for a negative threshold, else firstAbove.
qint32 firstCrossing(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
qint32 firstAbsAbove(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset);
// firstAbsAbove when rectified, else firstCrossing.
qint32 gateCrossingIndex(bool rectified, Samples samples, quint32 first, quint32 last, qint16 threshold,
                         quint32 offset);

// The last sample that is not a code; -1 when every one is.
qint32 lastValidIndex(Samples samples);

// The magnitude in 16 bits: -32768 stays -32768.
inline qint16 magnitude(qint16 sample)
{
    return sample < 0 ? qint16(-sample) : sample;
}

} // namespace GateSearch
