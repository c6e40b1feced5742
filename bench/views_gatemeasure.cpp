// A gate's measurement of every A-scan shown: 10 000 A-scans of 1024 samples
// whose echo moves, handed to the cursors of an A-scan that holds one gate as
// the view hands them each rendering (the manager's dispatch); beside the two
// searches of the gate's window on the same blocks, with the peak and the
// crossing written through the point leaves' own setters: into the live
// points alone (live), and, as the path writes them on a file of recorded
// data, into the live and the committed points (live_and_committed).
#include "bench/support_interleaved.h"
#include "bench/views_ascanbench.h"
#include "views/framework/renderstagekind.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"

#include "document/frames/sampleblock.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scan/beamrecord.h"
#include "config/scan/raypathsolver.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace gatemeasurebench {

using hmi::param::ParamLocker;

const int kGateAScans = bench_size::pick<int>(10000, 16);
constexpr int kGateSamples = int(ascanbench::kAScanSamples);
// The window from sample 100 to 1000 at 30 % of full scale.
constexpr int kWindowFirst = 100;
constexpr int kWindowLast = 1000;
constexpr double kLevel = 30.0;

// The scan's one beam runs straight down through its samples, so that the
// gate's points lie on the data.
class GateBenchBeamSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        BeamRecord beam;
        beam.receive.endPoint[2] = 50.0;
        beam.transmit = beam.receive;
        records.append(beam);
        return RayPathStatus();
    }
};

// The solver and the gate's creator, for the benchmark's time.
class GateBenchInstallation
{
public:
    explicit GateBenchInstallation(RayPathSolver *solver)
    {
        RayPathSolver::install(solver);
        GateCursor::registerKind();
    }
    ~GateBenchInstallation()
    {
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        RayPathSolver::install(nullptr);
    }
    GateBenchInstallation(const GateBenchInstallation &) = delete;
    GateBenchInstallation &operator=(const GateBenchInstallation &) = delete;
};

// Noise with one echo per A-scan, moving along the window.
std::vector<SampleBlock> movingEchoes()
{
    std::vector<SampleBlock> made;
    std::minstd_rand random(17);
    for (int a = 0; a < kGateAScans; ++a) {
        SampleBlock block = SampleBlock::owning(kGateSamples, 0, a, 0);
        qint16 *samples = block.mutableSamples();
        for (int i = 0; i < kGateSamples; ++i)
            samples[i] = qint16(int(random() % 2001) - 1000);
        const int echo = 120 + (a * 7) % 800;
        for (int i = echo; i < echo + 20; ++i)
            samples[i] = qint16(8000 + random() % 8000);
        made.push_back(block);
    }
    return made;
}

void BM_GateMeasurementOfTenThousandAScansBesideSearchesAndSetters(benchmark::State &state)
{
    GateBenchBeamSolver solver;
    const GateBenchInstallation installation(&solver);
    AScanBench bench;
    HViewCursorManager &cursors = bench.view->cursorManager();
    auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(bench.view->addGateCursor(-1))));
    if (!gate) {
        state.SkipWithError("the A-scan refused its gate");
        return;
    }
    TwoPointCursorProperties *layer = nullptr;
    {
        ParamLocker locker;
        layer = dynamic_cast<TwoPointCursorProperties *>(gate->layer());
        layer->point(0)->sampleIndex()->setValue(kWindowFirst);
        layer->point(1)->sampleIndex()->setValue(kWindowLast);
        layer->point(0)->amplitude()->setValue(kLevel);
        if (!layer->point(0)->onData()->value()) {
            state.SkipWithError("the gate stands on no data");
            return;
        }
    }
    const std::vector<SampleBlock> blocks = movingEchoes();
    const auto path = [&] {
        for (const SampleBlock &block : blocks)
            cursors.dispatchToCursors({block}, DecoderStageKind, 0);
    };
    const qint16 threshold = qint16(std::round(kLevel * GateCursor::sampleFullScale * GateCursor::levelFraction));
    const auto percent = [](qint16 sample) { return sample * GateCursor::percentScale / GateCursor::sampleFullScale; };
    // The peak goes to the current and the held peak, the crossing to the
    // live and the committed second point.
    const auto searchAndWrite = [&](bool committedToo) {
        for (const SampleBlock &block : blocks) {
            const qint32 peak = block.gatePeakIndex(false, kWindowFirst, kWindowLast, threshold, 0);
            const qint32 crossing = block.gateCrossingIndex(false, kWindowFirst, kWindowLast, threshold, 0);
            ParamLocker locker;
            CursorMeasurements *found[2][2] = {{layer->currentPeak(), layer->heldPeak()},
                                               {layer->secondPoint(), layer->firstPoint()}};
            const qint32 indexes[] = {peak, crossing};
            for (int i = 0; i < 2; ++i) {
                if (indexes[i] < 0)
                    continue;
                for (int j = 0; j < (committedToo ? 2 : 1); ++j) {
                    found[i][j]->setIndexes(indexes[i], 0);
                    found[i][j]->amplitude()->setValue(percent(block.sample(quint32(indexes[i]))));
                }
            }
        }
    };
    support_bench::timeAgainstBaselines(
        state, path, {{"live", [&] { searchAndWrite(false); }}, {"live_and_committed", [&] { searchAndWrite(true); }}},
        1);
    for (const char *counter : {"path_us", "live_us", "live_and_committed_us"})
        state.counters[counter] = state.counters[counter] / kGateAScans;
}
BENCHMARK(BM_GateMeasurementOfTenThousandAScansBesideSearchesAndSetters)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace gatemeasurebench
