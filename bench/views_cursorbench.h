/*
 * Constructing a CursorBench sets up what its view needs in dependency order: profile folder and
 * solver first, then the root node, preferences, device and file list. A data file is then written
 * through a temporary node and opened again, and the view is built on that opened file. The solver
 * supplies the beams that the written frames are sized for. Destruction begins with the view and
 * works back to the profile folder. The root, the solver and the folder are set through global
 * functions, so only one bench should live at a time.
 */
#pragma once

// What the cursor benchmarks stand on: a tree of their own with the
// preferences, a product profile and the local device whose instrument a data
// file records, a data file of kCursorBenchBeams beams of kCursorBenchSamples
// samples per frame whose beams run straight down, opened in the analysis
// mode, and its beam cross-section view laid out on a canvas of 1000 x 1000
// pixels; all gone again at the end.
#include "bench/benchdevice.h"
#include "bench/benchframes.h"
#include "bench/views_benchapplication.h"

#include "views/framework/drawingcanvas.h"
#include "views/types/hviewbravo.h"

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
#include "config/scan/raypathsolver.h"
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

#include "support/productprofile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace views_cursorbench {

// The solver's beam count and the width of the written frames both come from here and must agree:
// 16 beams of 256 samples make 4096 values a frame.
constexpr int kCursorBenchBeams = 16;
constexpr int kCursorBenchSamples = 256;
constexpr int kCursorBenchFrames = 4;
constexpr int kCursorBenchCanvas = 1000;
// The beams enter kBeamPitch apart and run kBeamDepth straight down.
constexpr double kBeamPitch = 2.0;
constexpr double kBeamDepth = 64.0;

// Ignores the scan and both start positions it is handed, so the geometry stays the same whatever
// the configuration says. Beam 3, for example, starts and ends at 2.0 * 3 = 6 across and ends at
// 64 down.
class StraightBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int b = 0; b < kCursorBenchBeams; ++b) {
            BeamRecord beam;
            beam.receive.startPoint[0] = kBeamPitch * b;
            beam.receive.endPoint[0] = kBeamPitch * b;
            beam.receive.endPoint[2] = kBeamDepth;
            beam.receive.setPosition(kBeamPitch * b);
            // Copied once the receive leg is complete; any field set on that leg afterwards would
            // be missing from the transmit leg.
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }
};

// Reads the view's file, builds it and lays it out on a canvas of its own of
// kCursorBenchCanvas pixels square.
inline void layOutOnBenchCanvas(HView &view)
{
    view.readFileMode();
    view.postConstruct();
    view.applyLayoutMode(0, true);
    view.geometry().canvas = new DrawingCanvas(&view, kCursorBenchCanvas, kCursorBenchCanvas);
    view.resize(kCursorBenchCanvas, kCursorBenchCanvas, nullptr);
    view.resizeContent();
}

class CursorBench
{
public:
    // The old profile folder is saved in the initialiser list, before the body replaces it, so
    // that the destructor can put it back.
    CursorBench()
        : m_savedProfiles(productProfileFolder())
    {
        views_bench::ensureWidgetApplication();
        setProductProfileFolder(m_folder.path());
        QFile profile(productProfilePath(currentProductId()));
        profile.open(QIODevice::WriteOnly);
        profile.write("advanced=1\n");
        // Closing flushes the text to disk before anything below can read the profile.
        profile.close();
        RayPathSolver::install(&m_solver);
        hmi::param::ParamSys::createRoot();
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createBenchDevice(QStringLiteral("CursorBench"), m_folder.path());
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
        const QString path = m_folder.filePath(QStringLiteral("cursors.utdata"));
        writeDataFile(path);
        file = fileList()->openFile(path);
        QString scanKey;
        {
            // The braces release the lock before the view is built; the scan's name is copied out
            // for use after them.
            hmi::param::ParamLocker locker;
            file->configRoot()->analysisState()->setValue(AcquiringAnalysisState);
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view.reset(new HViewBravo(file->objectName(), scanKey));
        layOutOnBenchCanvas(*view);
    }

    ~CursorBench()
    {
        view.reset();
        // A null receiver drops the posted events of all objects in this thread's queue, so none
        // is delivered once the tree is gone.
        QCoreApplication::removePostedEvents(nullptr);
        destroyFileList();
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
        destroyPreferences();
        hmi::param::ParamSys::destroyRoot();
        // The solver is a member and still exists here; it is uninstalled before it is destroyed.
        RayPathSolver::install(nullptr);
        setProductProfileFolder(m_savedProfiles);
    }

    CursorBench(const CursorBench &) = delete;
    CursorBench &operator=(const CursorBench &) = delete;

    // Not deleted by this class directly: the node goes with the file list, after the view.
    FileNode *file = nullptr;
    // Reset explicitly in the destructor; left to member destruction, the view would outlive the
    // root.
    std::unique_ptr<HViewBravo> view;

private:
    void writeDataFile(const QString &path)
    {
        hmi::param::ParamLocker locker;
        auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        EncodersConfig *encoders = written->configRoot()->encoders();
        encoders->setup()->setValue(FourWayChoiceK(OneAxisEncoderSetup));
        encoders->scanAxis()->step()->setValue(1.0);
        // Four frames at a step of 1.0 lie at 0, 1, 2 and 3, so the distance is one less than the
        // count.
        encoders->scanAxis()->distance()->setValue(kCursorBenchFrames - 1);
        auto *scan = static_cast<KindTaggedNode *>(written->configRoot()->scans()->childAt(0));
        static_cast<hmi::param::Leaf *>(scan->child(QStringLiteral("manualSampleCount")))
            ->setValueFromVariant(kCursorBenchSamples);
        written->openExportStore(path);
        for (int k = 0; k < kCursorBenchFrames; ++k)
            written->secondaryFrameStore()->writeFrame(k, benchBeamFrame(k, kCursorBenchBeams, kCursorBenchSamples));
        written->writeExportStore();
        written->secondaryFrameStore()->close();
        // The node served only to produce the file on disk, which the constructor then opens as a
        // new entry.
        fileList()->remove(written);
    }

    // Holds the profile and the data file, and removes them from disk when destroyed, after the
    // destructor's body has run.
    QTemporaryDir m_folder;
    QString m_savedProfiles;
    StraightBeamsSolver m_solver;
};

} // namespace views_cursorbench
