/*
 * Builds the binary inputs of the beam_grid target: points and queries, then a frame with its
 * beams, then two zoom numbers. The fields lie end to end without tags or padding, so the order
 * and width of the append calls are the whole format. The three seeds differ only in the arguments
 * given to fanInput.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace corpuswriter {

namespace {

// Copies the value in the host's byte order. Callers name T because it fixes the width:
// append<qint16> of an int expression puts out two bytes, not four.
template <typename T>
void append(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, int(sizeof(T)));
}

// A fan of beams from the origin, samples along each, with queries on its
// beams; then a frame of those beams with one peak each, and a stored zoom.
QByteArray fanInput(qint16 beams, qint16 samples, quint8 queries, double zoomFactor, double referenceSize)
{
    QByteArray bytes;
    append<qint16>(bytes, samples);
    append<qint16>(bytes, beams);
    // The count has to fit one byte. 12 beams of 40 samples make 480, cut to 255, so the points
    // stop 15 samples into beam 6 while the header still claims 12 beams.
    const int points = std::min(beams * samples, 255);
    append<quint8>(bytes, quint8(points));
    for (int i = 0; i < points; ++i) {
        const int beam = i / samples;
        const double angle = (beam - beams / 2.0) * 0.2;
        const double along = (i % samples + 0.5) * 1.5;
        append<float>(bytes, float(along * std::sin(angle)));
        append<float>(bytes, 0.0f);
        append<float>(bytes, float(along * std::cos(angle)));
    }
    append<quint8>(bytes, queries);
    for (int q = 0; q < queries; ++q) {
        append<float>(bytes, float(q - queries / 2));
        append<float>(bytes, 0.0f);
        append<float>(bytes, float(2 * q));
        // Runs from 0 to beams inclusive: with 4 beams every fifth query carries 4, one past the
        // last index.
        append<qint16>(bytes, qint16(q % (beams + 1)));
    }
    append<qint16>(bytes, beams);
    append<qint16>(bytes, samples);
    append<double>(bytes, 1.0);
    append<double>(bytes, 1.5 * samples - 1.0);
    append<quint8>(bytes, quint8(beams));
    for (int b = 0; b < beams; ++b) {
        append<double>(bytes, 0.0);
        append<double>(bytes, 1.5 * samples);
    }
    // The list matches the beams as it stands.
    append<quint8>(bytes, 0);
    for (int b = 0; b < beams; ++b)
        for (int k = 0; k < samples; ++k)
            append<qint16>(bytes, qint16(k == (b * 3) % samples ? 1000 * (b + 1) : (k == 1 ? 0x7FF2 : 40)));
    append<double>(bytes, zoomFactor);
    append<double>(bytes, referenceSize);
    return bytes;
}

} // namespace

void writeBeamGridSeeds()
{
    const QString target = QStringLiteral("beam_grid");
    writeSeed(target, QStringLiteral("fan_of_four"), fanInput(4, 16, 12, 0.5, 100.0));
    writeSeed(target, QStringLiteral("one_beam_unset_zoom"), fanInput(1, 32, 4, 0.0, 0.0));
    writeSeed(target, QStringLiteral("fan_beyond_its_points"), fanInput(12, 40, 20, 1e300, 1e300));
}

} // namespace corpuswriter
