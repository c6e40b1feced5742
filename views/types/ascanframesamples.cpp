/*
 * Copies 16-bit little-endian samples of one beam or one image column out of a raw frame. Both
 * readers get the group's header from groupOf(), check their indices against the sizes it reports,
 * fill a local vector and assign the output last. A failed check returns false with the reason
 * written through why, which must therefore point to a string.
 */
#include "views/types/ascanframesamples.h"

#include "document/frames/framerecord.h"

#include <QByteArray>
#include <QtEndian>

namespace ascanframesamples {

namespace {

// The complete group record of the number, or a null header with the
// reason.
GroupHeader groupOf(const QByteArray &frame, quint32 group, QString *why)
{
    const FrameRecord record(frame);
    if (!record.hasValidGroupCount()) {
        *why = QStringLiteral("the frame's group count is not 1 to %1").arg(FrameRecord::kMaxGroupCount);
        return GroupHeader();
    }
    const GroupHeader header = record.findGroup(group);
    // A header that carries another group's number is treated like a missing one.
    if (header.isNull() || header.groupNumber() != group) {
        *why = QStringLiteral("the frame holds no whole record of group %1").arg(group);
        return GroupHeader();
    }
    return header;
}

} // namespace

bool readBeam(const QByteArray &frame, quint32 group, int beam, QVector<qint16> *samples, QString *why)
{
    const GroupHeader header = groupOf(frame, group, why);
    if (header.isNull())
        return false;
    // The sign is tested before the conversion to unsigned, and an index equal to the count is
    // refused: 8 beams allow 0 to 7.
    if (beam < 0 || quint32(beam) >= header.beamCount()) {
        *why = QStringLiteral("beam %1 is not one of the %2 beams of group %3")
                   .arg(beam)
                   .arg(header.beamCount())
                   .arg(group);
        return false;
    }
    const quint32 count = header.samplesPerBeam();
    const char *first = header.beamSamples(quint32(beam));
    QVector<qint16> values(static_cast<int>(count));
    // The address may be odd: copied byte-wise, then read little-endian.
    for (quint32 i = 0; i < count; ++i)
        values[int(i)] = qFromLittleEndian<qint16>(first + 2 * i);
    *samples = values;
    return true;
}

bool readImageColumn(const QByteArray &frame, quint32 group, int column, int columns, int rows,
                     QVector<qint16> *samples, QString *why)
{
    const GroupHeader header = groupOf(frame, group, why);
    if (header.isNull())
        return false;
    if (columns <= 0 || rows <= 0 || column < 0 || column >= columns) {
        *why = QStringLiteral("column %1 is not one of the %2 columns of the image").arg(column).arg(columns);
        return false;
    }
    // Both products are made in 64 bits, since 70000 × 70000 samples would overflow an int. The
    // test covers the whole image, so a column that would itself lie inside is still refused when
    // the image does not.
    const qint64 available = qint64(header.beamCount()) * header.samplesPerBeam();
    const qint64 needed = qint64(columns) * rows;
    if (needed > available) {
        *why = QStringLiteral("the image of %1 × %2 samples does not lie inside the %3 samples of group %4")
                   .arg(columns)
                   .arg(rows)
                   .arg(available)
                   .arg(group);
        return false;
    }
    // The offset counts bytes, two per sample: column 3 with 100 rows starts at byte 600, which is
    // sample 300.
    const char *first = header.sampleArea() + 2 * qint64(column) * rows;
    QVector<qint16> values(rows);
    // The address may be odd: read little-endian, byte-wise.
    for (int r = 0; r < rows; ++r)
        values[r] = qFromLittleEndian<qint16>(first + 2 * qint64(r));
    *samples = values;
    return true;
}

} // namespace ascanframesamples
