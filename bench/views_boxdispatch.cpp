// One rendering's dispatch to the cursors of a beam cross-section view of a
// data file with 5 boxes on it, beside the same dispatch without boxes: the
// difference per box is what the inspector pays for every box at every
// rendering. No goal.
#include "bench/views_cursorbench.h"

#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/framework/renderstagekind.h"

#include "document/frames/sampleblock.h"

#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using hmi::param::ParamLocker;
using namespace views_cursorbench;

constexpr int kBoxes = 5;

// The boxes side by side along the first side, each over the middle half
// of the second.
void addBoxes(HView &view)
{
    HViewCursorManager &cursors = view.cursorManager();
    float low1 = 0.0f;
    float high1 = 0.0f;
    float low2 = 0.0f;
    float high2 = 0.0f;
    view.rangeOfSide1(low1, high1);
    view.rangeOfSide2(low2, high2);
    const double cell = (double(high1) - low1) / kBoxes;
    for (int i = 0; i < kBoxes; ++i) {
        auto *box = new RectangleBoxCursor(-1, &view, cursors.cursorsAxes(), false);
        cursors.registerCursor(box);
        ParamLocker locker;
        LayerProperties *layer = box->layer();
        const double a = low1 + cell * i;
        for (const auto &corner : {std::make_pair(0, 0.1), std::make_pair(3, 0.9)}) {
            CursorMeasurements *point = layer->point(corner.first);
            layer->axes().first()->setValue(*point, a + cell * corner.second);
            layer->axes().second()->setValue(*point, low2 + (double(high2) - low2) * (0.25 + 0.5 * corner.second));
        }
    }
}

// One rendering of the view: a block a frame, each the frame's beams one
// after the other.
QList<SampleBlock> rendering()
{
    QList<SampleBlock> blocks;
    const int count = kCursorBenchBeams * kCursorBenchSamples;
    for (int k = 0; k < kCursorBenchFrames; ++k) {
        SampleBlock block = SampleBlock::owning(quint32(count), 0, k, 0);
        qint16 *samples = block.mutableSamples();
        for (int i = 0; i < count; ++i)
            samples[i] = qint16(100 + (7 * i + 31 * k) % 20000);
        blocks.append(block);
    }
    return blocks;
}

void BM_DispatchOfOneRenderingWithFiveBoxesBesideNone(benchmark::State &state)
{
    CursorBench bench;
    addBoxes(*bench.view);
    // A second view of the same scan, without boxes.
    HViewBravo bare(bench.view->fileKey(), bench.view->scanKey());
    bare.readFileMode();
    bare.postConstruct();
    bare.applyLayoutMode(0, true);
    bare.geometry().canvas = new DrawingCanvas(&bare, kCursorBenchCanvas, kCursorBenchCanvas);
    bare.resize(kCursorBenchCanvas, kCursorBenchCanvas, nullptr);
    bare.resizeContent();
    const QList<SampleBlock> blocks = rendering();
    HViewCursorManager &boxed = bench.view->cursorManager();
    HViewCursorManager &plain = bare.cursorManager();
    const auto path = [&] { boxed.dispatchToCursors(blocks, LineStageKind, LineStageKind); };
    const auto baseline = [&] { plain.dispatchToCursors(blocks, LineStageKind, LineStageKind); };
    support_bench::timeAgainstBaseline(state, path, baseline, bench_size::pick(20, 1));
    state.counters["per_box_us"] = (state.counters["path_us"] - state.counters["baseline_us"]) / kBoxes;
    {
        ParamLocker locker;
        auto *first = dynamic_cast<RegionCursorProperties *>(boxed.cursorAt(0)->layer());
        if (!first || first->peakAmplitude()->isNotAvailable())
            state.SkipWithError("the first box measured nothing");
    }
}
BENCHMARK(BM_DispatchOfOneRenderingWithFiveBoxesBesideNone)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
