// The A-scan per frame: the master cursor moves on by one frame and the view
// asks for, reads, decodes and draws one beam of 1024 samples with its
// envelope onto a 1000 × 400 canvas; beside the bare work of the same frame
// on the same canvas (the frame read from the store, each column's minimum
// and maximum kept, one drawLines). The GUI thread's share (the move and
// the request) is counted apart.
#include "bench/benchframes.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewworker.h"
#include "views/types/hviewalpha.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/framerecord.h"
#include "document/live/acquisitionmode.h"
#include "document/store/framestore.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/devices/devicefolderlist.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/deviceworkerthread.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/values/stringleaf.h"

#include "hcl/hcllayer.h"

#include "config/preferences.h"

#include "support/productprofile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLine>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using hmi::param::ParamLocker;

const int kAScanFrames = bench_size::pick(200, 4);
constexpr quint32 kAScanSamples = 1024;
constexpr int kCanvasWidth = 1000;
constexpr int kCanvasHeight = 400;
constexpr int kFramesPerRound = 50;

// A tree of its own with the preferences, a product profile and the local
// device whose instrument a data file records, a data file of frames of one
// beam on an encoded scan axis opened in the analysis mode, and an A-scan with
// its envelope laid out on a canvas; all gone again at the end.
class AScanBench
{
public:
    AScanBench()
        : m_savedProfiles(productProfileFolder())
    {
        // A widget application, which the widget benchmarks need as well.
        static int argc = 1;
        static char name[] = "views_bench";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            // Kept to the end of the process: destroyed among the exit
            // handlers it would meet the font engines of drawn texts half
            // torn down.
            static QApplication *application = new QApplication(argc, argv);
            Q_UNUSED(application)
        }
        setProductProfileFolder(m_folder.path());
        QFile profile(productProfilePath(currentProductId()));
        profile.open(QIODevice::WriteOnly);
        profile.write("advanced=1\n");
        profile.close();
        hmi::param::ParamSys::createRoot();
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createLocalDevice();
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
        const QString path = m_folder.filePath(QStringLiteral("ascan.utdata"));
        {
            ParamLocker locker;
            auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            ConfigRoot *config = written->configRoot();
            EncodersConfig *encoders = config->encoders();
            encoders->setup()->setValue(FourWayChoiceK(EncoderSetupLeaf::oneAxis));
            encoders->scanAxis()->step()->setValue(1.0);
            encoders->scanAxis()->distance()->setValue(kAScanFrames - 1);
            auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
            static_cast<hmi::param::Leaf *>(scan->child(QStringLiteral("manualSampleCount")))
                ->setValueFromVariant(kAScanSamples);
            written->openExportStore(path);
            for (int k = 0; k < kAScanFrames; ++k)
                written->secondaryFrameStore()->writeFrame(k, benchBeamFrame(k, 1, kAScanSamples));
            written->writeExportStore();
            written->secondaryFrameStore()->close();
            fileList()->remove(written);
        }
        file = fileList()->openFile(path);
        QString scanKey;
        {
            ParamLocker locker;
            file->configRoot()->analysisState()->setValue(FourWayChoiceM(AcquisitionMode::Acquiring));
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view.reset(new HViewAlpha(file->objectName(), scanKey));
        view->postConstruct();
        view->geometry().canvas = new DrawingCanvas(view.get(), kCanvasWidth, kCanvasHeight);
        view->resize(kCanvasWidth, kCanvasHeight, nullptr);
        view->setOptionalPassA(true);
        view->resizeContent();
        ParamLocker locker;
        point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }
    ~AScanBench()
    {
        view.reset();
        destroyFileList();
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
        destroyPreferences();
        hmi::param::ParamSys::destroyRoot();
        setProductProfileFolder(m_savedProfiles);
    }

    void createLocalDevice()
    {
        using namespace hmi::param;
        ParamSys::createDeviceList(ParamSys::rootNode(), QStringLiteral("dev"));
        ParamLocker locker;
        DeviceRecord *device = ParamSys::localDevice();
        auto *instrument = static_cast<HardwareEntry *>(
            device->hardwareEntries()->createElement(QStringLiteral("AScanBench"), QString()));
        instrument->entryKind().setValue(ThreeWayChoiceQ(1));
        instrument->groupA().apertureElements().setValue(64u);
        instrument->groupA().apertures().setValue(2u);
        instrument->layerVersion().setValue(hclVersion());
        static_cast<StringLeaf *>(device->folders()->createElement(DeviceRecord::folderEntryName(), QString()))
            ->setValue(m_folder.path());
    }

    void drain()
    {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(view->renderThread(), [done] { *done = true; });
        while (!*done)
            QThread::yieldCurrentThread();
        QCoreApplication::processEvents();
    }

    // The master cursor on the next frame, and the request for it.
    void moveAndRequest()
    {
        frame = (frame + 1) % kAScanFrames;
        {
            ParamLocker locker;
            point->setPosition(0.0, double(frame));
        }
        view->requestRender();
    }

    QTemporaryDir m_folder;
    QString m_savedProfiles;
    FileNode *file = nullptr;
    std::unique_ptr<HViewAlpha> view;
    CursorMeasurements *point = nullptr;
    int frame = 0;
};

void BM_AScanPerFrameBesideReadMinMaxAndDrawLines(benchmark::State &state)
{
    AScanBench bench;
    std::chrono::duration<double> gui{0};
    int moves = 0;
    const auto path = [&] {
        for (int i = 0; i < kFramesPerRound; ++i) {
            const auto start = std::chrono::steady_clock::now();
            bench.moveAndRequest();
            gui += std::chrono::steady_clock::now() - start;
            ++moves;
            bench.drain();
        }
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
    state.counters["gui_us"] = gui.count() * 1e6 / std::max(moves, 1);
    state.counters["render_us"] = state.counters["path_us"] - state.counters["gui_us"];
}
BENCHMARK(BM_AScanPerFrameBesideReadMinMaxAndDrawLines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
