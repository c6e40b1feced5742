#include "document/frames/groupheader.h"

#include <QtEndian>

GroupHeader GroupHeader::at(const char *record, qint64 available)
{
    if (record == nullptr || available < kHeaderSize)
        return {};
    return GroupHeader(record, available);
}

quint32 GroupHeader::word(int offset) const
{
    return qFromLittleEndian<quint32>(m_data + offset);
}

bool GroupHeader::isComplete() const
{
    return !isNull() && recordSize() <= quint64(m_available);
}

quint32 GroupHeader::groupCount() const
{
    return word(kGroupCountOffset);
}

quint32 GroupHeader::groupNumber() const
{
    return (word(kBeamsAndNumberOffset) >> kGroupNumberShift) & kGroupNumberMask;
}

qint32 GroupHeader::scanPosition() const
{
    return qint32(word(kScanPositionOffset));
}

qint32 GroupHeader::indexPosition() const
{
    return qint32(word(kIndexPositionOffset));
}

quint32 GroupHeader::beamCount() const
{
    const quint32 longForm = word(kLongFormBeamsOffset);
    if (longForm == 0 || longForm == kNotSet)
        return word(kBeamsAndNumberOffset) & kShortBeamCountMask;
    return longForm;
}

quint32 GroupHeader::pointCount() const
{
    return word(kPointCountOffset) & kPointCountMask;
}

quint32 GroupHeader::subSamplingFactor() const
{
    return ((word(kStatusAndFactorOffset) >> kFactorShift) & kFactorMask) + 1;
}

quint32 GroupHeader::samplesPerBeam() const
{
    return pointCount() / subSamplingFactor();
}

quint32 GroupHeader::trailingBytes() const
{
    const quint32 trailing = word(kTrailingBytesOffset);
    return trailing == kNotSet ? 0 : trailing;
}

quint64 GroupHeader::recordSize() const
{
    const quint64 beams = beamCount();
    return quint64(kHeaderSize) + kBeamHeaderSize * beams + 2 * quint64(samplesPerBeam()) * beams + trailingBytes();
}

const char *GroupHeader::beamSamples(quint32 beam) const
{
    return sampleArea() + 2 * quint64(samplesPerBeam()) * beam;
}

const char *GroupHeader::sampleArea() const
{
    return m_data + kHeaderSize + quint64(kBeamHeaderSize) * beamCount();
}
