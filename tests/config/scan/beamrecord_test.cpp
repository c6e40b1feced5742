// The beam records keep the word layout that readers index, and a copied
// record reaches its own halves.

#include "config/scan/beamrecord.h"

#include <gtest/gtest.h>

namespace {

// Turns a byte distance into an index of eight-byte words. The division drops any remainder, so a
// field 4 bytes into word 3 would also report 3. The field has to lie inside the record for the
// subtraction to mean anything.
int wordOf(const void *record, const void *field)
{
    return int((static_cast<const char *>(field) - static_cast<const char *>(record)) / 8);
}

TEST(BeamRecord, fieldsSitAtTheirWords)
{
    BeamRecord record;
    struct Case
    {
        const char *field;
        const void *address;
        int word;
    };
    const Case cases[] = {
        {"transmit path kind", &record.transmit.pathKind, 0},
        {"transmit end point", record.transmit.endPoint, 1},
        {"transmit further point", record.transmit.pointR, 7},
        {"transmit start point", record.transmit.startPoint, 10},
        {"transmit lookup position", &record.transmit.further[2], 18},
        {"transmit elements", &record.transmit.elements, 27},
        {"receive path kind", &record.receive.pathKind, 28},
        {"receive end point", record.receive.endPoint, 29},
        {"receive replacing end point", record.receive.pointR, 35},
        {"receive start point", record.receive.startPoint, 38},
        {"receive elements", &record.receive.elements, 55},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordOf(&record, c.address), c.word) << c.field;
    // Each half takes 28 words: transmit fills words 0 to 27 and receive words 28 to 55. The size
    // of 57 therefore leaves one word outside the halves, and a member added to either half shifts
    // every receive index above.
    EXPECT_EQ(sizeof(BeamRecord), 57u * 8u);
    BeamElementEntry entry;
    EXPECT_EQ(wordOf(&entry, &entry.used), 10) << "the active flag is the eleventh word";
    EXPECT_FALSE(entry.isUsed());
}

TEST(BeamRecord, aDefaultHalfStartsAtTheOriginWithRoomForElements)
{
    const BeamRecordHalf half;
    EXPECT_EQ(half.pathKind, 0);
    EXPECT_EQ(half.pathValue, 0.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(half.endPoint[i], 0.0);
        EXPECT_EQ(half.startPoint[i], 0.0);
        EXPECT_EQ(half.pointFive[i], 0.0);
    }
    EXPECT_TRUE(half.elements.isEmpty());
    EXPECT_GE(half.elements.capacity(), 32);
}

TEST(BeamRecord, aCopyReachesItsOwnHalvesAfterTheSourceIsGone)
{
    BeamRecords records;
    {
        // The source lives on the heap so that it can be destroyed before the copy is read. A copy
        // that still pointed at the source's halves would then point at freed memory.
        auto *source = new BeamRecord;
        source->transmit.setPosition(1.5);
        source->receive.setPosition(2.5);
        records.append(*source);
        delete source;
    }
    records.reserve(64); // moves the records
    // Taken only after the reserve, because a reference obtained earlier would dangle once the
    // records had moved.
    const BeamRecord &copy = records.first();
    EXPECT_EQ(copy.columns(), &copy.transmit);
    EXPECT_EQ(copy.column(0).position(), 1.5);
    EXPECT_EQ(copy.column(1).position(), 2.5);

    BeamRecord assigned;
    // Remembered before the assignment: afterwards the pointer must be unchanged while the values
    // behind it are those of the copy.
    const BeamRecordHalf *own = assigned.columns();
    assigned = copy;
    EXPECT_EQ(assigned.columns(), own) << "assignment keeps the binding";
    EXPECT_EQ(assigned.column(1).position(), 2.5);
}

} // namespace
