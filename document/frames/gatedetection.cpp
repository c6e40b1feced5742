/*
 * Turns gate settings into searches over one beam. A chain is walked in order: each window is
 * placed from the previous result, the threshold is scaled by the gain, and both go to the
 * single-gate detection, which checks the bounds and picks the crossing or the peak search.
 */
#include "document/frames/gatedetection.h"

#include "document/frames/amplitudefactor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GateDetection {
namespace {

// The searches take unsigned 32-bit bounds; a negative one never finds
// anything there, a larger one would wrap onto the samples.
bool fitsSearch(qint64 bound)
{
    return bound >= 0 && bound <= qint64(std::numeric_limits<quint32>::max());
}

} // namespace

GateSettings::DetectionMode modeOf(qint32 detectionMode)
{
    switch (detectionMode) {
    case GateSettings::CrossingDetection:
        return GateSettings::CrossingDetection;
    case GateSettings::PeakDetection:
        return GateSettings::PeakDetection;
    default:
        return GateSettings::NoDetection;
    }
}

qint16 scaledThreshold(const GateSettings &gate, double gainDb)
{
    // A threshold of 16384 at 20 dB gives 1638.4 and is kept as 1638.
    const double units = std::trunc(gate.threshold / amplitudeFactor(gainDb));
    // An extreme gain can bring the factor to 0 and the quotient to infinity or NaN, which have no
    // defined conversion to an integer.
    if (!std::isfinite(units))
        return 0;
    // Kept in 16 bits, from the low 16 bits of the integer.
    return qint16(qint64(std::clamp(units, -9.0e18, 9.0e18)) & 0xffff);
}

qint32 detect(qint32 detectionMode, bool rectified, GateSearch::Samples beam, qint64 first, qint64 last,
              qint16 threshold, quint32 offset)
{
    if (!fitsSearch(first) || !fitsSearch(last))
        return -1;
    const quint32 from = quint32(first);
    const quint32 to = quint32(last);
    switch (modeOf(detectionMode)) {
    case GateSettings::CrossingDetection:
        return GateSearch::gateCrossingIndex(rectified, beam, from, to, threshold, offset);
    case GateSettings::PeakDetection:
        return GateSearch::gatePeakIndex(rectified, beam, from, to, threshold, offset);
    case GateSettings::NoDetection:
        break;
    }
    return -1;
}

qint32 detect(const GateSettings &gate, GateSearch::Samples beam, qint64 first, qint64 last, qint16 threshold,
              quint32 offset)
{
    return detect(gate.detectionMode, gate.rectified, beam, first, last, threshold, offset);
}

qint32 detectChain(const QList<GateSettings> &chain, GateSearch::Samples beam, double gainDb, quint32 offset)
{
    qint32 detected = 0;
    qint64 end = 0;
    for (int k = 0; k < chain.size(); ++k) {
        const GateSettings &gate = chain.at(k);
        qint64 start = gate.windowStart;
        // With a window of 50 to 90 and a delay of 10, a previous detection at 120 gives a search
        // from 130 to 170; had the previous gate found nothing in a window ending at 200, it would
        // run from 210 to 250.
        if (k > 0)
            start = (detected == -1 ? end : qint64(detected)) + gate.chainDelay;
        end = start + (qint64(gate.windowEnd) - gate.windowStart);
        // A disabled gate leaves 0 rather than -1, so the next gate's window starts at its own
        // chain delay, not after this window's end.
        detected = gate.enabled ? detect(gate, beam, start, end, scaledThreshold(gate, gainDb), offset) : 0;
    }
    return detected;
}

} // namespace GateDetection
