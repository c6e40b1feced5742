#include "document/frames/grouprecordwriter.h"

#include "document/frames/groupheader.h"

#include <QByteArray>
#include <QtEndian>


namespace {

constexpr quint32 kFrameValueMask = 0x3fffffffu;
constexpr quint32 kPointCountMask = 0x1fffffu;
constexpr quint32 kWrittenStatus = 0x1u;
constexpr int kGroupNumberShift = 11;
constexpr quint8 kWriterMark = 1;

void putWord(char *header, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, header + offset);
}

} // namespace

void GroupRecordWriter::append(QByteArray &frame, const Group &group, const qint16 *samples)
{
    char header[GroupHeader::kHeaderSize] = {};
    const quint32 frameValue = frame.size() >= 4 ? qFromLittleEndian<quint32>(frame.constData()) & kFrameValueMask : 0;
    putWord(header, 0, frameValue);
    putWord(header, 4, group.groupCount);
    putWord(header, 8, quint32(group.scanPosition));
    putWord(header, 12, quint32(group.indexPosition));
    // The short form keeps only what fits its 11 bits; the long form is what counts.
    putWord(header, 16, (group.beamCount & 0x7ffu) | ((group.groupNumber & 0xffffu) << kGroupNumberShift));
    putWord(header, 20, kWrittenStatus);
    setPointCount(header, group.samplesPerBeam);
    header[48] = char(kWriterMark);
    putWord(header, 56, group.beamCount);
    frame.append(header, GroupHeader::kHeaderSize);
    frame.append(QByteArray(int(GroupHeader::kBeamHeaderSize * qint64(group.beamCount)), '\0'));
    const qint64 sampleCount = qint64(group.beamCount) * group.samplesPerBeam;
    QByteArray sampleBytes(int(2 * sampleCount), Qt::Uninitialized);
    for (qint64 i = 0; i < sampleCount; ++i)
        qToLittleEndian<qint16>(samples[i], sampleBytes.data() + 2 * i);
    frame.append(sampleBytes);
}

void GroupRecordWriter::setPointCount(char *header, quint32 pointCount)
{
    const quint32 kept = qFromLittleEndian<quint32>(header + 28) & ~kPointCountMask;
    putWord(header, 28, kept | (pointCount & kPointCountMask));
}
