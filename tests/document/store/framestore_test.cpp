// The frame store writes the container layout byte for byte, opens in each
// mode as its table says, keeps frames and properties across flush and
// reopen, and refuses what it cannot do with a failure naming the file.
#include "storetestfiles.h"

#include "document/store/frameindexeditor.h"
#include "document/store/framestore.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace storetest;

namespace {

// Gives each test its own empty directory. Stores are locals of the test bodies, so they are
// closed before the directory is removed with the fixture.
class FrameStoreTest : public testing::Test
{
protected:
    // The default name is the test's main file; another name gives a second file beside it, for
    // tests that compare two containers.
    QString path(const QString &name = QStringLiteral("store.utdata")) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(FrameStoreTest, smallContainerIsTheLayoutByteForByte)
{
    writeSmallContainer(path());
    FrameStore reopened(path(), FrameStore::OpenReadOnly);
    // The save date is set when the container is written and cannot be known beforehand. It is
    // taken from the file and put into the expected bytes, so the test checks its encoding and
    // place, not its value.
    const QDateTime saved = reopened.property(FrameStore::saveDateKey()).toDateTime();
    ASSERT_TRUE(saved.isValid());

    QByteArray expected;
    appendInt64(expected, qint64(Q_UINT64_C(0xA33DFA861E94E4D1)));
    appendInt64(expected, 3);
    appendInt64(expected, 0);
    // The index follows the last frame: 32 header bytes + 3 * 100 = 332.
    appendInt64(expected, 332);
    // Frames lie in the order they were written, not sorted by key; the index below keeps the same
    // order.
    for (const qint64 key : {7, 3, 9})
        expected.append(frameBytes(key, 100));
    appendInt32(expected, 3);
    // Each offset counts from the start of the file, so the first frame is at 32 and the next ones
    // 100 bytes further each.
    for (const auto &entry : {std::pair<qint64, qint64>{7, 32}, {3, 132}, {9, 232}}) {
        appendInt64(expected, entry.first);
        appendInt64(expected, entry.second);
    }
    // Two of the three properties are the store's own, the save date and the record size; only
    // "doc" was set from outside.
    appendInt32(expected, 3);
    // Descending keys: "saveDate", "frameRecordSize", "doc".
    appendText(expected, FrameStore::saveDateKey());
    appendInt32(expected, 16); // date-time
    // Each property has this single byte between its type and its value; it is 0 for the values
    // here.
    expected.append('\0');
    // A date-time takes 9 bytes: 4 for the day, 4 for the milliseconds since midnight and 1 for
    // the kind of time.
    appendInt32(expected, quint32(saved.date().toJulianDay()));
    appendInt32(expected, quint32(saved.time().msecsSinceStartOfDay()));
    expected.append(char(-1)); // local time
    appendText(expected, FrameStore::recordSizeKey());
    appendInt32(expected, 3); // unsigned integer
    expected.append('\0');
    appendInt32(expected, 100);
    appendText(expected, QStringLiteral("doc"));
    appendInt32(expected, 10); // text
    expected.append('\0');
    appendText(expected, QStringLiteral("text"));

    EXPECT_EQ(readFile(path()), expected);
    EXPECT_EQ(reopened.frameCount(), 3);
    for (const qint64 key : {7, 3, 9})
        EXPECT_EQ(reopened.readFrame(key), frameBytes(key, 100)) << key;
    // An unknown key is no failure; callers tell it by the empty result, which is unambiguous
    // because empty frames cannot be written.
    EXPECT_EQ(reopened.readFrame(5), QByteArray());
    EXPECT_FALSE(reopened.isWritable());
}

// Each mode on a missing file, an empty file and a small container.
TEST_F(FrameStoreTest, openModesFollowTheirTable)
{
    // The trace prints these as numbers: 0 missing, 1 empty, 2 container.
    enum FileState {
        Missing,
        Empty,
        Container
    };
    struct Row
    {
        // A plain number, so that the table can also hold 7, which is no mode of the store.
        int mode;
        FileState state;
        const char *detail; // the failure's detail; null when the open succeeds
        bool writable;
        int frames;
    };
    // Modes 0 and 1 create a missing file and take an empty one as a new store; on a container 0
    // keeps the frames and 1 drops them. Modes 2 and 3 need a container that is already there and
    // differ in whether it can be written. Mode 7 is refused whatever the file's state.
    const Row rows[] = {
        {0, Missing, nullptr, true, 0},
        {0, Empty, nullptr, true, 0},
        {0, Container, nullptr, true, 3},
        {1, Missing, nullptr, true, 0},
        {1, Empty, nullptr, true, 0},
        {1, Container, nullptr, true, 0},
        {2, Missing, "The file cannot be opened for reading: No such file or directory.", false, 0},
        {2, Empty, "The file is empty.", false, 0},
        {2, Container, nullptr, false, 3},
        {3, Missing, "The file does not exist.", false, 0},
        {3, Empty, "The file is empty.", false, 0},
        {3, Container, nullptr, true, 3},
        {7, Missing, "The store has no open mode 7.", false, 0},
        {7, Empty, "The store has no open mode 7.", false, 0},
        {7, Container, "The store has no open mode 7.", false, 0},
    };
    int n = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", file state " << row.state);
        // Each row has a file of its own, so a file left by one row cannot turn the next row's
        // missing file into an existing one.
        const QString file = path(QStringLiteral("mode%1.utcfg").arg(n++));
        if (row.state == Empty)
            writeFile(file, QByteArray());
        else if (row.state == Container)
            writeSmallContainer(file);
        const QByteArray before = readFile(file);

