// Opening a 1 GiB data file into a file node of the list of open files until
// its first frame is read (the page cache warm after the first round), and
// saving and opening a configuration file.
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"

#include "document_benchfiles.h"

#include <benchmark/benchmark.h>

namespace {

void BM_OpenDataFileToFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(BenchFiles::largeDataFile());
        benchmark::DoNotOptimize(file->frameStore()->readFrame(0).size());
        fileList()->remove(file);
    }
}
BENCHMARK(BM_OpenDataFileToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SaveAndOpenConfiguration(benchmark::State &state)
{
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(BenchFiles::largeConfigurationFile());
        file->save();
        fileList()->remove(file);
    }
}
BENCHMARK(BM_SaveAndOpenConfiguration)->Unit(benchmark::kMillisecond);

} // namespace
