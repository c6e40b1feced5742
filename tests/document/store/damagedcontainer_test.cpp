// Damaged containers open or fail as the reading rules say: a failure names
// the file and what is wrong; a table that cannot be read whole is left
// empty; a frame is read only from bytes that the file holds.
#include "storetestfiles.h"

#include "document/store/framestore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace storetest;

namespace {

// Where the small container's parts lie.
const int kDamagedIndexCount = int(kSmallIndexOffset);
// The small container has three 16-byte index entries (key, then offset) behind a 4-byte count, so
// its property table starts at 332 + 4 + 48 = 384.
const int kDamagedPropertyCount = kDamagedIndexCount + 4 + 3 * 16;

// The offset field of the small container's index entry for the n-th record.
int entryOffsetField(int n)
{
    // Skips the 4-byte count, n whole entries and the 8-byte key. n counts from 0 in the order
    // written (7, 3, 9), so n = 2 gives 332 + 4 + 32 + 8 = 376, the offset of frame 9.
    return kDamagedIndexCount + 4 + n * 16 + 8;
}

// Takes the bytes by value, so the caller's good container stays as it is and calls can be nested
// to damage two header fields at once.
QByteArray withInt64(QByteArray bytes, int offset, qint64 value)
{
    setInt64At(bytes, offset, value);
    return bytes;
}

QByteArray withInt32(QByteArray bytes, int offset, quint32 value)
{
    // The value is encoded by the same helper that builds the tables, then laid over four existing
    // bytes. The length does not change, so the positions behind the field still hold.
    QByteArray field;
    appendInt32(field, value);
    bytes.replace(offset, 4, field);
    return bytes;
}

QByteArray withProperties(const QByteArray &bytes, const QList<QPair<QString, QVariant>> &entries)
{
    // Keeps header, frames and index and swaps the whole property table. The save date and the
    // record size are gone unless the entries name them, which is why some cases then read no
    // frame.
    return bytes.left(kDamagedPropertyCount) + propertyTable(entries);
}

// One damaged file and what is expected of it. The fields after the detail are compared only when
// the file opens.
struct DamagedCase
{
    const char *name;
    QByteArray bytes;
    // The failure's detail; empty when the file opens.
    QString detail;
    // Counts the entries taken from the index, not the frames that can be read: with the property
    // table lost it is still 3 while each read comes back empty.
    int frames;
    bool hasDoc;
    // What reading each key gives.
    std::map<qint64, QByteArray> reads;
};

TEST(DamagedContainer, opensOrFailsAsTheReadingRulesSay)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("damaged.utdata"));
    writeSmallContainer(file);
    const QByteArray good = readFile(file);
    // The positions below rest on this size: 32 header bytes, 300 of frames, 52 of index and 108
    // of properties. If the small container changes, the test stops here instead of damaging the
    // wrong fields.
    ASSERT_EQ(good.size(), 492);
    const QByteArray r7 = frameBytes(7, 100);
    const QByteArray r3 = frameBytes(3, 100);
    const QByteArray r9 = frameBytes(9, 100);
    // Key 5 was not written; reading it gives empty bytes and no failure.
    const std::map<qint64, QByteArray> allFrames = {{7, r7}, {3, r3}, {9, r9}, {5, {}}};
    // For files whose index is whole but whose record size is missing or 0: the keys are known,
    // yet without a length nothing can be read.
    const std::map<qint64, QByteArray> noRecords = {{7, {}}, {3, {}}, {9, {}}};
    const QVariant size = QVariant(100u);
    const QVariant doc = QVariant(QStringLiteral("text"));
    // The older magic is accepted with version 2 and refused with version 5, although the index
    // offset 332 itself is good.
    const QString olderMagic =
        QStringLiteral("Cannot seek to the index at offset 332: the older format has no version 5");
    const QString beyond = QStringLiteral("Cannot seek to the index at offset %1: the file has %2 bytes");

    // Bytes 300 to 399 lie inside the file but run over the frame area: 32 bytes of frame 9, the
    // 52 of the index and 16 of the property table. They are still returned as a full record.
    const QByteArray pastArea = withInt64(good, entryOffsetField(2), 300);
    // Only 492 - 450 = 42 bytes are left behind this offset, so the read gives a short record
    // instead of failing.
    const QByteArray nearEnd = withInt64(good, entryOffsetField(2), 450);
    // With records of 1 GiB a read is cut at the end of the file: frame 7 gives everything from
    // byte 32, frame 9 everything from byte 232.
    const QByteArray hugeRecords =
        withProperties(good, {{QStringLiteral("frameRecordSize"), 1u << 30}, {QStringLiteral("doc"), doc}});

    // Field positions in the last cases count from the property table at 384. Its count takes 4
    // bytes, so the first key's length is at 388. The key "doc" takes 4 + 6 = 10 bytes, the type
    // and the byte after it 5, so the value's own length or count is at 403. The cut at 384 + 50
    // ends inside the key "frameRecordSize": 4 bytes of count and 34 of "saveDate" leave 12 for
    // it.
    const DamagedCase cases[] = {
        {"intact", good, {}, 3, true, allFrames},
        {"empty file", QByteArray(), QStringLiteral("The file is empty."), 0, false, {}},
        {"cut in the header",
         good.left(20),
         QStringLiteral("The file is too short for a container header (20 bytes)."),
         0,
         false,
         {}},
        {"cut in the frame area", good.left(200), beyond.arg(332).arg(200), 0, false, {}},
        {"cut in the index", good.left(kDamagedIndexCount + 4 + 20), {}, 0, false, {{7, {}}}},
        {"cut in the property table", good.left(kDamagedPropertyCount + 50), {}, 3, false, noRecords},
        {"wrong magic",
         withInt64(good, 0, 0x1234),
         QStringLiteral("The file is not a frame container (magic 0000000000001234)."),
         0,
         false,
         {}},
        {"index offset past the end", withInt64(good, 24, 10000), beyond.arg(10000).arg(492), 0, false, {}},
        {"index offset at the end", withInt64(good, 24, 492), beyond.arg(492).arg(492), 0, false, {}},
        {"index offset negative", withInt64(good, 24, -8), beyond.arg(-8).arg(492), 0, false, {}},
        {"format version 4",
         withInt64(good, 8, 4),
         QStringLiteral("The format version 4 is newer than this program reads."),
         0,
         false,
         {}},
        // The version counts only where the index lies inside the file.
        {"format version 4, index past the end",
         withInt64(withInt64(good, 8, 4), 24, 600),
         beyond.arg(600).arg(492),
         0,
         false,
         {}},
        {"reserved field set",
         withInt64(good, 16, 77),
         QStringLiteral("The reserved header field is 77 instead of 0."),
         0,
         false,
         {}},
        {"older magic, version 2",
         withInt64(withInt64(good, 0, qint64(Q_UINT64_C(0x414DA9CAD2EB8465))), 8, 2),
         {},
         3,
         true,
         allFrames},
        {"older magic, version 5",
         withInt64(withInt64(good, 0, qint64(Q_UINT64_C(0x414DA9CAD2EB8465))), 8, 5),
         olderMagic,
         0,
         false,
         {}},
        {"offset off a record boundary",
         withInt64(good, entryOffsetField(1), 150),
         {},
         3,
         true,
         {{3, good.mid(150, 100)}, {7, r7}}},
        {"offset reaching past the frame area", pastArea, {}, 3, true, {{9, pastArea.mid(300, 100)}}},
        {"offset near the end of the file", nearEnd, {}, 3, true, {{9, nearEnd.mid(450)}}},
        {"offset past the end of the file",
         withInt64(good, entryOffsetField(2), 100000),
         {},
         3,
         true,
         {{9, {}}, {7, r7}}},
        {"offset negative", withInt64(good, entryOffsetField(2), -50), {}, 3, true, {{9, {}}}},
        {"offset 0 marks no frame", withInt64(good, entryOffsetField(2), 0), {}, 3, true, {{9, {}}, {3, r3}}},
        {"index count beyond the file", withInt32(good, kDamagedIndexCount, 0x0fffffff), {}, 0, false, {{7, {}}}},
        {"property count beyond the file", withInt32(good, kDamagedPropertyCount, 0x7fffffff), {}, 3, false, noRecords},
        {"record size 0",
         withProperties(good, {{QStringLiteral("frameRecordSize"), 0u}, {QStringLiteral("doc"), doc}}),
         {},
         3,
         true,
         noRecords},
        {"record size larger than the file",
         hugeRecords,
         {},
         3,
         true,
         {{7, hugeRecords.mid(32)}, {9, hugeRecords.mid(232)}}},
        {"keys out of order",
         withProperties(good, {{QStringLiteral("doc"), doc}, {QStringLiteral("frameRecordSize"), size}}),
         {},
         3,
         true,
         allFrames},
        {"property key longer than the file",
         withInt32(withProperties(good, {{QStringLiteral("doc"), doc}}), kDamagedPropertyCount + 4, 0x7ffffffe),
         {},
         3,
         false,
         noRecords},
        {"property text longer than the file",
         withInt32(withProperties(good, {{QStringLiteral("doc"), doc}}), kDamagedPropertyCount + 4 + 10 + 5,
                   0x7ffffffe),
         {},
         3,
         false,
         noRecords},
        // A list's count would be reserved before its elements are read.
        {"property of a type that is not stored",
         withInt32(withProperties(good, {{QStringLiteral("doc"), QVariantList{1}}}), kDamagedPropertyCount + 4 + 10 + 5,
                   0x7fffffff),
         {},
         3,
         false,
         noRecords},
    };
    for (const DamagedCase &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.bytes);
        FrameStore store;
        int code = 0;
        const QString message = thrownMessage([&] { store.open(file, FrameStore::OpenReadOnly); }, &code);
        // An expected failure ends the case here, since a store that did not open has nothing to
        // read.
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(message, QStringLiteral("Error in file %1: %2").arg(file, c.detail));
            EXPECT_EQ(code, 4);
            // A failed open must leave nothing half loaded: the store is closed and holds no
            // entries.
            EXPECT_FALSE(store.isOpen());
            EXPECT_EQ(store.frameCount(), 0);
            continue;
        }
        ASSERT_TRUE(message.isEmpty()) << qPrintable(message);
        EXPECT_EQ(store.frameCount(), c.frames);
        // Where the table was lost, the property reads as an invalid value, the same as one that
        // was not set.
        EXPECT_EQ(store.property(QStringLiteral("doc")), c.hasDoc ? doc : QVariant());
        for (const auto &read : c.reads)
            EXPECT_EQ(store.readFrame(read.first), read.second) << "key " << read.first;
    }
}

} // namespace