        FrameStore store;
        int code = 0;
        const QString message =
            thrownMessage([&] { store.open(file, static_cast<FrameStore::OpenMode>(row.mode)); }, &code);
        if (row.detail) {
            EXPECT_EQ(code, 4);
            EXPECT_EQ(message, QStringLiteral("Error in file %1: %2").arg(file, QLatin1String(row.detail)));
            EXPECT_FALSE(store.isOpen());
            // A refused open must not leave a new file behind, nor remove or change one that was
            // there.
            EXPECT_EQ(QFileInfo::exists(file), row.state != Missing);
            EXPECT_EQ(readFile(file), before);
            continue;
        }
        ASSERT_TRUE(message.isEmpty()) << qPrintable(message);
        EXPECT_TRUE(store.isOpen());
        EXPECT_EQ(store.fileName(), file);
        EXPECT_EQ(store.isWritable(), row.writable);
        EXPECT_EQ(store.frameCount(), row.frames);
        // Only rows that keep the container have a frame 3 to read.
        if (row.frames > 0) {
            EXPECT_EQ(store.readFrame(3), frameBytes(3, 100));
        }
        store.close();
        EXPECT_FALSE(store.isOpen());
        // Asking a closed store for its frame count gives 0, unlike reading a frame or a property,
        // which fails.
        EXPECT_EQ(store.frameCount(), 0);
        // Opening writes nothing.
        if (row.mode != 1) {
            EXPECT_EQ(readFile(file), before);
        }
    }
}

TEST_F(FrameStoreTest, propertiesRoundTripEveryStoredType)
{
    // A leap day and a time with milliseconds, so that a loss of precision or a wrong day count
    // would show.
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 125));
    // The numbers are chosen to need their own type: 4000000000 does not fit a signed 32-bit
    // integer, -(1 << 40) does not fit 32 bits, and 1 << 63 does not fit a signed 64-bit one. The
    // bytes include a zero, which must not end the value. Empty and null text are separate entries
    // because both states must survive.
    const QList<QPair<QString, QVariant>> values = {
        {QStringLiteral("text"), QStringLiteral("Wanddicke \u00b5m")},
        {QStringLiteral("emptyText"), QString(QLatin1String(""))},
        {QStringLiteral("nullText"), QString()},
        {QStringLiteral("int"), -123456},
        {QStringLiteral("uint"), 4000000000u},
        {QStringLiteral("longlong"), -(qint64(1) << 40)},
        {QStringLiteral("ulonglong"), quint64(1) << 63},
        {QStringLiteral("double"), 0.1},
        {QStringLiteral("bool"), true},
        {QStringLiteral("bytes"), QByteArray("\0\1\2\xff", 4)},
        {QStringLiteral("emptyBytes"), QByteArray()},
        {QStringLiteral("dateTime"), when},
        {QStringLiteral("date"), when.date()},
        {QStringLiteral("time"), when.time()},
        {QStringLiteral("invalid"), QVariant()},
    };
    {
        // No flush is called: leaving this block destroys the store, and that alone must write the
        // properties.
        FrameStore store(path(), FrameStore::OpenReadWrite);
        for (const auto &value : values)
            store.setProperty(value.first, value.second);
        EXPECT_TRUE(store.isModified());
    }
    FrameStore reopened(path(), FrameStore::OpenReadOnly);
    for (const auto &value : values) {
        SCOPED_TRACE(qPrintable(value.first));
        // The default tells a stored invalid value from a key that was lost: the first must come
        // back invalid, the second would give "missing".
        const QVariant read = reopened.property(value.first, QStringLiteral("missing"));
        // Type and null state are checked apart from the value, because QVariant's comparison may
        // convert between types and null text equals empty text.
        EXPECT_EQ(read.userType(), value.second.userType());
        EXPECT_EQ(read, value.second);
        EXPECT_EQ(read.isNull(), value.second.isNull());
    }
    EXPECT_EQ(reopened.property(QStringLiteral("absent"), 17), QVariant(17));
    // No frame was written, so the record size is stored as 0, still as an unsigned integer.
    EXPECT_EQ(reopened.property(FrameStore::recordSizeKey()), QVariant(0u));
    // The 15 values above plus the save date and the record size make 17.
    EXPECT_EQ(reopened.properties().size(), values.size() + 2);
}

