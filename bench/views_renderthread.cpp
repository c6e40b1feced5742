// A view's render thread over 10 000 frames of a store in /tmp: each frame
// read, decoded (one beam's A-scan, gain, rectification, hold-latest) and
// delivered to a view whose render list holds one step that only counts,
// beside the same chain run bare on the calling thread. And the time one
// rendering request costs the GUI thread (the records filled and posted).
#include "bench/benchframes.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "views/framework/renderstagekind.h"

#include "views/framework/axis.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewworker.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/ascansettings.h"
#include "document/stages/framedecoder.h"
#include "document/stages/framereader.h"
#include "document/stages/framereaderset.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"
#include "document/stages/rectifystage.h"
#include "document/stages/softwaregainstage.h"
#include "document/store/framestore.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/preferences.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <memory>

namespace {

const int kRenderFrames = bench_size::pick(10000, 50);
constexpr quint32 kRenderBeams = 16;
constexpr quint32 kRenderSamples = 1024;
constexpr int kRenderBeam = 5;
constexpr int kCanvasSide = 64;
constexpr int kRequestsPerRound = 1000;

FrameDecoder benchDecoder()
{
    FrameDecoder decoder;
    decoder.beamIndex = kRenderBeam;
    return decoder;
}

AScanSettings benchGain()
{
    AScanSettings gain;
    gain.value = 6.0;
    gain.minSample = -32000;
    gain.maxSample = 32000;
    return gain;
}

// The view of the benchmark: the bare chain's stages after the reader the
// render thread puts first, and one render step that counts.
class CountingView : public HView
{
public:
    CountingView(const QString &fileKey, const QString &scanKey, FrameStore *store, const QVector<quint32> &keys)
        : HView(9, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(XAxisKind), Axis(ZAxisKind),
                QString(), stages())
        , m_store(store)
        , m_keys(keys)
    {
        geometry().width = kCanvasSide;
        geometry().height = kCanvasSide;
        geometry().canvas = new DrawingCanvas(this, kCanvasSide, kCanvasSide);
    }
    ~CountingView() override { shutdown(); }

protected:
    void renderPass1(RenderState *state) override
    {
        state->renderList.append([this](DataMapping &, ViewGeometry &, const RenderInput &input) {
            samples += input.frame.sample(7);
            if (++frames == awaited.load())
                reached.release();
        });
    }

public:
    static const StageList &stages()
    {
        static const HViewStage<AScanExtractStage, DecoderStageKind> extract;
        static const HViewStage<SoftwareGainStage, DecoderStageKind> gain;
        static const HViewStage<RectifyStage, DecoderStageKind> rectify;
        static const HViewStage<HoldLatestStage, DecoderStageKind> hold;
        static const StageList list{&extract, &gain, &rectify, &hold};
        return list;
    }

    std::atomic<int> frames{0};
    std::atomic<std::int64_t> samples{0};
    // Released when the count reaches the awaited one.
    std::atomic<int> awaited{-1};
    QSemaphore reached;

protected:
    void fillFrameSelection(FrameSelection &selection) override { selection = FrameSelection(m_store, m_keys, 3); }
    void fillFrameDecoder(FrameDecoder &decoder) override { decoder = benchDecoder(); }
    void fillReaderRequestA(AScanSettings &request) override { request = benchGain(); }

private:
    FrameStore *m_store;
    QVector<quint32> m_keys;
};

// An application, a tree with the preferences and one open data file, a
// store of frames and a view laid out on it; all gone again at the end.
class RenderBench
{
public:
    RenderBench()
    {
        static int argc = 1;
        static char name[] = "views_bench";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            m_app.reset(new QCoreApplication(argc, argv));
        const QString fileName = m_folder.filePath(QStringLiteral("render.utdata"));
        {
            FrameStore writer(fileName, FrameStore::OpenTruncated);
            for (int k = 0; k < kRenderFrames; ++k) {
                writer.writeFrame(k, benchBeamFrame(k, kRenderBeams, kRenderSamples));
                keys.append(quint32(k));
            }
            writer.flush();
        }
        store.reset(new FrameStore(fileName, FrameStore::OpenReadOnly));
        hmi::param::ParamSys::createRoot();
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
        QString fileKey;
        QString scanKey;
        {
            hmi::param::ParamLocker locker;
            auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            file->configRoot()->acquisitionDataFlag()->setValue(true);
            fileKey = file->objectName();
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view.reset(new CountingView(fileKey, scanKey, store.get(), keys));
        view->resizeContent();
    }
    ~RenderBench()
    {
        view.reset();
        destroyFileList();
        destroyPreferences();
        hmi::param::ParamSys::destroyRoot();
    }

    // Until the render thread has served everything asked of it so far.
    void drain()
    {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(view->renderThread(), [done] { *done = true; });
        while (!*done)
            QThread::yieldCurrentThread();
    }

    QTemporaryDir m_folder;
    QScopedPointer<QCoreApplication> m_app;
    QVector<quint32> keys;
    std::unique_ptr<FrameStore> store;
    std::unique_ptr<CountingView> view;
};

void BM_RenderThreadOfTenThousandFramesBesideTheBareChain(benchmark::State &state)
{
    RenderBench bench;
    FrameReaderSet set;
    set.append(new FrameReader);
    set.append(new AScanExtractStage);
    set.append(new SoftwareGainStage);
    set.append(new RectifyStage);
    set.append(new HoldLatestStage);
    set.chainReaders();
    std::int64_t delivered = 0;
    QObject::connect(set.last(), &SampleStage::signalBlockReady,
                     [&delivered](const SampleBlock &block) { delivered += block.sample(7); });
    set.head()->setSettings(FrameSelection(bench.store.get(), bench.keys, 3));
    set.stage(1)->setSettings(benchDecoder());
    set.stage(2)->setSettings(benchGain());

    CountingView &view = *bench.view;
    // The caller sleeps until the last frame is counted, as the GUI thread
    // does, rather than spinning on a core the render thread may need.
    const auto path = [&] {
        view.awaited = view.frames + kRenderFrames;
        view.requestRender();
        view.reached.acquire();
    };
    const auto baseline = [&] {
        set.last()->start();
        set.head()->start();
    };
    support_bench::timeAgainstBaseline(state, path, baseline, 1);
    benchmark::DoNotOptimize(delivered);
    benchmark::DoNotOptimize(view.samples.load());
    state.counters["frames_per_s"] = kRenderFrames / (state.counters["path_us"] * 1e-6);
    state.counters["bare_frames_per_s"] = kRenderFrames / (state.counters["baseline_us"] * 1e-6);
}
BENCHMARK(BM_RenderThreadOfTenThousandFramesBesideTheBareChain)->Iterations(1)->Unit(benchmark::kMillisecond);

// The GUI thread's share of a rendering request: the view lock and the
// parameter lock, the four records filled and posted, the redraw posted.
// The thread coalesces the redraws of a round into few reads.
void BM_RenderingRequestOnTheGuiThread(benchmark::State &state)
{
    RenderBench bench;
    CountingView &view = *bench.view;
    std::chrono::duration<double> requesting{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRequestsPerRound; ++i)
            view.requestRender();
        requesting += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        bench.drain();
        state.ResumeTiming();
    }
    state.counters["request_us"] = requesting.count() * 1e6 / (double(state.iterations()) * kRequestsPerRound);
}
BENCHMARK(BM_RenderingRequestOnTheGuiThread)->Unit(benchmark::kMillisecond);

} // namespace
