// Opening a 1 GiB data file into a file node of the list of open files until
// its first frame is read (the page cache warm after the first round), and
// saving and opening a configuration file; and opening a data file of one
// sector scan (181 laws on 32 of 64 elements of a probe on a flat wedge,
// focused 30 mm along the beam) until its first frame, its beams and its law
// records are read, with the program's focal laws beside a stand-in solver
// that only fills the scan's 181 beam records: the difference is the
// computation's share of the opening.
#include "compute/laws/focallawrecordbuilder.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/lawrecordbuilder.h"
#include "config/scan/raypathsolver.h"
#include "config/scan/recordvectorleaf.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include "bench/support_interleaved.h"
#include "document_benchfiles.h"
#include "tests/app/countingfocallawsolver.h"
#include "tests/app/sectorscandatafile.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPair>

namespace {

void BM_OpenDataFileToFirstFrame(benchmark::State &state)
{
    // Written on first use: outside the rounds that are timed.
    const QString path = BenchFiles::largeDataFile();
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(path);
        benchmark::DoNotOptimize(file->frameStore()->readFrame(0).size());
        fileList()->remove(file);
    }
}
BENCHMARK(BM_OpenDataFileToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SaveAndOpenConfiguration(benchmark::State &state)
{
    const QString path = BenchFiles::largeConfigurationFile();
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(path);
        file->save();
        fileList()->remove(file);
    }
}
BENCHMARK(BM_SaveAndOpenConfiguration)->Unit(benchmark::kMillisecond);

// The scan's beam records as many as the sector scan has, each at its
// place, without a path.
class SectorStandInSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        ++solves;
        for (int i = 0; i < sectorscandatafile::kLaws; ++i) {
            BeamRecord beam;
            beam.transmit.setPosition(i);
            beam.receive.setPosition(i);
            records.append(beam);
        }
        return {};
    }

    int solves = 0;
};

// Opens the file to its first frame, the first scan's beams and its law
// records; the counts of both.
QPair<int, int> openSectorScanFile(const QString &path)
{
    hmi::param::ParamLocker locker;
    FileNode *file = fileList()->openFile(path);
    benchmark::DoNotOptimize(file->frameStore()->readFrame(0).size());
    auto *element = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
    auto *beams = static_cast<BeamRecordTable *>(element->scanParameters()->beamRecords());
    beams->updateIfNeeded();
    auto *laws = static_cast<RecordVectorLeaf *>(element->child(QStringLiteral("lawRecordTable")));
    const QPair<int, int> counts(beams->records().size(), laws->lawRecords().size());
    fileList()->remove(file);
    return counts;
}

void BM_OpenSectorScanFileBesideStandInSolver(benchmark::State &state)
{
    const QString file = BenchFiles::get().pathOf(QStringLiteral("sector.utdata"));
    if (!QFileInfo::exists(file))
        sectorscandatafile::write(file);
    RayPathSolver *const solverBefore = RayPathSolver::installed();
    LawRecordBuilder *const builderBefore = LawRecordBuilder::installed();
    CountingFocalLawSolver focalLaws;
    FocalLawRecordBuilder lawRecords;
    SectorStandInSolver standIn;
    LawRecordBuilder::install(&lawRecords);
    QPair<int, int> computed;
    QPair<int, int> filled;
    const auto path = [&] {
        RayPathSolver::install(&focalLaws);
        computed = openSectorScanFile(file);
    };
    const auto baseline = [&] {
        RayPathSolver::install(&standIn);
        filled = openSectorScanFile(file);
    };
    // A few openings a round smooth the device worker's hand-overs.
    const int calls = 4;
    support_bench::timeAgainstBaseline(state, path, baseline, calls);
    RayPathSolver::install(solverBefore);
    LawRecordBuilder::install(builderBefore);
    const int laws = sectorscandatafile::kLaws;
    if (computed != qMakePair(laws, laws) || filled.first != laws)
        state.SkipWithError("the sector scan does not hold its beams and law records");
    state.counters["computation_share"] = 1.0 - 1.0 / state.counters["ratio"].value;
    // Warm-up and five rounds of either.
    const double openings = (1 + support_bench::kRounds * calls);
    state.counters["solves_per_opening"] = focalLaws.solves / openings;
    state.counters["stand_in_solves_per_opening"] = standIn.solves / openings;
}
BENCHMARK(BM_OpenSectorScanFileBesideStandInSolver)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