TEST_F(FrameStoreTest, rewritingAKeyChangesOnlyItsRecord)
{
    writeSmallContainer(path());
    const QByteArray before = readFile(path());
    const QByteArray other = frameBytes(1000, 100);
    {
        FrameStore store(path(), FrameStore::OpenReadWrite);
        store.writeFrame(3, other);
        // The new bytes must be visible before the store is closed, not only after reopening.
        EXPECT_EQ(store.readFrame(3), other);
    }
    const QByteArray after = readFile(path());
    // An equal size shows that the record was overwritten in its place; an appended copy would
    // have made the file 100 bytes longer.
    ASSERT_EQ(after.size(), before.size());
    // Bytes 0 to 131 are the header and frame 7, the neighbour in front of the rewritten record at
    // 132 to 231.
    EXPECT_EQ(after.mid(0, 132), before.mid(0, 132));
    EXPECT_EQ(after.mid(132, 100), other);
    EXPECT_EQ(after.mid(232, 148), before.mid(232, 148));
    FrameStore reopened(path(), FrameStore::OpenReadOnly);
    EXPECT_EQ(reopened.frameCount(), 3);
    EXPECT_EQ(reopened.readFrame(3), other);
    EXPECT_EQ(reopened.readFrame(9), frameBytes(9, 100));
}

// Frames appended after a reopen are read from the file before the flush and
// lie after the old ones afterwards, the index behind them, as in a file
// written in one go.
TEST_F(FrameStoreTest, framesWrittenAfterReopenAreReadBackInTheSameLayout)
{
    writeSmallContainer(path());
    {
        FrameStore store(path(), FrameStore::OpenExisting);
        for (const qint64 key : {-1, 42})
            store.writeFrame(key, frameBytes(key, 100));
        EXPECT_EQ(store.frameCount(), 5);
        // Neither frame has been flushed with an index yet: -1 was just appended, 7 comes from the
        // old file, and both must be found through the same store.
        EXPECT_EQ(store.readFrame(-1), frameBytes(-1, 100));
        EXPECT_EQ(store.readFrame(7), frameBytes(7, 100));
        store.setProperty(QStringLiteral("doc"), QStringLiteral("more"));
    }
    {
        // The reference file gets the same five frames in the same order and the same property,
        // but within one session.
        FrameStore oneGo(path(QStringLiteral("onego.utdata")), FrameStore::OpenTruncated);
        for (const qint64 key : {7, 3, 9, -1, 42})
            oneGo.writeFrame(key, frameBytes(key, 100));
        oneGo.setProperty(QStringLiteral("doc"), QStringLiteral("more"));
    }
    const QByteArray bytes = readFile(path());
    // Five records push the index from 332 to 532, so the header must have been updated as well.
    EXPECT_EQ(int64At(bytes, 24), 32 + 5 * 100);
    EXPECT_EQ(bytes.size(), readFile(path(QStringLiteral("onego.utdata"))).size());
    // Only header and frames are compared byte for byte. The save date lies in the property table
    // behind them and may differ between the two files; for that part equal sizes are enough.
    EXPECT_EQ(bytes.mid(0, 532), readFile(path(QStringLiteral("onego.utdata"))).mid(0, 532));

    FrameStore reopened(path(), FrameStore::OpenReadOnly);
    EXPECT_EQ(reopened.frameCount(), 5);
    for (const qint64 key : {7, 3, 9, -1, 42})
        EXPECT_EQ(reopened.readFrame(key), frameBytes(key, 100)) << key;
    EXPECT_EQ(reopened.property(QStringLiteral("doc")), QVariant(QStringLiteral("more")));
}

