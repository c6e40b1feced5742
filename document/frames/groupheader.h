#pragma once

#include <QtEndian> // the accessors read inline: several calls a frame

// One group record of a frame record, read in place: a 256-byte header, one
// 16-byte beam header per beam, then the beams' signed 16-bit samples, beam
// 0 first, then the trailing bytes. All fields are little-endian. The view
// knows how many bytes of the frame record follow its start, so a header
// that claims more than is there is seen (isComplete) rather than followed.
class GroupHeader
{
public:
    static constexpr int kHeaderSize = 256;
    static constexpr int kBeamHeaderSize = 16;
    // A 32-bit header field holding this is not set.
    static constexpr quint32 kNotSet = 0xcafedecau;

    // Where the fields lie in the header, and their bits.
    static constexpr int kFrameValueOffset = 0;
    static constexpr int kGroupCountOffset = 4;
    static constexpr int kScanPositionOffset = 8;
    static constexpr int kIndexPositionOffset = 12;
    // Short-form beam count in bits 0-10, group number in bits 11-26.
    static constexpr int kBeamsAndNumberOffset = 16;
    // Status in bits 0-1, sub-sampling factor minus one in bits 7-14.
    static constexpr int kStatusAndFactorOffset = 20;
    static constexpr int kPointCountOffset = 28;
    static constexpr int kWriterMarkOffset = 48;
    static constexpr int kLongFormBeamsOffset = 56;
    static constexpr int kTrailingBytesOffset = 72;
    static constexpr quint32 kFrameValueMask = 0x3fffffffu;
    static constexpr quint32 kShortBeamCountMask = 0x7ffu;
    static constexpr int kGroupNumberShift = 11;
    static constexpr quint32 kGroupNumberMask = 0xffffu;
    static constexpr int kFactorShift = 7;
    static constexpr quint32 kFactorMask = 0xffu;
    static constexpr quint32 kPointCountMask = 0x1fffffu;

    // No group.
    GroupHeader() = default;
    // The group record that starts at `record`, with `available` bytes of the
    // frame record from there on; none when not even the header fits.
    static GroupHeader at(const char *record, qint64 available)
    {
        if (record == nullptr || available < kHeaderSize)
            return {};
        return GroupHeader(record, available);
    }

    bool isNull() const { return m_data == nullptr; }
    // The whole group record, as its header sizes it, lies inside the frame.
    bool isComplete() const { return !isNull() && recordSize() <= quint64(m_available); }
    const char *data() const { return m_data; }

    quint32 groupCount() const { return word(kGroupCountOffset); }
    quint32 groupNumber() const { return (word(kBeamsAndNumberOffset) >> kGroupNumberShift) & kGroupNumberMask; }
    qint32 scanPosition() const { return qint32(word(kScanPositionOffset)); }
    qint32 indexPosition() const { return qint32(word(kIndexPositionOffset)); }
    quint32 beamCount() const
    {
        const quint32 longForm = word(kLongFormBeamsOffset);
        if (longForm == 0 || longForm == kNotSet)
            return word(kBeamsAndNumberOffset) & kShortBeamCountMask;
        return longForm;
    }
    quint32 pointCount() const { return word(kPointCountOffset) & kPointCountMask; }
    quint32 subSamplingFactor() const { return ((word(kStatusAndFactorOffset) >> kFactorShift) & kFactorMask) + 1; }
    quint32 samplesPerBeam() const
    {
        // Most recordings are not sub-sampled: no division for them.
        const quint32 factor = subSamplingFactor();
        return factor == 1 ? pointCount() : pointCount() / factor;
    }
    quint32 trailingBytes() const
    {
        const quint32 trailing = word(kTrailingBytesOffset);
        return trailing == kNotSet ? 0 : trailing;
    }
    // 256 + 16·beams + 2·samples·beams + trailing bytes; 64 bits wide, so
    // that no header overflows it.
    quint64 recordSize() const
    {
        const quint64 beams = beamCount();
        return quint64(kHeaderSize) + kBeamHeaderSize * beams + 2 * quint64(samplesPerBeam()) * beams + trailingBytes();
    }

    // The first byte of beam b's samples, and of beam 0's. The address may
    // be odd (after an odd number of trailing bytes of an earlier group), so
    // it is bytes; SampleBlock::pointingInto makes samples of it.
    const char *beamSamples(quint32 beam) const { return sampleArea() + 2 * quint64(samplesPerBeam()) * beam; }
    const char *sampleArea() const { return m_data + kHeaderSize + quint64(kBeamHeaderSize) * beamCount(); }

private:
    GroupHeader(const char *data, qint64 available)
        : m_data(data)
        , m_available(available)
    {
    }

    quint32 word(int offset) const { return qFromLittleEndian<quint32>(m_data + offset); }

    const char *m_data = nullptr;
    qint64 m_available = 0;
};
