// A view widget painting a view's canvas: in layout mode 1, whose picture is
// mirrored left to right, beside layout mode 0, on a real view of an open file
// (an application, the preferences and the list of open files made for the
// benchmark).
#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/hviewworker.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewcontentdescriptor.h"
#include "views/framework/viewframeinterface.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/acquisitionlink.h"
#include "document/live/sharedframebuffer.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/holdlateststage.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "benchframes.h"
#include "benchsize.h"
#include "support_interleaved.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QResizeEvent>
#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

namespace widget_paint_bench {

// A view type of the benchmark's own, painting from its canvas. As the
// program's view types do, it lays out and asks for a rendering at each new
// size; it renders one beam of the frames the file's live side hands out.
class PaintView : public HView
{
public:
    PaintView(const QString &fileKey, const QString &scanKey)
        : HView(benchViewType, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(XAxisKind),
                Axis(ZAxisKind), QString(), stages())
    {
    }
    ~PaintView() override { shutdown(); }

    using HView::setFileMode;

protected:
    void afterResize() override
    {
        HViewLock lock(this);
        resizeContent();
        requestRender();
    }

private:
    static constexpr int benchViewType = 9;
    static const StageList &stages()
    {
        static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
        static const HViewStage<HoldLatestStage, HeldStageKind> held;
        static const StageList list{&decoder, &held};
        return list;
    }
};

// The frame side of the widget, which asks for renderings only of a widget
// in a frame that is not busy.
class PaintFrame : public QWidget, public ViewFrameInterface
{
public:
    int frameNumber() const override { return 1; }
    void markBusy() override {}
    bool isMarkedBusy() const override { return false; }
    void repaintFrame() override { update(); }
};

// Hands the file's views frames, as an acquisition does, until the view has
// ended its first rendering; false when it has not within the time.
bool renderFirstFrame(const QString &fileKey, HView &view)
{
    constexpr qint64 limitMs = 10000;
    AcquisitionLink *link = nullptr;
    {
        hmi::param::ParamLocker locker;
        link = dynamic_cast<AcquisitionLink *>(fileList()->typedChild(fileKey)->liveDataSource());
    }
    if (!link)
        return false;
    const QByteArray frame = benchBeamFrame(0, 1, 64);
    QElapsedTimer elapsed;
    elapsed.start();
    for (quint64 number = 1; view.renderState()->renderBusy; ++number) {
        if (elapsed.elapsed() > limitMs)
            return false;
        link->distributeFrame(SharedFrameBuffer::create(number, frame));
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return true;
}

// A view and its widget at the size, the view laid out in the layout mode,
// its first rendering ended and its canvas then filled with a pattern.
struct ShownView
{
    ShownView(const QString &fileKey, const QString &scanKey, int layoutMode, int size)
        : widget(&frame)
        , view(fileKey, scanKey)
    {
        view.setFileMode(1);
        view.geometry().layoutMode = layoutMode;
        view.attachWidget(&widget);
        widget.setView(&view);
        widget.resize(size, size);
        QResizeEvent resized(QSize(size, size), QSize());
        QApplication::sendEvent(&widget, &resized);
        rendered = renderFirstFrame(fileKey, view);
        // The frames handed out before the end are drawn under the pattern;
        // a view that never rendered leaves nothing to wait for.
        const auto served = std::make_shared<std::atomic<bool>>(!rendered);
        QMetaObject::invokeMethod(view.renderThread(), [served] { *served = true; });
        while (!served->load())
            QThread::msleep(1);
        HViewLock viewLock(&view);
        DrawingCanvas *canvas = view.geometry().canvas;
        std::lock_guard<DrawingCanvas> lock(*canvas);
        QImage *image = canvas->image();
        for (int y = 0; y < image->height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image->scanLine(y));
            for (int x = 0; x < image->width(); ++x)
                line[x] = qRgb(x % 256, y % 256, (x + y) % 256);
        }
    }
    ~ShownView() { widget.setView(nullptr); }

    void paintInto(QImage &target) { widget.render(&target); }

    PaintFrame frame;
    HViewWidget widget;
    PaintView view;
    bool rendered = false;
};

void BM_WidgetPaintMirroredBesideUnmirrored(benchmark::State &state)
{
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "views_bench";
        static char *argv[] = {name, nullptr};
        application.reset(new QApplication(argc, argv));
    } else if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        state.SkipWithError("widgets need a QApplication, and another benchmark made a plain application");
        return;
    }
    hmi::param::ParamSys::createRoot();
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    createPreferences(root, QStringLiteral("prefs"));
    createFileList(root, QStringLiteral("files"));
    QString fileKey;
    QString scanKey;
    {
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        fileKey = file->objectName();
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
    }
    const int size = bench_size::pick(1000, 50);
    {
        ShownView plain(fileKey, scanKey, 0, size);
        ShownView mirrored(fileKey, scanKey, 1, size);
        if (!plain.rendered || !mirrored.rendered) {
            state.SkipWithError("a view did not end its first rendering within 10 s");
            return;
        }
        QImage target(size, size, QImage::Format_RGB32);
        support_bench::timeAgainstBaseline(
            state, [&] { mirrored.paintInto(target); }, [&] { plain.paintInto(target); }, bench_size::pick(20, 1));
    }
    destroyFileList();
    destroyPreferences();
    hmi::param::ParamSys::destroyRoot();
}
BENCHMARK(BM_WidgetPaintMirroredBesideUnmirrored)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace widget_paint_bench