// The index is read in blocks of records: one of two blocks and a part,
// keys out of order and negative ones among them, comes back whole.
TEST_F(FrameStoreTest, anIndexLongerThanOneReadBlockComesBackWhole)
{
    // 8195 records: two full blocks of 4096 and a rest of 3, so both a block boundary and a short
    // last block are crossed.
    const int records = 2 * 4096 + 3;
    // Odd i give negative keys: 0, 1, 2, 3 become -5, -12, 9, -26. No two i share a key, so the
    // frame count must equal the number of records.
    const auto keyOf = [](int i) { return qint64(i % 2 ? -i : i) * 7 - 5; };
    {
        FrameStore store(path(), FrameStore::OpenTruncated);
        for (int i = 0; i < records; ++i)
            store.writeFrame(keyOf(i), frameBytes(keyOf(i), 8));
    }
    FrameStore reopened(path(), FrameStore::OpenReadOnly);
    ASSERT_EQ(reopened.frameCount(), records);
    // Stops at the first wrong frame; a shifted index would otherwise report thousands.
    for (int i = 0; i < records; ++i)
        ASSERT_EQ(reopened.readFrame(keyOf(i)), frameBytes(keyOf(i), 8)) << i;
}

TEST_F(FrameStoreTest, flushWithoutChangesWritesNothing)
{
    writeSmallContainer(path());
    const QByteArray before = readFile(path());
    FrameStore store(path(), FrameStore::OpenReadWrite);
    // Opening for writing is not itself a change, so neither the flush nor the close below has a
    // reason to touch the file.
    EXPECT_FALSE(store.isModified());
    store.flush();
    store.close();
    EXPECT_EQ(readFile(path()), before);
}

// What a closed or read-only store refuses, and what no store accepts.
TEST_F(FrameStoreTest, refusalsNameTheFileAndTheFailure)
{
    writeSmallContainer(path());
    FrameStore closed;
    // Names the file without opening it, so that the refusals of the closed store have a file to
    // name.
    closed.setFileName(path());
    FrameStore readOnly(path(), FrameStore::OpenReadOnly);
    FrameStore writable(path(QStringLiteral("w.utdata")), FrameStore::OpenTruncated);
    // The first frame fixes the record size of the file at 100 bytes; the case with 99 bytes
    // relies on it.
    writable.writeFrame(1, frameBytes(1, 100));
    struct Row
    {
        const char *name;
        std::function<void()> code;
        QString file;
        QString detail;
    };
    const QString file = path();
    const QString written = path(QStringLiteral("w.utdata"));
    const Row rows[] = {
        {"read a frame of a closed store", [&] { closed.readFrame(3); }, file,
         QStringLiteral("Cannot read the frame 3: the file is not open.")},
        {"write a frame to a closed store", [&] { closed.writeFrame(-4, frameBytes(1, 100)); }, file,
         QStringLiteral("Cannot write the frame -4: the file is not open.")},
        {"read a property of a closed store", [&] { closed.property(QStringLiteral("doc")); }, file,
         QStringLiteral("Cannot read the property doc: the file is not open.")},
        {"set a property of a closed store", [&] { closed.setProperty(QStringLiteral("doc"), 1); }, file,
         QStringLiteral("Cannot set the property doc: the file is not open.")},
        {"write a frame to a read-only store", [&] { readOnly.writeFrame(3, frameBytes(1, 100)); }, file,
         QStringLiteral("Cannot write the frame 3: the file is open for reading only.")},
        {"set a property of a read-only store", [&] { readOnly.setProperty(QStringLiteral("doc"), 1); }, file,
         QStringLiteral("Cannot set the property doc: the file is open for reading only.")},
        {"open an open store", [&] { readOnly.openFile(FrameStore::OpenReadOnly); }, file,
         QStringLiteral("The file %1 is already open.").arg(file)},
        {"write a frame of another size", [&] { writable.writeFrame(2, frameBytes(2, 99)); }, written,
         QStringLiteral("Cannot write the frame 2: it has 99 bytes, the records of this file 100.")},
        {"write an empty frame", [&] { writable.writeFrame(2, QByteArray()); }, written,
         QStringLiteral("Cannot write the frame 2: a frame cannot be empty.")},
        {"set a property that would not read back",
         [&] {
             // A list is refused when it is set, so the caller learns of it at once and not at a
             // later flush.
             writable.setProperty(QStringLiteral("list"), QVariantList{1, 2});
         },
         written, QStringLiteral("Cannot set the property list: values of type QVariantList are not stored.")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        int code = 0;
        const QString message = thrownMessage(row.code, &code);
        EXPECT_EQ(code, 4);
        EXPECT_EQ(message, QStringLiteral("Error in file %1: %2").arg(row.file, row.detail));
    }
    // The refused calls changed nothing.
    EXPECT_TRUE(readOnly.isOpen());
    // Frame 3 was the target of a refused write and must still hold its first bytes.
    EXPECT_EQ(readOnly.readFrame(3), frameBytes(3, 100));
    EXPECT_EQ(writable.frameCount(), 1);
    EXPECT_FALSE(writable.properties().contains(QStringLiteral("list")));

    // Renaming an open store names the new file and the open one.
    const QString other = path(QStringLiteral("other.utdata"));
    int code = 0;
    // The new name stands twice in the message, as the file of the error and as the wanted name;
    // the open file comes last.
    EXPECT_EQ(thrownMessage([&] { readOnly.setFileName(other); }, &code),
              QStringLiteral("Error in file %1: Cannot name the store %1 while %2 is open.").arg(other, file));
    EXPECT_EQ(code, 4);
    // The store keeps the name of the file it has open.
    EXPECT_EQ(readOnly.fileName(), file);
}

TEST_F(FrameStoreTest, anEditedIndexReKeysTheFramesAtTheNextFlush)
{
    writeSmallContainer(path());
    {
        FrameStore store(path(), FrameStore::OpenReadWrite);
        {
            // The editor lives in its own block, so it is gone before the store is asked for its
            // state and closed.
            FrameIndexEditor editor(store);
            FrameStore::FrameIndex &index = editor.index();
            // Only the key changes: the entry taken from 3 is put under 1003 and still points to
            // the same record, so 1003 must read the bytes written for 3.
            index.insert(1003, index.take(3));
        }
        EXPECT_TRUE(store.isModified());
    }
    FrameStore reopened(path(), FrameStore::OpenReadOnly);
    EXPECT_EQ(reopened.readFrame(1003), frameBytes(3, 100));
    EXPECT_EQ(reopened.readFrame(3), QByteArray());
    EXPECT_EQ(reopened.frameCount(), 3);
}

// Frames read again (enough of them that the frame area is mapped) give the
// bytes they hold now, also after one is rewritten in place; frames appended
// after opening are read beside them.
TEST_F(FrameStoreTest, framesReadAgainGiveTheirCurrentBytes)
{
    const int kBig = 64 * 1024;
    const int kFrames = 160; // 10 MiB
    {
        FrameStore store(path(), FrameStore::OpenTruncated);
        for (int key = 0; key < kFrames; ++key)
            store.writeFrame(key, frameBytes(key, kBig));
    }
    FrameStore store(path(), FrameStore::OpenReadWrite);
    // This frame is appended after opening, so it lies behind the frame area that the file had
    // when it was opened.
    store.writeFrame(kFrames, frameBytes(kFrames, kBig));
    // The first two passes read unchanged frames, so the second meets records that were read
    // before. The third follows an overwrite of frame 17 and would show a stale copy.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 2)
            store.writeFrame(17, frameBytes(1017, kBig));
        // The bound includes kFrames, the key of the appended frame, so old and new records are
        // read in turn.
        for (int key = 0; key <= kFrames; ++key) {
            const QByteArray expected = frameBytes(pass == 2 && key == 17 ? 1017 : key, kBig);
            ASSERT_EQ(store.readFrame(key), expected) << "key " << key;
        }
    }
}

