// The beam cross-section view's replay: the data-source cursor moves frame by
// frame over 10 000 frames of 128 beams of 1024 samples, and the view reads,
// decodes and draws each one with its image and four profile lines on a
// 1000 x 500 canvas; beside the bare chain (reader, the view's decoding
// stage, the held-frame stage) reading the same frames in one run, and the
// view's image step alone colouring a frame as often.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "bench/views_beambench.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/renderstepcolour.h"
#include "views/types/hviewbravo.h"

#include "document/stages/framedecoder.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/frameselection.h"
#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>

namespace {

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

const int kSectionFrames = bench_size::pick(10000, 20);
const quint32 kSectionBeams = bench_size::pick(128u, 8u);
const quint32 kSectionSamples = bench_size::pick(1024u, 64u);
const int kSectionWidth = bench_size::pick(1000, 100);
const int kSectionHeight = bench_size::pick(500, 50);

void BM_BeamSectionReplayBesideTheBareChainAndTheImageStep(benchmark::State &state)
{
    beam_bench::BeamViewBench bench(kSectionFrames, kSectionBeams, kSectionSamples);
    HViewBravo view(bench.fileKey, bench.scanKey);
    view.readFileMode();
    view.postConstruct();
    view.geometry().canvas = new DrawingCanvas(&view, kSectionWidth, kSectionHeight);
    view.resize(kSectionWidth, kSectionHeight, nullptr);
    CursorMeasurements *point = nullptr;
    {
        ParamLocker locker;
        DataViewOptions *options = view.viewParams()->options();
        options->child(QLatin1String(keys::showBScan))->setValueFromVariant(true);
        const char *lines[] = {keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor};
        const char *colours[] = {"Magenta", "Blue", "Red", "Green"};
        for (int i = 0; i < 4; ++i)
            options->child(QLatin1String(lines[i]))->setValueFromVariant(QLatin1String(colours[i]));
        point = static_cast<LayerProperties *>(view.dataSourceNode())->point(0);
    }
    QCoreApplication::processEvents();
    view.slotShowBScanChanged();
    view.resizeContent();
    std::atomic<int> rendered{0};
    QObject::connect(
        view.renderThread(), &HViewWorker::frameRendered, view.renderThread(), [&rendered] { ++rendered; },
        Qt::DirectConnection);
    // Posted after the count: wakes the waiting event loop.
    QObject waker;
    QObject::connect(
        view.renderThread(), &HViewWorker::frameRendered, &waker, [] {}, Qt::QueuedConnection);
    int frame = 0;
    const auto replay = [&] {
        for (int i = 0; i < kSectionFrames; ++i) {
            frame = (frame + 1) % kSectionFrames;
            const int before = rendered.load();
            {
                ParamLocker locker;
                point->setPosition(0.0, double(frame));
            }
            // The view follows its data source from the event loop, which
            // sleeps until the frame is drawn, as the GUI thread does,
            // rather than spinning on a core the render thread may need.
            while (rendered.load() == before)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    };

    FrameReaderSet chain;
    chain.append(new FrameReader);
    chain.append(new GroupImageStage);
    chain.append(new HoldLatestStage);
    chain.chainReaders();
    QVector<quint32> keys;
    for (int k = 0; k < kSectionFrames; ++k)
        keys.append(quint32(k));
    FrameDecoder decoder;
    decoder.beamCountCap = qint32(kSectionBeams);
    decoder.expectedSampleCount = qint32(kSectionBeams * kSectionSamples);
    chain.head()->setSettings(FrameSelection(bench.file->frameStore(), keys, 3));
    chain.stage(1)->setSettings(decoder);
    SampleBlock last;
    QObject::connect(chain.last(), &SampleStage::signalBlockReady, [&last](const SampleBlock &block) { last = block; });
    const auto bareChain = [&] {
        chain.last()->start();
        chain.head()->start();
    };
    bareChain();
    const SampleBlock samples = last.keepable();
    const auto imageStep = [&] {
        HViewLock lock(&view);
        for (int i = 0; i < kSectionFrames; ++i) {
            const void *output = nullptr;
            int count = int(samples.count());
            colourSamplesToImageStep(view.dataMapping(), &view.geometry(), samples.samples(), count, &output, &count);
        }
    };
    if (samples.count() != kSectionBeams * kSectionSamples) {
        state.SkipWithError("the bare chain delivered no frame of every beam");
        return;
    }
    support_bench::timeAgainstBaselines(state, replay, {{"chain", bareChain}, {"image", imageStep}}, 1);
    const double path = state.counters["path_us"];
    state.counters["ratio_sum"] = path / (state.counters["chain_us"] + state.counters["image_us"]);
    state.counters["frames_per_s"] = kSectionFrames / (path * 1e-6);
}
BENCHMARK(BM_BeamSectionReplayBesideTheBareChainAndTheImageStep)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
