/*
 * Converts a gate given in microseconds and percent into sample indexes and a signed 16-bit level,
 * then picks a frame's interface index and last shown sample. The search reads the gate only when
 * it is active, not culling and gateValid is set, so a successful conversion has to come first.
 */
#include "views/types/ascaninterfacegate.h"

#include "document/frames/sampleblock.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// trunc(value + 0.5) as an int, whatever the sign; false when it is none.
bool roundedSamples(double value, int *samples)
{
    // Halves go up on both sides of zero: 2.5 gives 3, while -2.7 becomes -2.2 and gives -2, where
    // std::round would give -3.
    const double rounded = std::trunc(value + 0.5);
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<int>::min())
        || rounded > double(std::numeric_limits<int>::max()))
        return false;
    *samples = int(rounded);
    return true;
}

} // namespace

bool AScanInterfaceGate::of(double gateStart, double gateRange, double threshold, double rate, double divisor,
                            int sampleCount, AScanInterfaceGate *gate)
{
    if (divisor == 0.0 || sampleCount <= 0)
        return false;
    const double perUnit = rate / divisor;
    int start = 0;
    int width = 0;
    if (!roundedSamples(gateStart / timeUnit * perUnit, &start)
        || !roundedSamples(perUnit * (gateRange / timeUnit), &width))
        return false;
    // 50 percent gives 16384; 100 percent gives 32768, which the clamp below cuts to 32767.
    const double level = std::round(threshold * percentScale * fullScale);
    if (!std::isfinite(level))
        return false;
    const qint64 last = qint64(sampleCount) - 1;
    gate->start = quint32(std::clamp<qint64>(start, 0, last));
    // The end counts from the unclamped start: start -5 and width 20 in 100 samples give 0 to 15.
    // The 64-bit sum cannot overflow.
    gate->end = quint32(std::clamp<qint64>(qint64(start) + width, 0, last));
    gate->level = qint16(std::clamp(level, -32768.0, 32767.0));
    return true;
}

AScanInterfaceSearch::Result AScanInterfaceSearch::on(const SampleBlock &first) const
{
    Result result;
    result.lastShown = sampleCount - 1;
    if (!active)
        return result;
    result.notify = true;
    result.interfaceSet = true;
    if (culling) {
        result.lastShown = first.lastValidIndex();
        result.interfaceIndex = 0;
        return result;
    }
    result.deselect = true;
    if (!gateValid) {
        result.interfaceIndex = 0;
        return result;
    }
    const qint32 found = first.firstCrossing(gate.start, gate.end, gate.level, 0);
    result.interfaceIndex = found == -1 ? qint32(gate.end) : found;
    return result;
}
