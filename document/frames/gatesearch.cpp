#include "document/frames/gatesearch.h"

#include <algorithm>

namespace GateSearch {
namespace {

// The window of a search, clamped to the samples; empty when nothing is to
// be searched.
struct SearchWindow
{
    quint32 start = 1;
    quint32 end = 0;
    bool isEmpty() const { return end < start; }
};

SearchWindow clampedWindow(quint32 count, quint32 first, quint32 last, quint32 offset)
{
    SearchWindow window;
    window.start = std::min(first + offset, count - 1);
    window.end = std::min(last + offset, count - 1);
    return window;
}

// maxIndex and firstBelow refuse a window that ends on the count.
SearchWindow strictWindow(Samples samples, quint32 first, quint32 last, quint32 offset)
{
    if (last < first || last >= samples.count)
        return {};
    return clampedWindow(samples.count, first, last, offset);
}

// The other searches accept a window that ends on the count.
SearchWindow lenientWindow(Samples samples, quint32 first, quint32 last, quint32 offset)
{
    if (last < first || samples.count == 0 || last > samples.count)
        return {};
    return clampedWindow(samples.count, first, last, offset);
}

// The peak searches run in blocks: the maximum of a block is a reduction the
// compiler vectorises, and only the block that raised the best is searched
// for the first sample that reached it.
constexpr quint32 kBlock = 64;

// Maps a sample to the key whose first strict maximum the search wants.
struct Largest
{
    qint16 operator()(qint16 s) const { return s; }
};
struct Smallest
{
    // Negated without overflow: -32768 maps to 32767 and so on.
    qint16 operator()(qint16 s) const { return qint16(~s); }
};
struct LargestMagnitude
{
    qint16 operator()(qint16 s) const
    {
        const qint16 m = magnitude(s);
        return m > kLargestSample ? qint16(-1) : m;
    }
};

// The first index in [start, end] whose key is strictly greater than
// `best`, and greater than every earlier key; `best` becomes that key.
// Returns -1 (as unsigned) when no key beats `best`.
template <typename Key>
quint32 firstStrictMaximum(const qint16 *data, quint32 start, quint32 end, qint16 &best, Key key)
{
    quint32 found = quint32(-1);
    quint32 i = start;
    quint32 bestBlock = quint32(-1);
    qint16 bestKey = best;
    while (i <= end && end - i + 1 >= kBlock) {
        // A fixed count over a pointer: the reduction the compiler vectorises.
        const qint16 *block = data + i;
        qint16 blockMax = key(block[0]);
        for (int k = 0; k < int(kBlock); ++k) {
            const qint16 v = key(block[k]);
            blockMax = v > blockMax ? v : blockMax;
        }
        if (blockMax > bestKey) {
            bestKey = blockMax;
            bestBlock = i;
        }
        i += kBlock;
    }
    if (bestBlock != quint32(-1)) {
        for (quint32 k = bestBlock;; ++k) {
            if (key(data[k]) == bestKey) {
                found = k;
                break;
            }
        }
    }
    for (; i <= end; ++i) {
        const qint16 k = key(data[i]);
        if (k > bestKey) {
            bestKey = k;
            found = i;
        }
    }
    best = bestKey;
    return found;
}

template <typename Test>
qint32 firstMatch(Samples samples, SearchWindow window, quint32 offset, Test test)
{
    if (window.isEmpty())
        return -1;
    for (quint32 i = window.start; i <= window.end; ++i) {
        if (test(samples.data[i]))
            return qint32(i - offset);
    }
    return -1;
}

} // namespace

qint32 maxIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    const SearchWindow window = strictWindow(samples, first, last, offset);
    if (window.isEmpty())
        return -1;
    qint16 best = -kLargestSample;
    const quint32 found = firstStrictMaximum(samples.data, window.start, window.end, best, Largest());
    if (best < threshold)
        return -1;
    return found == quint32(-1) ? 0 : qint32(found - offset);
}

qint32 minIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    const SearchWindow window = lenientWindow(samples, first, last, offset);
    if (window.isEmpty())
        return -1;
    qint16 best = Smallest()(kLargestSample);
    const quint32 found = firstStrictMaximum(samples.data, window.start, window.end, best, Smallest());
    if (Smallest()(best) > threshold)
        return -1;
    return found == quint32(-1) ? 0 : qint32(found - offset);
}

qint32 peakIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return threshold < 0 ? minIndex(samples, first, last, threshold, offset)
                         : maxIndex(samples, first, last, threshold, offset);
}

qint32 absPeakIndex(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    const SearchWindow window = lenientWindow(samples, first, last, offset);
    if (window.isEmpty())
        return -1;
    qint16 best = 0;
    const quint32 found = firstStrictMaximum(samples.data, window.start, window.end, best, LargestMagnitude());
    if (best < magnitude(threshold))
        return -1;
    if (found != quint32(-1))
        return qint32(found - offset);
    // Nothing beat zero: the first sample of magnitude zero, relative to the
    // offset as every other result is, rather than the window's start. Codes
    // (magnitude above kLargestSample) and -32768 are not measured samples:
    // at the window's start one would be a peak that no echo gave, so it is
    // passed over, and a window of codes only has no peak at all.
    return firstMatch(samples, window, offset, [](qint16 s) { return s == 0; });
}

qint32 gatePeakIndex(bool rectified, Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return rectified ? absPeakIndex(samples, first, last, threshold, offset)
                     : peakIndex(samples, first, last, threshold, offset);
}

qint32 firstAbove(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return firstMatch(samples, lenientWindow(samples, first, last, offset), offset,
                      [threshold](qint16 s) { return s >= threshold; });
}

qint32 firstBelow(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return firstMatch(samples, strictWindow(samples, first, last, offset), offset,
                      [threshold](qint16 s) { return s <= threshold; });
}

qint32 firstCrossing(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return threshold < 0 ? firstBelow(samples, first, last, threshold, offset)
                         : firstAbove(samples, first, last, threshold, offset);
}

qint32 firstAbsAbove(Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    const qint16 level = magnitude(threshold);
    return firstMatch(samples, lenientWindow(samples, first, last, offset), offset,
                      [level](qint16 s) { return magnitude(s) >= level; });
}

qint32 gateCrossingIndex(bool rectified, Samples samples, quint32 first, quint32 last, qint16 threshold, quint32 offset)
{
    return rectified ? firstAbsAbove(samples, first, last, threshold, offset)
                     : firstCrossing(samples, first, last, threshold, offset);
}

qint32 lastValidIndex(Samples samples)
{
    for (quint32 i = samples.count; i > 0; --i) {
        if (magnitude(samples.data[i - 1]) <= kLargestSample)
            return qint32(i - 1);
    }
    return -1;
}

} // namespace GateSearch
