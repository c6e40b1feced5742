// Opening a 1 GiB data file into a file node of the list of open files until
// its first frame is read (the page cache warm after the first round), and
// saving and opening a configuration file.
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/store/framestore.h"

#include "config/preferences.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/productprofile.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const int kOpenBenchRecordBytes = 64 * 1024;
const int kOpenBenchFrames = 16384; // 1 GiB of records

// The tree with the list of open files, a profile of the current product and
// the two files, made once and removed when the program ends.
class OpenBenchSetup
{
public:
    OpenBenchSetup()
    {
        static int argc = 1;
        static char name[] = "document_bench";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            m_app.reset(new QCoreApplication(argc, argv));
        setProductProfileFolder(m_folder.path());
        QFile profile(productProfilePath(currentProductId()));
        profile.open(QIODevice::WriteOnly);
        profile.write("advanced=1\n");
        profile.close();
        hmi::param::ParamSys::createRoot();
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));

        hmi::param::ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        file->setFilePath(configPath());
        file->save();
        file->openExportStore(dataPath());
        QByteArray frame(kOpenBenchRecordBytes, Qt::Uninitialized);
        for (int key = 0; key < kOpenBenchFrames; ++key) {
            std::fill(frame.begin(), frame.end(), char(key));
            file->secondaryFrameStore()->writeFrame(key, frame);
        }
        file->writeExportStore();
        file->secondaryFrameStore()->close();
        fileList()->remove(file);
    }

    QString configPath() const { return m_folder.filePath(QStringLiteral("bench.utcfg")); }
    QString dataPath() const { return m_folder.filePath(QStringLiteral("bench.utdata")); }

private:
    QScopedPointer<QCoreApplication> m_app;
    QTemporaryDir m_folder;
};

const OpenBenchSetup &openBenchSetup()
{
    static const OpenBenchSetup setup;
    return setup;
}

void BM_OpenDataFileToFirstFrame(benchmark::State &state)
{
    const OpenBenchSetup &setup = openBenchSetup();
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(setup.dataPath());
        benchmark::DoNotOptimize(file->frameStore()->readFrame(0).size());
        fileList()->remove(file);
    }
}
BENCHMARK(BM_OpenDataFileToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_SaveAndOpenConfiguration(benchmark::State &state)
{
    const OpenBenchSetup &setup = openBenchSetup();
    for (auto _ : state) {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->openFile(setup.configPath());
        file->save();
        fileList()->remove(file);
    }
}
BENCHMARK(BM_SaveAndOpenConfiguration)->Unit(benchmark::kMillisecond);

} // namespace