namespace {

// A damaged table does not keep a writable store from taking frames: the
// tables move out of the way as they were read, and until the next flush the
// file opens with what was read of it.
TEST(DamagedContainer, aDamagedTableStillTakesNewFrames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("damaged.utdata"));
    writeSmallContainer(file);
    const QByteArray good = readFile(file);
    // The frame count depends on which table is hit: a damaged index loses all three entries, a
    // damaged property table none.
    const struct
    {
        const char *name;
        QByteArray bytes;
        // What opens of the damaged file.
        int frames;
    } cases[] = {
        {"cut in the index", good.left(kDamagedIndexCount + 4 + 20), 0},
        {"cut in the property table", good.left(kDamagedPropertyCount + 50), 3},
        {"index count beyond the file", withInt32(good, kDamagedIndexCount, 0x0fffffff), 0},
        {"property count beyond the file", withInt32(good, kDamagedPropertyCount, 0x7fffffff), 3},
    };
    // None of these keys is in the small container, so each adds an entry and the counts below can
    // simply be summed.
    const QList<qint64> added = {20, 21, 22};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.bytes);
        FrameStore store;
        // Open and writes share one call, so a refusal by either is reported with its message.
        const QString refusal = thrownMessage([&] {
            store.open(file, FrameStore::OpenReadWrite);
            for (const qint64 key : added)
                store.writeFrame(key, frameBytes(key, int(kSmallRecordSize)));
        });
        ASSERT_TRUE(refusal.isEmpty()) << qPrintable(refusal);
        for (const qint64 key : added)
            EXPECT_EQ(store.readFrame(key), frameBytes(key, int(kSmallRecordSize))) << "key " << key;
        {
            // A second store reads the file while the first still holds unflushed frames. It must
            // find the count that the damaged file gave, so appending may not have overwritten
            // what was readable.
            FrameStore before(file, FrameStore::OpenReadOnly);
            EXPECT_EQ(before.frameCount(), c.frames);
        }
        store.close(true);

        FrameStore reopened(file, FrameStore::OpenReadOnly);
        // Now the tables are whole again: 0 + 3 frames after a damaged index, 3 + 3 after a
        // damaged property table.
        EXPECT_EQ(reopened.frameCount(), c.frames + added.size());
        for (const qint64 key : added)
            EXPECT_EQ(reopened.readFrame(key), frameBytes(key, int(kSmallRecordSize))) << "key " << key;
        // Frame 7 can be found only where the index survived. With the property table lost it read
        // as empty before; once frames of the same size are written, the record size is known
        // again and its bytes come back.
        if (c.frames > 0) {
            EXPECT_EQ(reopened.readFrame(7), frameBytes(7, int(kSmallRecordSize)));
        }
    }
}

} // namespace
