// Reading every frame of a 2 GiB data file in the page cache through
// FrameStore::readFrame, beside a plain pread loop over the same records into
// one buffer ("pread") and into a new array per record ("pread_alloc"). A
// fresh store is opened, read through and closed in every round (its map made
// resident as it goes); an open store is read through again (its map already
// resident, as for views that read a file's frames again and again). With 8
// threads each reads an eighth of the frames through a store of its own,
// beside 8 pread loops.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "document/store/framestore.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const int kBenchRecordBytes = 64 * 1024;
const int kBenchFrames = bench_size::pick(32768, 64); // 2 GiB of records

// The data file, written once and removed when the program ends.
class BenchDataFile
{
public:
    BenchDataFile()
        : m_path(QStringLiteral("/tmp/framestore_bench_%1.utdata").arg(::getpid()))
    {
        FrameStore store(m_path, FrameStore::OpenTruncated);
        QByteArray frame(kBenchRecordBytes, Qt::Uninitialized);
        for (int key = 0; key < kBenchFrames; ++key) {
            std::fill(frame.begin(), frame.end(), char(key));
            store.writeFrame(key, frame);
        }
    }
    ~BenchDataFile() { QFile::remove(m_path); }

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

const BenchDataFile &benchDataFile()
{
    static const BenchDataFile file;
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
void onThreads(int threads, Reader reader)
{
    std::vector<std::thread> running;
    const int share = kBenchFrames / threads;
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

} // namespace