// One store shared by threads that read while another appends.
TEST_F(FrameStoreTest, threadsShareOneStore)
{
    const int kInitial = 200;
    const int kAppended = 200;
    {
        FrameStore store(path(), FrameStore::OpenTruncated);
        for (int key = 0; key < kInitial; ++key)
            store.writeFrame(key, frameBytes(key, 512));
    }
    FrameStore store(path(), FrameStore::OpenReadWrite);
    // The readers only count their errors; the count is checked once, after they have ended.
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            for (int round = 0; round < 5; ++round) {
                // The range also covers keys that the main thread may not have appended yet.
                for (int key = 0; key < kInitial + kAppended; ++key) {
                    const QByteArray bytes = store.readFrame(key);
                    // An empty result is allowed for a frame not yet appended, but a result with
                    // bytes must be the whole frame. Half-written data would be counted here.
                    if (!bytes.isEmpty() && bytes != frameBytes(key, 512))
                        ++wrong;
                    // Keys below 200 were in the file before the threads started, so for them an
                    // empty result is an error too.
                    if (key < kInitial && bytes.isEmpty())
                        ++wrong;
                }
            }
        });
    }
    // The appends run on the main thread while the readers are at work, so index and file grow
    // under them.
    for (int key = kInitial; key < kInitial + kAppended; ++key)
        store.writeFrame(key, frameBytes(key, 512));
    // The threads hold references to the store and the counter, so they must end before either is
    // checked or destroyed.
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(store.frameCount(), kInitial + kAppended);
}

} // namespace
