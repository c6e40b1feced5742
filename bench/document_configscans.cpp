// Opening and saving a configuration file of 8 scans of 256 beams each: the
// open lasts until every scan's beam table is computed again. The beams come
// from a solver that only fills records, so the figures are those of the
// document model and the configuration, not of a ray-path computation.
#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"

#include "document_benchfiles.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

namespace {

constexpr int kScanBenchScans = 8;
constexpr int kScanBenchBeams = 256;

class ScanBenchSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < kScanBenchBeams; ++i) {
            BeamRecord beam;
            beam.transmit.setPosition(i);
            beam.receive.setPosition(i);
            records.append(beam);
        }
        return {};
    }
};

// The beams of every scan of the file, each table computed.
int scanBenchBeams(FileNode *file)
{
    int beams = 0;
    for (hmi::param::Param *element : file->configRoot()->scans()->children()) {
        auto *table =
            static_cast<BeamRecordTable *>(static_cast<KindTaggedNode *>(element)->scanParameters()->beamRecords());
        table->updateIfNeeded();
        beams += table->records().size();
    }
    return beams;
}

// The configuration file of the 8 scans, made once for the program.
class ScanBenchSetup
{
public:
    ScanBenchSetup()
    {
        BenchFiles::get();
        RayPathSolver::install(&m_solver);
        hmi::param::ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // A new configuration holds a scan of its own already.
        ScanList *scans = file->configRoot()->scans();
        scans->clear();
        for (int i = 0; i < kScanBenchScans; ++i)
            scans->append(BeamScan::typeName());
        m_beams = scanBenchBeams(file);
        file->setFilePath(path());
        file->save();
        fileList()->remove(file);
    }

    ~ScanBenchSetup() { RayPathSolver::install(nullptr); }

    QString path() const { return BenchFiles::get().pathOf(QStringLiteral("scans.utcfg")); }
    int beams() const { return m_beams; }

private:
    ScanBenchSolver m_solver;
    int m_beams = 0;
};

const ScanBenchSetup &scanBenchSetup()
{
    static const ScanBenchSetup setup;
    return setup;
}

bool scanBenchReady(benchmark::State &state, const ScanBenchSetup &setup)
{
    if (setup.beams() == kScanBenchScans * kScanBenchBeams)
        return true;
    state.SkipWithError("the configuration does not hold 8 scans of 256 beams");
    return false;
}

void BM_OpenConfigurationOf8ScansOf256Beams(benchmark::State &state)
{
    const ScanBenchSetup &setup = scanBenchSetup();
    if (!scanBenchReady(state, setup))
        return;
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(setup.path());
        if (scanBenchBeams(file) != setup.beams())
            state.SkipWithError("the opened file lost beams");
        state.PauseTiming();
        fileList()->remove(file);
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(QFileInfo(setup.path()).size());
}
BENCHMARK(BM_OpenConfigurationOf8ScansOf256Beams)->Unit(benchmark::kMillisecond);

void BM_SaveConfigurationOf8ScansOf256Beams(benchmark::State &state)
{
    const ScanBenchSetup &setup = scanBenchSetup();
    if (!scanBenchReady(state, setup))
        return;
    hmi::param::ParamLocker locker;
    FileNode *file = fileList()->openFile(setup.path());
    for (auto _ : state)
        file->save();
    fileList()->remove(file);
}
BENCHMARK(BM_SaveConfigurationOf8ScansOf256Beams)->Unit(benchmark::kMillisecond);

} // namespace
