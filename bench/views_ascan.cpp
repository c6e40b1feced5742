// The A-scan per frame: the master cursor moves on by one frame and the view
// asks for, reads, decodes and draws one beam of 1024 samples with its
// envelope onto a 1000 × 400 canvas; beside the bare work of the same frame
// on the same canvas (the frame read from the store, each column's minimum
// and maximum kept, one drawLines). The GUI thread's share (the move and
// the request), the render thread's CPU time and the renderings per move
// are counted apart.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "bench/views_ascanbench.h"

#include "document/frames/framerecord.h"
#include "document/frames/groupheader.h"
#include "document/store/framestore.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLine>
#include <QMetaObject>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using namespace ascanbench;

constexpr int kFramesPerRound = 50;

// The CPU time the calling thread has used so far.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The same of the render thread, read in that thread.
double renderThreadSeconds(AScanBench &bench)
{
    double seconds = 0.0;
    QMetaObject::invokeMethod(
        bench.view->renderThread(), [&seconds] { seconds = threadSeconds(); }, Qt::BlockingQueuedConnection);
    return seconds;
}

void BM_AScanPerFrameBesideReadMinMaxAndDrawLines(benchmark::State &state)
{
    // Counted in the render thread; outlives the view.
    std::atomic<int> renders{0};
    AScanBench bench;
    QObject::connect(bench.view->renderThread(), &HViewWorker::frameRendered, [&renders] { ++renders; });
    // Wall times: each move and request, and the whole frame; CPU times of
    // the GUI thread's move and request and of the render thread.
    std::chrono::duration<double> gui{0};
    std::chrono::duration<double> frames{0};
    double guiCpu = 0.0;
    double renderCpu = 0.0;
    int moves = 0;
    const auto path = [&] {
        const double renderBefore = renderThreadSeconds(bench);
        for (int i = 0; i < kFramesPerRound; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double guiBefore = threadSeconds();
            bench.moveAndRequest();
            guiCpu += threadSeconds() - guiBefore;
            const auto requested = std::chrono::steady_clock::now();
            bench.drain();
            gui += requested - start;
            frames += std::chrono::steady_clock::now() - start;
            ++moves;
        }
        renderCpu += renderThreadSeconds(bench) - renderBefore;
    };

    FrameStore *store = bench.file->frameStore();
    QImage canvas(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    std::vector<qint16> low(kCanvasWidth);
    std::vector<qint16> high(kCanvasWidth);
    QVector<QLine> lines(kCanvasWidth);
    int frame = 0;
    const auto baseline = [&] {
        for (int i = 0; i < kFramesPerRound; ++i) {
            frame = (frame + 1) % kAScanFrames;
            const QByteArray bytes = store->readFrame(frame);
            const GroupHeader group = FrameRecord(bytes).findGroup(0);
            const char *samples = group.beamSamples(0);
            std::fill(low.begin(), low.end(), qint16(32767));
            std::fill(high.begin(), high.end(), qint16(-32768));
            for (quint32 s = 0; s < kAScanSamples; ++s) {
                qint16 v = 0;
                std::memcpy(&v, samples + 2 * s, sizeof v);
                const int column = int(s * kCanvasWidth / kAScanSamples);
                low[size_t(column)] = std::min(low[size_t(column)], v);
                high[size_t(column)] = std::max(high[size_t(column)], v);
            }
            for (int x = 0; x < kCanvasWidth; ++x)
                lines[x] = QLine(x, (32768 - high[size_t(x)]) * kCanvasHeight / 65536, x,
                                 (32768 - low[size_t(x)]) * kCanvasHeight / 65536);
            canvas.fill(Qt::black);
            QPainter painter(&canvas);
            painter.setPen(Qt::green);
            painter.drawLines(lines);
        }
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
    state.counters["path_us"] = state.counters["path_us"] / kFramesPerRound;
    state.counters["baseline_us"] = state.counters["baseline_us"] / kFramesPerRound;
    const double perMove = 1e6 / std::max(moves, 1);
    state.counters["gui_us"] = gui.count() * perMove;
    state.counters["render_us"] = (frames - gui).count() * perMove;
    state.counters["gui_cpu_us"] = guiCpu * perMove;
    state.counters["render_cpu_us"] = renderCpu * perMove;
    state.counters["renders"] = renders.load() / double(std::max(moves, 1));
}
BENCHMARK(BM_AScanPerFrameBesideReadMinMaxAndDrawLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
