/*
 * Finds the strongest echo of the beams in one frame within a depth range. The range is translated
 * into sample indexes beam by beam, since beams may span different depths, and the samples between
 * them are scanned once. The function keeps no state between calls; within a call the index of the
 * last record is carried on to beams without an echo.
 */
#include "views/scene/beampeaksearch.h"

#include "support/hexception.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace beampeaksearch {

namespace {

// The sample index of a depth within the beam, truncated; NaN depths and
// those of a beam without extent count as its start.
qint64 sampleOf(double depth, const BeamDepths &beam, int samplesPerBeam)
{
    // For a beam from 0 to 50 with 100 samples, depth 20 gives 20 x 100 / 50 = 40. Equal start and
    // end divide by zero, which the check below catches.
    const double share = (depth - beam.start) * samplesPerBeam / (beam.end - beam.start);
    if (!std::isfinite(share))
        return 0;
    // Clamped while still a double, as a far-off depth might not fit the integer type.
    return qint64(std::clamp(share, 0.0, double(samplesPerBeam - 1)));
}

} // namespace

QHash<int, BeamPeak> peaksPerBeam(const qint16 *samples, qint64 sampleCount, const QVector<BeamDepths> &depths,
                                  int beamCount, int samplesPerBeam, double from, double to)
{
    if (depths.isEmpty())
        throw HException(QCoreApplication::translate("BeamPeakSearch", "The scan has no beam geometry"),
                         HException::Internal);
    if (depths.size() != beamCount)
        throw HException(
            QStringLiteral("The scan's beam geometry holds %1 beams instead of %2").arg(depths.size()).arg(beamCount),
            HException::Internal);
    QHash<int, BeamPeak> peaks;
    if (!samples || samplesPerBeam <= 0)
        return peaks;
    int lastIndex = 0;
    for (int i = 0; i < beamCount; ++i) {
        const qint64 offset = qint64(i) * samplesPerBeam;
        // Only what the buffer holds: after a scan change it may still be
        // sized for the former scan.
        if (offset + samplesPerBeam > sampleCount)
            break;
        const BeamDepths &beam = depths.at(i);
        qint64 first = 0;
        // Written as a negation so that a NaN limit enters the branch too, where sampleOf turns it
        // into sample 0.
        if (!(from <= beam.start)) {
            if (from >= beam.end)
                continue;
            first = sampleOf(from, beam, samplesPerBeam);
        }
        qint64 last = samplesPerBeam - 1;
        if (!(to >= beam.end)) {
            if (to <= beam.start)
                continue;
            last = sampleOf(to, beam, samplesPerBeam);
        }
        // Starts from the index of the last recorded beam, which remains if no sample beats an
        // amplitude of 0.
        BeamPeak peak{lastIndex, 0};
        const qint16 *beamSamples = samples + offset;
        int best = 0;
        for (qint64 j = first; j <= last; ++j) {
            // Widened first, since the magnitude of -32768 does not fit 16 bits.
            const int magnitude = std::abs(int(beamSamples[j]));
            // The strict comparison keeps the first of several equal peaks, and the upper limit
            // ensures that best fits a qint16 below.
            if (magnitude > best && magnitude <= highestAmplitude) {
                best = magnitude;
                peak.index = int(j);
            }
        }
        peak.amplitude = qint16(best);
        lastIndex = peak.index;
        peaks.insert(i, peak);
    }
    return peaks;
}

} // namespace beampeaksearch
