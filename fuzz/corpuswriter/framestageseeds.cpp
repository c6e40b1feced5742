#include "corpusseeds.h"

#include "seedwriting.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

using namespace hmi::param;

namespace corpuswriter {

namespace {

// The bands of the beam top views, behind what is asked for: the group, the
// band's rows, the beam cap, the samples expected, a gate's window and
// threshold, and the flags (1 depth, 2 resampled, 4 gated, 0x40 placed by
// position).
QByteArray beamTopBandRequest(quint8 group, quint8 rows, qint16 cap, qint16 expected, qint16 start, qint16 end,
                              quint8 threshold, quint8 flags)
{
    QByteArray request(12, '\0');
    request[0] = char(group);
    request[1] = char(rows);
    const qint16 words[] = {cap, expected, start, end};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<qint16>(words[i], request.data() + 2 + 2 * i);
    request[10] = char(threshold);
    request[11] = char(flags);
    return request;
}

// The gate line stage behind what is asked for: one value a beam, a line
// resampled and reversed behind a sync gate, the fixed rows of a later
// group, and rows claimed beyond the group's samples.
QByteArray gateLineRequest(quint8 group, quint8 length, qint16 start, qint16 end, qint16 syncSpan, qint16 rows,
                           qint16 rowLength, quint8 threshold, quint8 flags)
{
    QByteArray request(16, '\0');
    request[0] = char(group);
    request[1] = char(length);
    const qint16 words[] = {start, end, syncSpan, rows, rowLength};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<qint16>(words[i], request.data() + 2 + 2 * i);
    request[12] = char(threshold);
    request[13] = char(flags);
    return request;
}

} // namespace

void writeBeamTopBandSeeds()
{
    const QString target = QStringLiteral("beam_top_band");
    writeSeed(target, QStringLiteral("a_row_a_beam"),
              beamTopBandRequest(0, 0, 4, 256, 0, 0, 0, 0) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("resampled_depths"),
              beamTopBandRequest(0, 9, 4, 256, 0, 0, 0, 0x43) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("gated_later_group"),
              beamTopBandRequest(2, 5, 2, 32, 3, 12, 4, 0x26) + echoGroups(3, 2, 16));
    writeSeed(target, QStringLiteral("cap_beyond_the_group"),
              beamTopBandRequest(0, 3, 64, 32767, 40, -5, 0, 0x4E) + echoGroups(1, 8, 32));
}

void writeGateLineSeeds()
{
    const QString target = QStringLiteral("gate_line");
    writeSeed(target, QStringLiteral("a_value_a_beam"),
              gateLineRequest(0, 0, 0, 63, 0, 0, 0, 1, 0x30) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("resampled_reversed_behind_sync"),
              gateLineRequest(0, 9, 4, 40, 8, 0, 0, 2, 0x7B) + echoGroups(1, 4, 64));
    writeSeed(target, QStringLiteral("fixed_rows_of_a_later_group"),
              gateLineRequest(2, 0, 0, 15, 0, 2, 16, 0, 0x24) + echoGroups(3, 2, 16));
    writeSeed(target, QStringLiteral("rows_beyond_the_group"),
              gateLineRequest(0, 0, 0, 31, 0, 30000, 30000, 0, 0x24) + echoGroups(1, 8, 32));
}

} // namespace corpuswriter
