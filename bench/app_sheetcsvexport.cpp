// The sheet's CSV data export of 10 000 frames, from the accepted question
// to the closed file, beside the frame-range exporter alone with the same
// arguments: the command adds only the remembered choice and the folder.
// The benchmark makes the tree it needs and takes it down again, as the
// other benchmarks of this program that come before and after it do with
// theirs.
#include "app/sheets/sheetcsvexport.h"

#include "gui/export/framerangecsvexporter.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/frames/grouprecordwriter.h"
#include "document/store/framestore.h"

#include "config/preferences.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "param/devices/devicelist.h"
#include "param/devices/deviceworkerthread.h"

#include "bench/app_benchapplication.h"
#include "bench/benchdevice.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <vector>

namespace {

const int kFrames = bench_size::pick(10000, 3);
constexpr int kLaws = 8;
constexpr int kSamples = 64;

// The data file, written by the project's writers and opened; its key.
QString recordedFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("sheetcsv.utdata"));
    hmi::param::ParamLocker locker;
    createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
    // A data file records the instrument of the local device.
    createBenchDevice(QStringLiteral("BenchProfile"), folder.path());
    createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
    auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    written->openExportStore(path);
    std::vector<qint16> samples(std::size_t(kLaws) * kSamples);
    for (int f = 0; f < kFrames; ++f) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = qint16((f * 131 + int(i) * 17) % 30000);
        GroupRecordWriter::Group group;
        group.beamCount = kLaws;
        group.samplesPerBeam = kSamples;
        QByteArray frame;
        GroupRecordWriter::append(frame, group, samples.data());
        written->secondaryFrameStore()->writeFrame(f, frame);
    }
    written->writeExportStore();
    written->secondaryFrameStore()->close();
    fileList()->remove(written);
    FileNode *opened = fileList()->openFile(path);
    return opened ? opened->objectName() : QString();
}

void takeDownTree()
{
    hmi::param::ParamSys::destroyDeviceList();
    stopDeviceWorker();
    hmi::param::ParamSys::destroyRoot();
}

void BM_SheetCsvDataExportBesideTheExporter(benchmark::State &state)
{
    if (!app_bench::ensureWidgetApplication()) {
        state.SkipWithError("no widget application");
        return;
    }
    // The command stores its folder: in a store of the run's own, unless
    // the settings were read before in this process.
    static QTemporaryDir settingsHome;
    qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
    QTemporaryDir dataFolder;
    hmi::param::ParamSys::createRoot();
    const QString key = recordedFile(dataFolder);
    if (key.isEmpty()) {
        state.SkipWithError("the data file does not open");
        takeDownTree();
        return;
    }
    DataExporter::setFileIdSource([key](const QWidget *) { return key; });
    // In memory where there is room: the disk's write-back would time the
    // disk rather than the export.
    QTemporaryDir memory(QStringLiteral("/dev/shm/quillon-bench-XXXXXX"));
    QTemporaryDir disk;
    const QTemporaryDir &folder = memory.isValid() ? memory : disk;
    const QString path = folder.filePath(QStringLiteral("sheet.csv"));
    const QString basePath = folder.filePath(QStringLiteral("exporter.csv"));
    QWidget sheet;
    SheetCsvRequest request;
    request.data = true;
    request.scan = -1;
    request.firstFrame = 0;
    request.endFrame = kFrames;
    request.firstLaw = 0;
    request.endLaw = kLaws;
    bool written = true;
    support_bench::timeAgainstBaseline(
        state, [&] { written = sheetcsvexport::exportAccepted(sheet, request, true, path) && written; },
        [&] {
            FrameRangeCsvExporter exporter(&sheet, request.scan, request.firstFrame, request.endFrame, request.firstLaw,
                                           request.endLaw, request.rawData);
            exporter.exportToFile(basePath);
        },
        1);
    DataExporter::setFileIdSource({});
    if (!written || QFile(path).size() != QFile(basePath).size() || QFile(path).size() == 0)
        state.SkipWithError("the command's file differs from the exporter's");
    {
        hmi::param::ParamLocker locker;
        fileList()->remove(fileList()->typedChild(key));
    }
    takeDownTree();
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_SheetCsvDataExportBesideTheExporter)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
