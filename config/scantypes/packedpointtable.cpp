#include "config/scantypes/packedpointtable.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr std::uint32_t kPackedPositionMask = (1u << 21) - 1;
constexpr std::uint32_t kPackedCodeModulus = 2048;

void writePackedEntry(std::uint8_t *entry, std::uint32_t word)
{
    qToLittleEndian(word, entry);
    entry[4] = 1;
    std::memset(entry + 5, 0, 8);
}

} // namespace

void PackedPointTable::packSlot(std::uint8_t *buffer, int beamIndex, const QVector<int> &points, int sampleFactor,
                                int sourceOffset)
{
    if (points.isEmpty() || beamIndex < 0 || beamIndex >= kSlotCount)
        return;
    std::uint8_t *slot = buffer + std::size_t(beamIndex) * kSlotSize;
    int entry = 0;
    if (points.first() != 0)
        writePackedEntry(slot + kEntrySize * entry++, 0);
    for (int k = 0; k < points.size() && entry < kEntriesPerSlot; ++k, ++entry) {
        const long long position = static_cast<long long>(sampleFactor) * points.at(k) - sourceOffset;
        const std::uint32_t v = position < 0 ? 0u : std::uint32_t(position) & kPackedPositionMask;
        const std::uint32_t code = (std::uint32_t(kCodeStep) * std::uint32_t(k + 1)) % kPackedCodeModulus;
        writePackedEntry(slot + kEntrySize * entry, v | (code << 21));
    }
}

std::uint32_t PackedPointTable::entryWord(const std::uint8_t *buffer, int beamIndex, int entry)
{
    return qFromLittleEndian<std::uint32_t>(buffer + std::size_t(beamIndex) * kSlotSize + entry * kEntrySize);
}
