// Threads reading one store at once get the bytes written, whether the
// records come from the file or from the map of the frame area; an in-place
// overwrite and a close wait for the copies in flight, and a thread holding
// the store's mutex still reads and writes.
#include "storetestfiles.h"

#include "document/store/frameindexeditor.h"
#include "document/store/framestore.h"

#include "support/hfileexception.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace storetest;

namespace {

enum class Source {
    // Written in this session: no map, every record comes from the file.
    File,
    // Reopened, not read yet: the readers' requests make the map's chunks
    // resident as they go, so reads move from the file to the map.
    ColdMap,
    // Reopened and read through twice: the map serves every record.
    Map
};

const char *sourceName(Source source)
{
    switch (source) {
    case Source::File:
        return "file";
    case Source::ColdMap:
        return "cold map";
    case Source::Map:
        return "map";
    }
    return "?";
}

// A record whose first four bytes hold its version and whose every byte
// depends on the key and the version: bytes of two versions make neither.
QByteArray versionedRecord(qint64 key, int version, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qToLittleEndian<qint32>(version, bytes.data());
    for (int i = 4; i < length; ++i)
        bytes[i] = char(key * 31 + version * 7 + i);
    return bytes;
}

int versionOf(const QByteArray &record)
{
    return record.size() < 4 ? -1 : qFromLittleEndian<qint32>(record.constData());
}

void waitUntil(const std::function<bool()> &condition)
{
    while (!condition())
        std::this_thread::yield();
}

class FrameStoreConcurrencyTest : public testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("store.utdata")); }

    // A writable store of the frames [0, frames), read as the source says.
    std::unique_ptr<FrameStore> storeOf(Source source, int frames, const std::function<QByteArray(qint64)> &record)
    {
        std::unique_ptr<FrameStore> store(new FrameStore(path(), FrameStore::OpenTruncated));
        for (int key = 0; key < frames; ++key)
            store->writeFrame(key, record(key));
        if (source == Source::File)
            return store;
        store.reset();
        store.reset(new FrameStore(path(), FrameStore::OpenReadWrite));
        for (int pass = 0; source == Source::Map && pass < 2; ++pass) {
            for (int key = 0; key < frames; ++key)
                EXPECT_EQ(store->readFrame(key), record(key)) << "key " << key;
        }
        return store;
    }

    QTemporaryDir m_dir;
};

TEST_F(FrameStoreConcurrencyTest, threadsReadingEveryFrameAtOnceGetTheBytesWritten)
{
    const int kLength = 64 * 1024;
    const int kFrames = 192; // 12 MiB: three chunks of the map
    struct Row
    {
        Source source;
        int threads;
    };
    const Row rows[] = {{Source::File, 3}, {Source::ColdMap, 3}, {Source::ColdMap, 8}, {Source::Map, 3}};
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << sourceName(row.source) << ", " << row.threads << " threads");
        const auto record = [&](qint64 key) { return frameBytes(key, kLength); };
        const std::unique_ptr<FrameStore> store = storeOf(row.source, kFrames, record);
        std::atomic<int> wrong{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < row.threads; ++t) {
            readers.emplace_back([&, t] {
                // Each thread starts elsewhere, so that they meet on every chunk.
                for (int n = 0; n < 2 * kFrames; ++n) {
                    const int key = (t * kFrames / row.threads + n) % kFrames;
                    if (store->readFrame(key) != record(key))
                        ++wrong;
                }
            });
        }
        for (std::thread &reader : readers)
            reader.join();
        EXPECT_EQ(wrong.load(), 0);
    }
}

TEST_F(FrameStoreConcurrencyTest, readsBesideInPlaceOverwritesSeeOneWholeVersion)
{
    const int kLength = 256 * 1024;
    const int kFrames = 2;
    const int kVersions = 200;
    // More readers than cores: a copy that a writer could overtake is
    // preempted now and then.
    const int kReaders = 16;
    for (const Source source : {Source::File, Source::Map}) {
        SCOPED_TRACE(sourceName(source));
        const std::unique_ptr<FrameStore> store =
            storeOf(source, kFrames, [&](qint64 key) { return versionedRecord(key, 0, kLength); });
        std::atomic<bool> written{false};
        std::atomic<int> started{0};
        std::atomic<int> mixed{0};
        std::atomic<int> backwards{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < kReaders; ++t) {
            readers.emplace_back([&] {
                std::vector<int> seen(kFrames, 0);
                bool first = true;
                do {
                    for (int key = 0; key < kFrames; ++key) {
                        const QByteArray bytes = store->readFrame(key);
                        const int version = versionOf(bytes);
                        if (version < 0 || version > kVersions || bytes != versionedRecord(key, version, kLength))
                            ++mixed;
                        else if (version < seen[std::size_t(key)])
                            ++backwards;
                        else
                            seen[std::size_t(key)] = version;
                    }
                    if (first)
                        ++started;
                    first = false;
                } while (!written);
            });
        }
        waitUntil([&] { return started == kReaders; });
        for (int version = 1; version <= kVersions; ++version) {
            for (int key = 0; key < kFrames; ++key)
                store->writeFrame(key, versionedRecord(key, version, kLength));
        }
        written = true;
        for (std::thread &reader : readers)
            reader.join();
        EXPECT_EQ(mixed.load(), 0);
        EXPECT_EQ(backwards.load(), 0);
        EXPECT_EQ(store->frameCount(), kFrames);
        for (int key = 0; key < kFrames; ++key)
            EXPECT_EQ(store->readFrame(key), versionedRecord(key, kVersions, kLength)) << "key " << key;
    }
}

