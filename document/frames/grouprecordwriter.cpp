#include "document/frames/grouprecordwriter.h"

#include "document/frames/groupheader.h"

#include <QByteArray>
#include <QtEndian>

namespace {

// Status bit 0 set and bit 1 cleared by this writer; its mark at offset 48.
constexpr quint32 kWrittenStatus = 0x1u;
constexpr quint8 kWriterMark = 1;

void putHeaderWord(char *header, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, header + offset);
}

} // namespace

void GroupRecordWriter::append(QByteArray &frame, const Group &group, const qint16 *samples)
{
    char header[GroupHeader::kHeaderSize] = {};
    const quint32 frameValue =
        frame.size() >= 4 ? qFromLittleEndian<quint32>(frame.constData()) & GroupHeader::kFrameValueMask : 0;
    putHeaderWord(header, GroupHeader::kFrameValueOffset, frameValue);
    putHeaderWord(header, GroupHeader::kGroupCountOffset, group.groupCount);
    putHeaderWord(header, GroupHeader::kScanPositionOffset, quint32(group.scanPosition));
    putHeaderWord(header, GroupHeader::kIndexPositionOffset, quint32(group.indexPosition));
    // The short form keeps only what fits its 11 bits; the long form is what counts.
    putHeaderWord(header, GroupHeader::kBeamsAndNumberOffset,
                  (group.beamCount & GroupHeader::kShortBeamCountMask)
                      | ((group.groupNumber & GroupHeader::kGroupNumberMask) << GroupHeader::kGroupNumberShift));
    putHeaderWord(header, GroupHeader::kStatusAndFactorOffset, kWrittenStatus);
    setPointCount(header, group.samplesPerBeam);
    header[GroupHeader::kWriterMarkOffset] = char(kWriterMark);
    putHeaderWord(header, GroupHeader::kLongFormBeamsOffset, group.beamCount);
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
    const quint32 kept =
        qFromLittleEndian<quint32>(header + GroupHeader::kPointCountOffset) & ~GroupHeader::kPointCountMask;
    putHeaderWord(header, GroupHeader::kPointCountOffset, kept | (pointCount & GroupHeader::kPointCountMask));
}
