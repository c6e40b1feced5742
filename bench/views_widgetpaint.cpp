// A view widget painting a view's canvas: in layout mode 1, whose picture is
// mirrored left to right, beside layout mode 0, on a real view of an open file
// (an application, the preferences and the list of open files made for the
// benchmark).
#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/stages/softwaregainstage.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "benchsize.h"
#include "support_interleaved.h"

#include <QApplication>
#include <QImage>
#include <QResizeEvent>

#include <memory>
#include <mutex>

namespace widget_paint_bench {

// A view type of the benchmark's own, painting from its canvas.
class PaintView : public HView
{
public:
    PaintView(const QString &fileKey, const QString &scanKey)
        : HView(benchViewType, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(0), Axis(2), QString(),
                stages())
    {
    }
    ~PaintView() override { shutdown(); }

    using HView::setFileMode;

private:
    static constexpr int benchViewType = 9;
    static const StageList &stages()
    {
        static const HViewStage<SoftwareGainStage, 3> only;
        static const StageList list{&only};
        return list;
    }
};

// A view and its widget at the size, the view laid out in the layout mode and
// its canvas filled with a pattern.
struct ShownView
{
    ShownView(const QString &fileKey, const QString &scanKey, int layoutMode, int size)
        : view(fileKey, scanKey)
    {
        view.setFileMode(1);
        view.geometry().layoutMode = layoutMode;
        view.attachWidget(&widget);
        widget.setView(&view);
        widget.resize(size, size);
        QResizeEvent resized(QSize(size, size), QSize());
        QApplication::sendEvent(&widget, &resized);
        view.renderState()->renderBusy = false;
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

    HViewWidget widget;
    PaintView view;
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
