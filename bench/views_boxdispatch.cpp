// One rendering's dispatch to the cursors of a C-scan (the file seen from
// above) and of a top view (the frames of a scan line against x under a
// master box) of a data file with 5 boxes on each, beside the same dispatch
// to a view of the same type without boxes: the difference per box is what
// the inspector pays for every box at every rendering. No goal.
#include "bench/views_cursorbench.h"
#include "bench/views_rectangleboxes.h"

#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/framework/renderstagekind.h"
#include "views/types/hviewecho.h"
#include "views/types/hviewgolf.h"

#include "document/frames/sampleblock.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace boxdispatchbench {

using hmi::param::ParamLocker;
using namespace views_cursorbench;

constexpr int kBoxes = 5;

// The boxes side by side along the first side, each over the middle half
// of the second.
void addFiveBoxes(HView &view)
{
    float low1 = 0.0f;
    float high1 = 0.0f;
    float low2 = 0.0f;
    float high2 = 0.0f;
    view.rangeOfSide1(low1, high1);
    view.rangeOfSide2(low2, high2);
    const double cell = (double(high1) - low1) / kBoxes;
    const double span2 = double(high2) - low2;
    for (int i = 0; i < kBoxes; ++i) {
        const double a = low1 + cell * i;
        addRectangleBox(view, a + cell * 0.1, low2 + span2 * 0.3, a + cell * 0.9, low2 + span2 * 0.7);
    }
}

// One rendering: a block a frame of the values given, one a beam on a
// C-scan, one a line of the canvas across x on a top view.
QList<SampleBlock> oneRendering(int count)
{
    QList<SampleBlock> blocks;
    for (int k = 0; k < kCursorBenchFrames; ++k) {
        SampleBlock block = SampleBlock::owning(quint32(count), 0, k, 0);
        qint16 *samples = block.mutableSamples();
        for (int i = 0; i < count; ++i)
            samples[i] = qint16(100 + (7 * i + 31 * k) % 20000);
        blocks.append(block);
    }
    return blocks;
}

// A C-scan of the bench's scan, laid out on a canvas of its own.
std::unique_ptr<HViewEcho> cscanOf(const HView &of)
{
    std::unique_ptr<HViewEcho> view(new HViewEcho(of.fileKey(), of.scanKey(), QString()));
    layOutOnBenchCanvas(*view);
    return view;
}

// Times the dispatch of the blocks to five boxes on one view beside the same
// dispatch to a view of the same type without boxes; the first box must
// have measured something.
void timeFiveBoxesBesideNone(benchmark::State &state, HView &boxedView, HView &bareView,
                             const QList<SampleBlock> &blocks)
{
    addFiveBoxes(boxedView);
    HViewCursorManager &boxed = boxedView.cursorManager();
    HViewCursorManager &bare = bareView.cursorManager();
    const auto path = [&] { boxed.dispatchToCursors(blocks, GateStageKind, CollectorStageKind); };
    const auto baseline = [&] { bare.dispatchToCursors(blocks, GateStageKind, CollectorStageKind); };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(20, 1));
    state.counters["per_box_us"] = (state.counters["path_us"] - state.counters["baseline_us"]) / kBoxes;
    ParamLocker locker;
    auto *first = dynamic_cast<RegionCursorProperties *>(boxed.cursorAt(0)->layer());
    if (!first || first->peakAmplitude()->isNotAvailable())
        state.SkipWithError("the first box measured nothing");
}

void BM_DispatchOfOneRenderingWithFiveBoxesBesideNone(benchmark::State &state)
{
    CursorBench bench;
    timeFiveBoxesBesideNone(state, *cscanOf(*bench.view), *cscanOf(*bench.view), oneRendering(kCursorBenchBeams));
}
BENCHMARK(BM_DispatchOfOneRenderingWithFiveBoxesBesideNone)->Iterations(1)->Unit(benchmark::kMillisecond);

// A top view of the bench's scan under the master box, laid out on a canvas
// of its own.
std::unique_ptr<HViewGolf> topViewOf(const HView &of, const QString &master)
{
    std::unique_ptr<HViewGolf> view(new HViewGolf(of.fileKey(), of.scanKey(), master));
    layOutOnBenchCanvas(*view);
    return view;
}

void BM_DispatchOfOneTopViewRenderingWithFiveBoxesBesideNone(benchmark::State &state)
{
    CursorBench bench;
    // The master: a box over every beam down their whole depth on the
    // bench's beam cross-section view.
    addRectangleBox(*bench.view, -kBeamPitch / 2, 0.0, kBeamPitch * (kCursorBenchBeams - 0.5), kBeamDepth);
    HViewCursorManager &sourceCursors = bench.view->cursorManager();
    const QString master = sourceCursors.cursorAt(sourceCursors.count() - 1)->id();
    timeFiveBoxesBesideNone(state, *topViewOf(*bench.view, master), *topViewOf(*bench.view, master),
                            oneRendering(kCursorBenchCanvas));
}
BENCHMARK(BM_DispatchOfOneTopViewRenderingWithFiveBoxesBesideNone)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace boxdispatchbench