// The store is closed and opened again under the readers, the first time as
// the source says, then with a cold map.
TEST_F(FrameStoreConcurrencyTest, readsRacingACloseGetTheRecordOrTheNotOpenError)
{
    const int kLength = 256 * 1024;
    const int kFrames = 24;
    const int kCycles = 8;
    // More readers than cores: a copy that a close could overtake is
    // preempted now and then.
    const int kReaders = 16;
    for (const Source source : {Source::File, Source::ColdMap, Source::Map}) {
        SCOPED_TRACE(sourceName(source));
        const auto record = [&](qint64 key) { return frameBytes(key, kLength); };
        const std::unique_ptr<FrameStore> store = storeOf(source, kFrames, record);
        std::atomic<bool> finished{false};
        std::atomic<int> reads{0};
        std::atomic<int> refusals{0};
        std::atomic<int> wrong{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < kReaders; ++t) {
            readers.emplace_back([&, t] {
                for (int n = 0; !finished; ++n) {
                    const int key = (t * 5 + n) % kFrames;
                    QByteArray bytes;
                    const QString message = thrownMessage([&] { bytes = store->readFrame(key); });
                    if (message.isEmpty()) {
                        if (bytes != record(key))
                            ++wrong;
                        ++reads;
                        continue;
                    }
                    const QString expected =
                        QStringLiteral("Error in file %1: Cannot read the frame %2: the file is not open.")
                            .arg(path())
                            .arg(key);
                    if (message != expected)
                        ++wrong;
                    ++refusals;
                }
            });
        }
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            const int readsBefore = reads;
            waitUntil([&] { return reads >= readsBefore + 2 * kFrames; });
            store->close();
            const int refusalsBefore = refusals;
            waitUntil([&] { return refusals >= refusalsBefore + kReaders; });
            store->open(path(), FrameStore::OpenReadWrite);
        }
        finished = true;
        for (std::thread &reader : readers)
            reader.join();
        EXPECT_EQ(wrong.load(), 0);
        EXPECT_EQ(store->frameCount(), kFrames);
    }
}

// While a thread holds the store's mutex (editing its index), the other
// readers wait for it; the holder still reads and overwrites in place.
TEST_F(FrameStoreConcurrencyTest, theMutexHoldersReadsAndWritesGoOnWhileOthersWait)
{
    const int kLength = 64 * 1024;
    const int kFrames = 96;
    const int kReaders = 3;
    for (const Source source : {Source::File, Source::Map}) {
        SCOPED_TRACE(sourceName(source));
        const std::unique_ptr<FrameStore> store =
            storeOf(source, kFrames, [&](qint64 key) { return versionedRecord(key, 0, kLength); });
        std::atomic<int> reads{0};
        std::atomic<int> wrong{0};
        std::atomic<bool> released{false};
        std::vector<std::thread> readers;
        for (int t = 0; t < kReaders; ++t) {
            readers.emplace_back([&] {
                while (!released) {
                    for (int key = 0; key < kFrames; ++key) {
                        const QByteArray bytes = store->readFrame(key);
                        const int version = versionOf(bytes);
                        if ((version != 0 && version != 1) || bytes != versionedRecord(key, version, kLength))
                            ++wrong;
                        ++reads;
                    }
                }
            });
        }
        waitUntil([&] { return reads >= kFrames; });
        {
            FrameIndexEditor editor(*store);
            EXPECT_EQ(editor.currentIndex().size(), kFrames);
            for (int key = 0; key < kFrames; ++key) {
                store->writeFrame(key, versionedRecord(key, 1, kLength));
                EXPECT_EQ(store->readFrame(key), versionedRecord(key, 1, kLength)) << "key " << key;
            }
        }
        released = true;
        for (std::thread &reader : readers)
            reader.join();
        EXPECT_EQ(wrong.load(), 0);
    }
}

} // namespace
