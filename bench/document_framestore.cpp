// Reading every frame of a 2 GiB data file in the page cache through
// FrameStore::readFrame, beside a plain pread loop over the same records into
// one buffer ("pread") and into a new array per record ("pread_alloc"). A
// fresh store is opened, read through and closed in every round (its map made
// resident as it goes); an open store is read through again (its map already
// resident, as for views that read a file's frames again and again). With 8
// threads each reads an eighth of the frames through a store of its own,
// beside 8 pread loops.
//
// One store of 262 KB records read through by 1 and by 3 threads at once
// (each over its share of the frames), beside as many threads copying the
// same records out of one buffer ("memcpy") or reading them with pread from
// one descriptor ("pread"), into a new array each: the threads of a chain
// head that decode a file's frames in chunks share the document's store.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "document/store/framestore.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const int kBenchRecordBytes = 64 * 1024;
const int kBenchFrames = bench_size::pick(32768, 64); // 2 GiB of records

const int kSharedRecordBytes = 262144;
const int kSharedFrames = bench_size::pick(3840, 12); // 1 GB of records

// The record of the key in the data files.
QByteArray benchFrame(int key, int recordBytes)
{
    return QByteArray(recordBytes, char(key));
}

// A data file, written once and removed when the program ends.
class BenchDataFile
{
public:
    BenchDataFile(const QString &name, int recordBytes, int frames)
        : m_path(QStringLiteral("/tmp/framestore_bench_%1_%2.utdata").arg(name).arg(::getpid()))
    {
        FrameStore store(m_path, FrameStore::OpenTruncated);
        for (int key = 0; key < frames; ++key)
            store.writeFrame(key, benchFrame(key, recordBytes));
    }
    ~BenchDataFile() { QFile::remove(m_path); }

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

const BenchDataFile &benchDataFile()
{
    static const BenchDataFile file(QStringLiteral("2GiB"), kBenchRecordBytes, kBenchFrames);
    return file;
}

const BenchDataFile &sharedDataFile()
{
    static const BenchDataFile file(QStringLiteral("shared"), kSharedRecordBytes, kSharedFrames);
    return file;
}

long readFrames(const FrameStore &store, int first, int count)
{
    long sum = 0;
    for (int key = first; key < first + count; ++key)
        sum += store.readFrame(key).at(kBenchRecordBytes - 1);
    return sum;
}

// The frames [first, first + count) through a store of its own.
long readThroughFreshStore(int first, int count)
{
    const FrameStore store(benchDataFile().path(), FrameStore::OpenReadOnly);
    return readFrames(store, first, count);
}

// The same records read with pread, into one buffer or a new array each.
long readWithPread(int first, int count, bool newArrayPerRecord)
{
    const int fd = ::open(benchDataFile().path().toLocal8Bit().constData(), O_RDONLY);
    std::vector<char> buffer(kBenchRecordBytes);
    long sum = 0;
    for (int key = first; key < first + count; ++key) {
        const off_t offset = 32 + off_t(key) * kBenchRecordBytes;
        if (newArrayPerRecord) {
            const std::unique_ptr<char[]> bytes(new char[kBenchRecordBytes]);
            if (::pread(fd, bytes.get(), kBenchRecordBytes, offset) == kBenchRecordBytes)
                sum += bytes[kBenchRecordBytes - 1];
        } else if (::pread(fd, buffer.data(), kBenchRecordBytes, offset) == kBenchRecordBytes) {
            sum += buffer.back();
        }
    }
    ::close(fd);
    return sum;
}

// Runs the reader on threads, each over its share of the frames.
template <typename Reader>
void onThreads(int threads, Reader reader, int frames = kBenchFrames)
{
    std::vector<std::thread> running;
    const int share = frames / threads;
    for (int t = 0; t < threads; ++t)
        running.emplace_back([=] { benchmark::DoNotOptimize(reader(t * share, share)); });
    for (std::thread &thread : running)
        thread.join();
}

void BM_ReadEveryFrameOf2GiB(benchmark::State &state)
{
    const int threads = int(state.range(0));
    const bool openStores = state.range(1) != 0;
    benchDataFile();
    std::vector<std::unique_ptr<FrameStore>> stores;
    for (int t = 0; openStores && t < threads; ++t)
        stores.emplace_back(new FrameStore(benchDataFile().path(), FrameStore::OpenReadOnly));
    const int share = kBenchFrames / threads;
    const auto path = [&] {
        if (!openStores) {
            onThreads(threads, readThroughFreshStore);
            return;
        }
        onThreads(threads,
                  [&](int first, int count) { return readFrames(*stores[std::size_t(first / share)], first, count); });
    };
    support_bench::timeAgainstBaselines(
        state, path,
        {{"pread",
          [=] { onThreads(threads, [](int first, int count) { return readWithPread(first, count, false); }); }},
         {"pread_alloc",
          [=] { onThreads(threads, [](int first, int count) { return readWithPread(first, count, true); }); }}},
        1);
    const double bytes = double(kBenchRecordBytes) * kBenchFrames;
    for (const char *name : {"path", "pread", "pread_alloc"})
        state.counters[std::string(name) + "_GBps"] = bytes / (state.counters[std::string(name) + "_us"] * 1e3);
}
// Arguments: threads, stores open before the rounds (1) or opened in each (0).
BENCHMARK(BM_ReadEveryFrameOf2GiB)
    ->ArgNames({"threads", "open"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The records of the shared file, each copied out of one buffer holding
// them all into a new array.
long copyFromBuffer(const std::vector<char> &records, int first, int count)
{
    long sum = 0;
    for (int key = first; key < first + count; ++key) {
        const QByteArray bytes(records.data() + std::size_t(key) * kSharedRecordBytes, kSharedRecordBytes);
        sum += bytes.at(kSharedRecordBytes - 1);
    }
    return sum;
}

// The same records read with pread from one descriptor into a new array each.
long preadShared(int fd, int first, int count)
{
    long sum = 0;
    for (int key = first; key < first + count; ++key) {
        // A plain array: gcc takes a QByteArray's data() for the empty array's
        // and warns of an overflow.
        const std::unique_ptr<char[]> bytes(new char[kSharedRecordBytes]);
        const off_t offset = 32 + off_t(key) * kSharedRecordBytes;
        if (::pread(fd, bytes.get(), kSharedRecordBytes, offset) == kSharedRecordBytes)
            sum += bytes[kSharedRecordBytes - 1];
    }
    return sum;
}

long readSharedStore(const FrameStore &store, int first, int count)
{
    long sum = 0;
    for (int key = first; key < first + count; ++key)
        sum += store.readFrame(key).at(kSharedRecordBytes - 1);
    return sum;
}

void BM_ReadSharedStoreOnThreads(benchmark::State &state)
{
    const int threads = int(state.range(0));
    const bool freshStore = state.range(1) != 0;
    sharedDataFile();
    // An open store serves from its map once the warm-up made it resident;
    // a fresh store in every round reads each record from the file.
    const FrameStore openStore(sharedDataFile().path(), FrameStore::OpenReadOnly);
    std::vector<char> records(std::size_t(kSharedFrames) * kSharedRecordBytes);
    for (int key = 0; key < kSharedFrames; ++key) {
        const QByteArray frame = benchFrame(key, kSharedRecordBytes);
        std::copy(frame.begin(), frame.end(), records.begin() + std::ptrdiff_t(key) * kSharedRecordBytes);
    }
    const int fd = ::open(sharedDataFile().path().toLocal8Bit().constData(), O_RDONLY);
    const auto path = [&] {
        if (!freshStore) {
            onThreads(
                threads, [&](int first, int count) { return readSharedStore(openStore, first, count); }, kSharedFrames);
            return;
        }
        const FrameStore store(sharedDataFile().path(), FrameStore::OpenReadOnly);
        onThreads(
            threads, [&](int first, int count) { return readSharedStore(store, first, count); }, kSharedFrames);
    };
    support_bench::timeAgainstBaselines(
        state, path,
        {{"memcpy",
          [&] {
              onThreads(
                  threads, [&](int first, int count) { return copyFromBuffer(records, first, count); }, kSharedFrames);
          }},
         {"pread",
          [&] {
              onThreads(
                  threads, [&](int first, int count) { return preadShared(fd, first, count); }, kSharedFrames);
          }}},
        1);
    ::close(fd);
    const double bytes = double(kSharedRecordBytes) * kSharedFrames;
    for (const char *name : {"path", "memcpy", "pread"})
        state.counters[std::string(name) + "_GBps"] = bytes / (state.counters[std::string(name) + "_us"] * 1e3);
}
// Arguments: threads, a fresh store in every round (1) or one open store (0).
BENCHMARK(BM_ReadSharedStoreOnThreads)
    ->ArgNames({"threads", "fresh"})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({1, 1})
    ->Args({3, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
