#pragma once

// The set-up of the beam view benchmarks: a tree of its own with the
// preferences, a product profile and the local device, and a data file of
// frames of a beam scan of beams x samples on an encoded scan axis of one
// line, a frame a position, opened in the analysis mode; all gone again at
// the end but the file, which the process writes once for each size and
// keeps in /tmp until it ends. The scan's beams run straight down, one unit
// apart.
#include "bench/benchdevice.h"
#include "bench/benchframes.h"
#include "bench/views_benchapplication.h"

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
#include "config/scan/beamrecord.h"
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
#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace beam_bench {

// The beams of the scan: beam b enters at x = b and runs straight down.
class StraightBeamsSolver : public RayPathSolver
{
public:
    explicit StraightBeamsSolver(int beams)
        : m_beams(beams)
    {
    }

    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int b = 0; b < m_beams; ++b) {
            BeamRecord beam;
            beam.receive.startPoint[0] = b;
            beam.receive.endPoint[0] = b;
            beam.receive.endPoint[2] = 50.0;
            beam.receive.setPosition(b);
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }

private:
    const int m_beams;
};

class BeamViewBench
{
public:
    BeamViewBench(int frames, quint32 beams, quint32 samples)
        : m_solver(int(beams))
        , m_savedProfiles(productProfileFolder())
    {
        // A widget application, as the views and their dialogs are widgets.
        views_bench::ensureWidgetApplication();
        RayPathSolver::install(&m_solver);
        setProductProfileFolder(m_folder.path());
        QFile profile(productProfilePath(currentProductId()));
        profile.open(QIODevice::WriteOnly);
        profile.write("advanced=1\n");
        profile.close();
        hmi::param::ParamSys::createRoot();
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createBenchDevice(QStringLiteral("BeamViewBench"), m_folder.path());
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
        file = fileList()->openFile(dataFile(frames, beams, samples));
        hmi::param::ParamLocker locker;
        file->configRoot()->analysisState()->setValue(AcquiringAnalysisState);
        fileKey = file->objectName();
        scanKey = file->configRoot()->scans()->childAt(0)->objectName();
    }

    ~BeamViewBench()
    {
        destroyFileList();
        hmi::param::ParamSys::destroyDeviceList();
        stopDeviceWorker();
        destroyPreferences();
        hmi::param::ParamSys::destroyRoot();
        setProductProfileFolder(m_savedProfiles);
        RayPathSolver::install(nullptr);
    }

    BeamViewBench(const BeamViewBench &) = delete;
    BeamViewBench &operator=(const BeamViewBench &) = delete;

    FileNode *file = nullptr;
    QString fileKey;
    QString scanKey;

private:
    // The data file of the size, written by a file node of the tree the
    // first time it is asked for.
    static QString dataFile(int frames, quint32 beams, quint32 samples)
    {
        static QTemporaryDir folder;
        static QMap<QString, QString> written;
        const QString size = QStringLiteral("%1x%2x%3").arg(frames).arg(beams).arg(samples);
        if (written.contains(size))
            return written.value(size);
        const QString path = folder.filePath(QStringLiteral("beams%1.utdata").arg(size));
        hmi::param::ParamLocker locker;
        auto *node = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ConfigRoot *config = node->configRoot();
        EncodersConfig *encoders = config->encoders();
        encoders->setup()->setValue(FourWayChoiceK(OneAxisEncoderSetup));
        encoders->scanAxis()->step()->setValue(1.0);
        encoders->scanAxis()->distance()->setValue(frames - 1);
        auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
        static_cast<hmi::param::Leaf *>(scan->scanParameters()->element()->child(QStringLiteral("manualSampleCount")))
            ->setValueFromVariant(samples);
        node->openExportStore(path);
        for (int k = 0; k < frames; ++k)
            node->secondaryFrameStore()->writeFrame(k, benchBeamFrame(k, beams, samples));
        node->writeExportStore();
        node->secondaryFrameStore()->close();
        fileList()->remove(node);
        written.insert(size, path);
        return path;
    }

    StraightBeamsSolver m_solver;
    QTemporaryDir m_folder;
    QString m_savedProfiles;
};

} // namespace beam_bench
