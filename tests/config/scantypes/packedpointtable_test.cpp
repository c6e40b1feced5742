// A beam's result points are packed into its slot of the table: position
// and code in one word, a flag byte and zeros, a leading zero entry when the
// points do not start at 0, and no more entries than the slot holds.

#include "config/scantypes/packedpointtable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The two halves of an entry's 32-bit word: the position in the low 21 bits and the code in the 11
// bits above, which leaves codes up to 2047.
struct PackedEntry
{
    std::uint32_t position;
    std::uint32_t code;
};

class PackedPointTableTest : public testing::Test
{
protected:
    PackedEntry entry(int beam, int index) const
    {
        const std::uint32_t word = PackedPointTable::entryWord(buffer.data(), beam, index);
        return {word & ((1u << 21) - 1), word >> 21};
    }
    // The flag byte and the eight zero bytes of an entry.
    bool tailIsFlagAndZeros(int beam, int index) const
    {
        // Slots follow one another by beam and entries by index within a slot, so both offsets are
        // plain multiples in bytes.
        const std::uint8_t *e =
            buffer.data() + beam * PackedPointTable::kSlotSize + index * PackedPointTable::kEntrySize;
        // Bytes 0 to 3 hold the word and byte 4 the flag, so the zeros start at byte 5.
        for (int i = 5; i < PackedPointTable::kEntrySize; ++i) {
            if (e[i] != 0)
                return false;
        }
        return e[4] == 1;
    }
    bool slotIsClear(int beam) const
    {
        for (int i = 0; i < PackedPointTable::kSlotSize; ++i) {
            if (buffer[beam * PackedPointTable::kSlotSize + i] != 0)
                return false;
        }
        return true;
    }

    // Zero-filled anew for each test, since googletest builds a fresh fixture every time; a
    // nonzero byte therefore shows that packSlot wrote there.
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(PackedPointTable::kBufferSize, 0);
};

TEST_F(PackedPointTableTest, pointsArePackedWithTheFactorTheOffsetAndGrowingCodes)
{
    struct Case
    {
        QVector<int> points;
        int factor;
        int offset;
        std::vector<PackedEntry> entries;
    };
    // A position is point * factor - offset, held at 0 from below: 10 * 2 - 5 = 15, while 3 - 10
    // gives 0. Codes grow by 120 per point. The leading zero entry depends on the raw first point,
    // not on its position: 3 gets one although its own position is also 0. That entry has a zero
    // word but still carries the flag.
    const Case cases[] = {
        {{0, 10, 20}, 2, 5, {{0, 120}, {15, 240}, {35, 360}}},
        {{4, 8}, 1, 0, {{0, 0}, {4, 120}, {8, 240}}},
        {{3}, 1, 10, {{0, 0}, {0, 120}}},
    };
    int beam = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(beam);
        PackedPointTable::packSlot(buffer.data(), beam, c.points, c.factor, c.offset);
        for (int i = 0; i < int(c.entries.size()); ++i) {
            EXPECT_EQ(entry(beam, i).position, c.entries[i].position) << i;
            EXPECT_EQ(entry(beam, i).code, c.entries[i].code) << i;
            EXPECT_TRUE(tailIsFlagAndZeros(beam, i)) << i;
        }
        EXPECT_EQ(PackedPointTable::entryWord(buffer.data(), beam, int(c.entries.size())), 0u) << "nothing after";
        ++beam;
    }
    EXPECT_TRUE(slotIsClear(beam)) << "the next beam's slot is untouched";
}

TEST_F(PackedPointTableTest, aSlotHoldsSixteenEntriesAndNoMore)
{
    QVector<int> fromZero;
    QVector<int> fromOne;
    for (int k = 0; k < 20; ++k) {
        fromZero.append(k);
        fromOne.append(k + 1);
    }
    // Beams 5 and 7 leave slots 6 and 8 empty behind them, so an entry written past the sixteenth
    // would show there. The last code is 16 * 120 = 1920, still within 11 bits.
    PackedPointTable::packSlot(buffer.data(), 5, fromZero, 1, 0);
    PackedPointTable::packSlot(buffer.data(), 7, fromOne, 1, 0);
    EXPECT_EQ(entry(5, 15).position, 15u);
    EXPECT_EQ(entry(5, 15).code, 1920u) << "the sixteenth point";
    EXPECT_EQ(entry(7, 15).position, 15u) << "after the zero entry, fifteen points fit";
    EXPECT_TRUE(slotIsClear(6));
    EXPECT_TRUE(slotIsClear(8)) << "nothing spills into the next slot";
}

TEST_F(PackedPointTableTest, anEmptyListOrABeamOutsideTheTableWritesNothing)
{
    PackedPointTable::packSlot(buffer.data(), 0, {}, 1, 0);
    // Valid beams run from 0 to kSlotCount - 1, so this is the first one refused at the upper end.
    PackedPointTable::packSlot(buffer.data(), PackedPointTable::kSlotCount, {1, 2}, 1, 0);
    PackedPointTable::packSlot(buffer.data(), -1, {1, 2}, 1, 0);
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0), PackedPointTable::kBufferSize);
}

TEST_F(PackedPointTableTest, aPositionKeepsItsLowTwentyOneBits)
{
    // Bit 21 of the position would fall on the lowest bit of the code and turn 240 into 241;
    // masking drops it and leaves 3.
    PackedPointTable::packSlot(buffer.data(), 0, {0, (1 << 21) + 3}, 1, 0);
    EXPECT_EQ(entry(0, 1).position, 3u);
    EXPECT_EQ(entry(0, 1).code, 240u);
}

} // namespace
