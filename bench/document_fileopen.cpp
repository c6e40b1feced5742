// Opening a 1 GiB data file into a file node of the list of open files until
// its first frame is read (the page cache warm after the first round), and
// saving and opening a configuration file.
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"

#include "document_benchfiles.h"

#include "bench/benchsize.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

namespace {

const int kOpenBenchRecordBytes = 64 * 1024;
const int kOpenBenchFrames = bench_size::pick(16384, 16); // 1 GiB of records

// The configuration and the 1 GiB data file, made once for the program.
class OpenBenchSetup
{
public:
    OpenBenchSetup()
    {
        BenchFiles::get();
        hmi::param::ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        file->setFilePath(configPath());
        file->save();
        file->openExportStore(dataPath());
        QByteArray frame(kOpenBenchRecordBytes, Qt::Uninitialized);
        for (int key = 0; key < kOpenBenchFrames; ++key) {
            std::fill(frame.begin(), frame.end(), char(key));
            file->secondaryFrameStore()->writeFrame(key, frame);
        }
        file->writeExportStore();
        file->secondaryFrameStore()->close();
        fileList()->remove(file);
    }

    QString configPath() const { return BenchFiles::get().pathOf(QStringLiteral("bench.utcfg")); }
    QString dataPath() const { return BenchFiles::get().pathOf(QStringLiteral("bench.utdata")); }
};

const OpenBenchSetup &openBenchSetup()
{
    static const OpenBenchSetup setup;
    return setup;
}

void BM_OpenDataFileToFirstFrame(benchmark::State &state)
{
    const OpenBenchSetup &setup = openBenchSetup();
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(setup.dataPath());
        benchmark::DoNotOptimize(file->frameStore()->readFrame(0).size());
        fileList()->remove(file);
    }
}
BENCHMARK(BM_OpenDataFileToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SaveAndOpenConfiguration(benchmark::State &state)
{
    const OpenBenchSetup &setup = openBenchSetup();
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(setup.configPath());
        file->save();
        fileList()->remove(file);
    }
}
BENCHMARK(BM_SaveAndOpenConfiguration)->Unit(benchmark::kMillisecond);

} // namespace
