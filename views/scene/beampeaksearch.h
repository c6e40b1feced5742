#pragma once

#include <QHash>
#include <QVector>
#include <QtGlobal>

// The strongest echo of every beam of a frame between two depths: the
// beams' samples lie one beam after the other in a buffer of 16-bit
// samples, samplesPerBeam each, and each beam spans the depths from its
// start z0 to its end z1. Samples above highestAmplitude in magnitude are
// codes of the processing (no data, an uncovered position), never echoes.
namespace beampeaksearch {

struct BeamPeak
{
    int index = 0;
    qint16 amplitude = 0;
};

struct BeamDepths
{
    double start = 0.0;
    double end = 0.0;
};

// The highest magnitude of an amplitude; above it a sample is a code.
constexpr int highestAmplitude = 0x7FF0;

// Beam i's record under key i: the first sample of the largest magnitude
// between from and to. A beam lying wholly above from or below to has no
// record; one whose range holds no echo has amplitude 0 and the index of the
// beam before (0 for the first). Beams beyond the buffer get no record.
// Throws HException (Internal) for an empty depth list, or one of another
// length than the beam count.
QHash<int, BeamPeak> peaksPerBeam(const qint16 *samples, qint64 sampleCount, const QVector<BeamDepths> &depths,
                                  int beamCount, int samplesPerBeam, double from, double to);

} // namespace beampeaksearch
