/*
 * Builds a small data file in a temporary folder, reads it back through the file list and steps an
 * A-scan view over it one frame at a time. The constructor writes, reopens and shows the file, and
 * the destructor takes the set-up down again. In between, a caller alternates moveAndRequest(),
 * which moves the cursor and lets the view react, with drain(), which waits for the render thread.
 * The parameter root, the file list and the product profile folder are process-wide, so two
 * instances must not overlap.
 */
#pragma once

// A data file of frames of one beam on an encoded scan axis, opened in the
// analysis mode in a tree of its own, and an A-scan of it on a canvas: what
// the A-scan's benchmarks measure on.
#include "bench/benchdevice.h"
#include "bench/benchframes.h"
#include "bench/benchsize.h"
#include "bench/views_benchapplication.h"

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

namespace ascanbench {

// Frames are numbered 0 to kAScanFrames - 1, and the same number serves as the position on the
// scan axis.
const int kAScanFrames = bench_size::pick(200, 4);
constexpr quint32 kAScanSamples = 1024;
constexpr int kCanvasWidth = 1000;
constexpr int kCanvasHeight = 400;

} // namespace ascanbench

class AScanBench
{
public:
    AScanBench()
        : m_savedProfiles(productProfileFolder())
    {
        // A widget application, which the widget benchmarks need as well.
        views_bench::ensureWidgetApplication();
        // The previous folder was already read into m_savedProfiles by the initializer list, so it
        // can be put back at the end.
        setProductProfileFolder(m_folder.path());
        QFile profile(productProfilePath(currentProductId()));
        profile.open(QIODevice::WriteOnly);
        profile.write("advanced=1\n");
        profile.close();
        hmi::param::ParamSys::createRoot();
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createBenchDevice(QStringLiteral("AScanBench"), m_folder.path());
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
        const QString path = m_folder.filePath(QStringLiteral("ascan.utdata"));
        {
            hmi::param::ParamLocker locker;
            auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            ConfigRoot *config = written->configRoot();
            EncodersConfig *encoders = config->encoders();
            encoders->setup()->setValue(FourWayChoiceK(OneAxisEncoderSetup));
            encoders->scanAxis()->step()->setValue(1.0);
            // With a step of 1.0, 200 frames span positions 0 to 199, so frame k lies at position
            // k. moveAndRequest() relies on this when it passes the frame number as the cursor
            // position.
            encoders->scanAxis()->distance()->setValue(ascanbench::kAScanFrames - 1);
            auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
            static_cast<hmi::param::Leaf *>(scan->child(QStringLiteral("manualSampleCount")))
                ->setValueFromVariant(ascanbench::kAScanSamples);
            written->openExportStore(path);
            for (int k = 0; k < ascanbench::kAScanFrames; ++k)
                written->secondaryFrameStore()->writeFrame(k, benchBeamFrame(k, 1, ascanbench::kAScanSamples));
            written->writeExportStore();
            written->secondaryFrameStore()->close();
            // The node that wrote the file goes; the benchmark works on a second node, opened from
            // the finished file.
            fileList()->remove(written);
        }
        file = fileList()->openFile(path);
        QString scanKey;
        {
            hmi::param::ParamLocker locker;
            file->configRoot()->analysisState()->setValue(AcquiringAnalysisState);
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view.reset(new HViewAlpha(file->objectName(), scanKey));
        view->postConstruct();
        view->geometry().canvas = new DrawingCanvas(view.get(), ascanbench::kCanvasWidth, ascanbench::kCanvasHeight);
        view->resize(ascanbench::kCanvasWidth, ascanbench::kCanvasHeight, nullptr);
        view->setOptionalPassA(true);
        view->resizeContent();
        hmi::param::ParamLocker locker;
        point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }
    ~AScanBench()
    {
        // The view goes first, since it was built on the file and the tree that the next calls
        // destroy. The temporary folder, a member, outlives this whole body.
        view.reset();
        destroyFileList();
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
        destroyPreferences();
        hmi::param::ParamSys::destroyRoot();
        setProductProfileFolder(m_savedProfiles);
    }

    // Waits until the render thread has handled what was posted to it before this call. It needs
    // that thread's event loop running, or the loop below never ends.
    void drain()
    {
        // Shared with the posted call, whose copy may still exist when this function has returned.
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(view->renderThread(), [done] { *done = true; });
        while (!*done)
            QThread::yieldCurrentThread();
        // Delivers what the render thread has queued for this thread meanwhile.
        QCoreApplication::processEvents();
    }

    // The master cursor on the next frame, and the request for it, which
    // the view's own observer of the cursor makes once the move's queued
    // signal arrives, as it does in the application.
    void moveAndRequest()
    {
        // Wraps at the end: with 200 frames, 199 is followed by 0. The first call goes to frame 1,
        // as the count starts at 0.
        frame = (frame + 1) % ascanbench::kAScanFrames;
        {
            hmi::param::ParamLocker locker;
            point->setPosition(0.0, double(frame));
        }
        // Without this the queued signal would stay undelivered and drain() could find no request
        // to wait for.
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_folder;
    QString m_savedProfiles;
    FileNode *file = nullptr;
    std::unique_ptr<HViewAlpha> view;
    // Taken from the view's data source node and not deleted here; not to be used once the view is
    // reset.
    CursorMeasurements *point = nullptr;
    int frame = 0;
};
