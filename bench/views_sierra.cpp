// The scan-over-depth view with the hyperbolic cursor draws one full scan
// line of 400 frames of one beam of 1024 samples onto a 1000 x 500 canvas:
// the view is laid out and asks for the line, its render thread reads the
// frames from the data file's store, decodes the beam (straightened on the
// lateral wave, or not) and colours the shown frames through the per-pixel
// table, then fills the straightening band. The path straightens, the
// baseline is the same view with straightening off.
#include "bench/benchdevice.h"
#include "bench/benchframes.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/renderstep.h"
#include "views/types/hviewsierra.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/acquisitionmode.h"
#include "document/store/framestore.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/preferences.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"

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

#include "support/productprofile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace viewssierrabench {

using hmi::param::ParamLocker;

const int kLineFrames = bench_size::pick(400, 8);
constexpr quint32 kLineSamples = 1024;
constexpr int kDepthCanvasWidth = 1000;
constexpr int kDepthCanvasHeight = 500;
constexpr int kDrawTimeoutMs = 60000;

// A tree of its own with the preferences, a product profile and the local
// device whose instrument a data file records, and a data file of one scan
// line of frames of one beam of a time-of-flight diffraction scan, opened in
// the analysis mode; all gone again at the end.
class DepthScanBench
{
public:
    DepthScanBench()
        : m_savedProfiles(productProfileFolder())
    {
        static int argc = 1;
        static char name[] = "views_bench";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            static QApplication application(argc, argv);
        setProductProfileFolder(m_folder.path());
        QFile profile(productProfilePath(currentProductId()));
        profile.open(QIODevice::WriteOnly);
        profile.write("advanced=1\n");
        profile.close();
        hmi::param::ParamSys::createRoot();
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createBenchDevice(QStringLiteral("DepthScanBench"), m_folder.path());
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
        const QString path = m_folder.filePath(QStringLiteral("tofd.utdata"));
        {
            ParamLocker locker;
            auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            ConfigRoot *config = written->configRoot();
            EncodersConfig *encoders = config->encoders();
            encoders->setup()->setValue(FourWayChoiceK(OneAxisEncoderSetup));
            encoders->scanAxis()->step()->setValue(1.0);
            encoders->scanAxis()->distance()->setValue(kLineFrames - 1);
            config->scans()->replace(config->scans()->childAt(0), SettingsGroupAlpha::typeName());
            auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
            static_cast<hmi::param::Leaf *>(scan->child(QStringLiteral("manualSampleCount")))
                ->setValueFromVariant(kLineSamples);
            written->openExportStore(path);
            for (int k = 0; k < kLineFrames; ++k)
                written->secondaryFrameStore()->writeFrame(k, benchBeamFrame(k, 1, kLineSamples));
            written->writeExportStore();
            written->secondaryFrameStore()->close();
            fileList()->remove(written);
        }
        file = fileList()->openFile(path);
        QString scanKey;
        {
            ParamLocker locker;
            file->configRoot()->analysisState()->setValue(AcquiringAnalysisState);
            auto *scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
            scanKey = scan->objectName();
            tofd = dynamic_cast<TofdScanConfig *>(scan->scanParameters());
            // The window over a tenth of the samples around their middle,
            // with its band.
            const double p = tofd->startTime()->value();
            const double q = tofd->stopTime()->value();
            tofd->activateStraightening()->setValueFromVariant(true);
            tofd->straighteningIndicators()->setValueFromVariant(true);
            tofd->lateralWavePosition()->setValue(p + 0.5 * (q - p));
            tofd->lateralWaveTolerance()->setValue(0.05 * (q - p));
        }
        view.reset(new HViewSierra(file->objectName(), scanKey, QString()));
        view->readFileMode();
        view->postConstruct();
        view->applyLayoutMode(0, true);
        {
            HViewLock lock(view.get());
            view->geometry().width = kDepthCanvasWidth;
            view->geometry().height = kDepthCanvasHeight;
            view->geometry().canvas = new DrawingCanvas(view.get(), kDepthCanvasWidth, kDepthCanvasHeight);
        }
    }
    ~DepthScanBench()
    {
        view.reset();
        destroyFileList();
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
        destroyPreferences();
        hmi::param::ParamSys::destroyRoot();
        setProductProfileFolder(m_savedProfiles);
    }

    void setStraightening(bool on)
    {
        ParamLocker locker;
        tofd->activateStraightening()->setValueFromVariant(on);
    }

    // One layout and request, and the wait until the render thread drew the
    // line; false when it drew no line of frames within the timeout.
    bool drawLine()
    {
        {
            HViewLock lock(view.get());
            view->setRenderData(RenderInput());
        }
        view->resizeContent();
        QDeadlineTimer deadline(kDrawTimeoutMs);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents();
            HViewLock lock(view.get());
            if (view->renderData().kind == RenderInput::FrameList)
                return view->renderData().frames.size() == kLineFrames;
        }
        return false;
    }

    QTemporaryDir m_folder;
    QString m_savedProfiles;
    FileNode *file = nullptr;
    TofdScanConfig *tofd = nullptr;
    std::unique_ptr<HViewSierra> view;
};

void BM_DepthScanLineStraightenedBesideUnstraightened(benchmark::State &state)
{
    DepthScanBench bench;
    bool drawn = true;
    const auto straightened = [&] {
        bench.setStraightening(true);
        drawn = bench.drawLine() && drawn;
    };
    const auto plain = [&] {
        bench.setStraightening(false);
        drawn = bench.drawLine() && drawn;
    };
    straightened();
    plain();
    if (!drawn) {
        state.SkipWithError("the view drew no line of frames");
        return;
    }
    support_bench::timeAgainstBaseline(state, straightened, plain, 1);
    state.counters["frames_per_s"] = kLineFrames / (state.counters["path_us"] * 1e-6);
}
BENCHMARK(BM_DepthScanLineStraightenedBesideUnstraightened)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace viewssierrabench
