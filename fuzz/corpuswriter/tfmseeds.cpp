#include "corpusseeds.h"

#include "seedwriting.h"

#include "compute/tfm/gaincompensation.h"
#include "document/frames/grouprecordwriter.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <utility>
#include <vector>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// The 4 bytes before a frame of the TFM job: the scan's group number and the
// window's samples.
QByteArray tfmFrameRequest(quint32 scanIndex, quint32 windowSamples)
{
    QByteArray bytes(4, char(0));
    bytes[0] = char(scanIndex);
    bytes[1] = char(windowSamples & 0xff);
    bytes[2] = char(windowSamples >> 8);
    return bytes;
}

// Group records of beams x samples, the group numbered fmcGroup holding
// fmcBeams beams of a burst, the others two beams of noise.
QByteArray tfmFrameGroups(quint32 groupCount, quint32 fmcGroup, quint32 fmcBeams, quint32 samples)
{
    QByteArray frame;
    for (quint32 g = 0; g < groupCount; ++g) {
        GroupRecordWriter::Group group;
        group.groupNumber = g;
        group.groupCount = groupCount;
        group.beamCount = g == fmcGroup ? fmcBeams : 2;
        group.samplesPerBeam = samples;
        std::vector<qint16> beams(std::size_t(group.beamCount) * samples);
        for (std::size_t i = 0; i < beams.size(); ++i)
            beams[i] = qint16(g == fmcGroup ? 8000.0 * std::sin(0.6 * double(i % samples)) : double(i % 7) - 3.0);
        GroupRecordWriter::append(frame, group, beams.data());
    }
    return frame;
}

// The 2 bytes before a source record of the TFM result writer: the scan
// count and the TFM scan's place.
QByteArray tfmResultRequest(quint32 scanCount, quint32 tfmIndex)
{
    QByteArray bytes(2, char(0));
    bytes[0] = char(scanCount - 1);
    bytes[1] = char(tfmIndex);
    return bytes;
}

// One column's gain points as the configuration stores them: the row in
// 21 bits, the signed 11-bit gain above it, the valid byte, then 8 bytes the
// reading skips.
QByteArray gainTableSeed(const std::vector<std::pair<quint32, int>> &points)
{
    QByteArray bytes(GainPointTable::byteSize, char(0));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const quint32 word = (points[i].first & 0x1fffff) | (quint32(points[i].second) & 0x7ff) << 21;
        char *at = bytes.data() + i * GainPoint::byteSize;
        qToLittleEndian<quint32>(word, at);
        at[4] = char(1);
    }
    return bytes;
}

// The 2 bytes before the tables: the row count, and whether to ask for one
// column more than the tables hold.
QByteArray gainRequest(int rows, bool oneMore)
{
    QByteArray bytes(2, char(0));
    qToLittleEndian<quint16>(quint16(rows << 1 | (oneMore ? 1 : 0)), bytes.data());
    return bytes;
}

} // namespace

void writeTfmFrameSeeds()
{
    const QString target = QStringLiteral("tfm_frame");
    writeSeed(target, QStringLiteral("one_group"), tfmFrameRequest(0, 16) + tfmFrameGroups(1, 0, 3, 64));
    writeSeed(target, QStringLiteral("second_of_three"), tfmFrameRequest(1, 64) + tfmFrameGroups(3, 1, 3, 64));
    writeSeed(target, QStringLiteral("other_beam_count"), tfmFrameRequest(0, 8) + tfmFrameGroups(2, 0, 4, 32));
    writeSeed(target, QStringLiteral("short_beams"), tfmFrameRequest(0, 200) + tfmFrameGroups(1, 0, 3, 32));
    const QByteArray cut = tfmFrameGroups(2, 1, 3, 64);
    writeSeed(target, QStringLiteral("cut_short"), tfmFrameRequest(1, 8) + cut.left(cut.size() - 40));
}

void writeTfmResultRecordSeeds()
{
    const QString target = QStringLiteral("tfm_result_record");
    writeSeed(target, QStringLiteral("one_scan"), tfmResultRequest(1, 0) + tfmFrameGroups(1, 0, 3, 64));
    writeSeed(target, QStringLiteral("second_of_three"), tfmResultRequest(3, 1) + tfmFrameGroups(3, 1, 4, 32));
    writeSeed(target, QStringLiteral("lacks_a_scan"), tfmResultRequest(3, 0) + tfmFrameGroups(2, 0, 4, 32));
    const QByteArray cut = tfmFrameGroups(2, 1, 3, 64);
    writeSeed(target, QStringLiteral("cut_short"), tfmResultRequest(2, 0) + cut.left(cut.size() - 40));
}

void writeTfmGainTableSeeds()
{
    const QString target = QStringLiteral("tfm_gain_table");
    const auto seed = [&target](const QString &name, int rows, bool oneMore,
                                const std::vector<std::vector<std::pair<quint32, int>>> &columns) {
        QByteArray bytes = gainRequest(rows, oneMore);
        for (const std::vector<std::pair<quint32, int>> &points : columns)
            bytes.append(gainTableSeed(points));
        writeSeed(target, name, bytes);
    };
    seed(QStringLiteral("two_columns"), 64, false, {{}, {{0, 0}, {32, 200}}});
    seed(QStringLiteral("one_column_more"), 8, true, {{{2, 50}}});
    seed(QStringLiteral("descending_points"), 16, false, {{{9, 10}, {4, 20}}});
    std::vector<std::pair<quint32, int>> full;
    for (int i = 0; i < GainPointTable::pointCount; ++i)
        full.emplace_back(quint32(i * 100), i % 2 ? 1023 : -1024);
    seed(QStringLiteral("full_table"), 2048, false, {full});
}

} // namespace corpuswriter
