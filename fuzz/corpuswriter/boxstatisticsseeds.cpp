/*
 * Builds the binary inputs of the box_statistics target: flags and sizes, beam lines, rectangles
 * and settings, then the rows. Each row carries its own length, its samples and three integers per
 * sample. Nothing else marks the fields, so their order and widths must stay in step with what
 * reads them.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace corpuswriter {

namespace boxstatisticsseeds {

template <typename T>
void append(QByteArray &bytes, T value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, int(sizeof(T)));
}

// The braced list refuses to narrow an integer variable to float, hence the casts at the call
// sites.
void appendFloats(QByteArray &bytes, std::initializer_list<float> values)
{
    for (float value : values)
        append<float>(bytes, value);
}

// Rows of rows x samples with one peak a row and a reserved code, beams
// straight down at x = b, the box over the middle of both.
QByteArray boxInput(quint8 flags, quint16 rows, qint16 samples, quint8 beams, float boxArea, float span)
{
    QByteArray bytes;
    append<quint8>(bytes, flags);
    append<quint16>(bytes, rows);
    append<qint16>(bytes, samples);
    append<quint8>(bytes, beams);
    for (int b = 0; b < beams; ++b)
        appendFloats(bytes, {float(b), 0.0f, float(b), float(samples), 0.0f, float(samples)});
    // With a single row the third value becomes -1, so that seed has a negative size here.
    appendFloats(bytes, {1.0f, 2.0f, float(rows) - 2.0f, float(samples) - 4.0f}); // data extent
    appendFloats(bytes, {10.0f, 20.0f, 5.0f, 8.0f});                              // reading extent
    appendFloats(bytes, {0.0f, 0.0f, float(rows), float(samples)});               // data rectangle
    appendFloats(bytes, {-0.5f, 2.5f, float(beams), float(samples) - 5.0f});      // beam box
    appendFloats(bytes, {boxArea, 1.0f, -0.5f, 2.5f, span, span});
    appendFloats(bytes, {50.0f, 80.0f, 6.0f, 2.0f, 20.0f});
    // A single row holds the samples of all beams: 12 samples and 3 beams give 36 entries.
    const int rowLength = rows == 1 ? samples * beams : samples;
    for (int r = 0; r < rows; ++r) {
        append<quint16>(bytes, quint16(rowLength));
        // The peak is tested first and wins over the code at index 1. With 8 samples, row 3 peaks
        // at 9 % 8 = 1, so that row holds 15000 there and no 0x7FF2.
        for (int j = 0; j < rowLength; ++j)
            append<qint16>(bytes, qint16(j == (r * 3) % rowLength ? 12000 + 1000 * r : (j == 1 ? 0x7FF2 : 300)));
        // The first integer counts on across rows: with 16 samples, row 1 starts at 16.
        for (int j = 0; j < rowLength; ++j) {
            append<qint32>(bytes, r * samples + j);
            append<qint32>(bytes, 2);
            append<qint32>(bytes, 2 + j);
        }
    }
    return bytes;
}

} // namespace boxstatisticsseeds

void writeBoxStatisticsSeeds()
{
    using boxstatisticsseeds::boxInput;
    // Between them the four seeds set each of the six low flag bits exactly once.
    const QString target = QStringLiteral("box_statistics");
    writeSeed(target, QStringLiteral("grid_relative"), boxInput(0, 6, 16, 2, 40.0f, 5.0f));
    writeSeed(target, QStringLiteral("grid_depth_range"), boxInput(1 | 4 | 8 | 32, 6, 16, 2, 40.0f, 5.0f));
    writeSeed(target, QStringLiteral("beams_in_one_row"), boxInput(16, 1, 12, 3, 30.0f, 3.0f));
    writeSeed(target, QStringLiteral("box_of_no_width"), boxInput(2, 4, 8, 2, 0.0f, 0.0f));
}

} // namespace corpuswriter
