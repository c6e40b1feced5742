#pragma once

#include <QVector>

#include <cstddef>
#include <cstdint>

// The table of packed points that a processing node hands to the hardware:
// one slot of 16 entries of 13 bytes per beam. An entry holds a 32-bit
// little-endian word (bits 0-20 the sample position, bits 21-31 a code that
// grows by 120 per point), a flag byte 1 and eight zero bytes.
class PackedPointTable
{
public:
    static constexpr int kSlotCount = 1024;
    static constexpr int kEntriesPerSlot = 16;
    static constexpr int kEntrySize = 13;
    static constexpr int kSlotSize = kEntriesPerSlot * kEntrySize;
    static constexpr int kBufferSize = kSlotCount * kSlotSize;
    static constexpr int kCodeStep = 120;

    // Packs one beam's point positions into its slot of the buffer (which
    // holds kBufferSize bytes): position = factor × point − offset, 0 when
    // negative. A list that does not start at 0 is preceded by a zero entry;
    // points beyond the slot's entries are left out. Nothing is allocated.
    static void packSlot(std::uint8_t *buffer, int beamIndex, const QVector<int> &points, int sampleFactor,
                         int sourceOffset);

    // The word of an entry, as packed.
    static std::uint32_t entryWord(const std::uint8_t *buffer, int beamIndex, int entry);
};
