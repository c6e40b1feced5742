/*
 * Prepares one parameter tree for the whole process at the first call of get(), and writes the
 * large configuration and data files at the first request for either. The constructor works in a
 * fixed order: application, profile on disk, root, then the nodes placed under that root. Both
 * file functions pass through largeDataFile(), whose static path is initialised once, so later
 * calls only return paths. All files lie in the one temporary folder held by Data.
 */
#include "document_benchfiles.h"

#include "benchdevice.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/store/framestore.h"

#include "config/preferences.h"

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

#include "bench/benchsize.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// 16384 frames of 64 KiB make 2^14 * 2^16 = 2^30 bytes; the smaller choice of 16 frames makes 1
// MiB.
const int kLargeFileRecordBytes = 64 * 1024;
const int kLargeFileFrames = bench_size::pick(16384, 16); // 1 GiB of records

} // namespace

struct BenchFiles::Data
{
    // Stays null when the process already has an application, which is then left to its owner.
    QScopedPointer<QCoreApplication> app;
    QTemporaryDir folder;
};

BenchFiles::BenchFiles()
    : m_data(new Data)
{
    // QCoreApplication keeps references to argc and argv, so they are static to outlive this
    // constructor.
    static int argc = 1;
    static char name[] = "document_bench";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        m_data->app.reset(new QCoreApplication(argc, argv));
    setProductProfileFolder(m_data->folder.path());
    QFile profile(productProfilePath(currentProductId()));
    profile.open(QIODevice::WriteOnly);
    // An instrument that takes the 8 phased-array scans of the scan benchmark.
    profile.write("advanced=1\nmaxScanCount=8\nmaxArrayScanCount=8\n");
    // Closing flushes the profile to disk before the tree and the device are created.
    profile.close();
    hmi::param::ParamSys::createRoot();
    createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
    createBenchDevice(QStringLiteral("BenchProfile"), m_data->folder.path());
    createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
}

BenchFiles::~BenchFiles()
{
    // This runs before m_data is released, so the application and the folder still exist while the
    // devices and their worker are stopped.
    hmi::param::ParamSys::destroyDeviceList();
    stopDeviceWorker();
}

const BenchFiles &BenchFiles::get()
{
    static const BenchFiles files;
    return files;
}

QString BenchFiles::pathOf(const QString &name) const
{
    return m_data->folder.filePath(name);
}

QString BenchFiles::largeConfigurationFile()
{
    // Called for its effect: it writes the configuration along with the data, and the path it
    // returns is not needed here.
    largeDataFile();
    return get().pathOf(QStringLiteral("bench.utcfg"));
}

QString BenchFiles::largeDataFile()
{
    static const QString path = [] {
        // Comes before the lock and fileList(), since the first get() creates the root and the
        // list.
        const BenchFiles &files = get(); // the tree the file is written from
        hmi::param::ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        file->setFilePath(files.pathOf(QStringLiteral("bench.utcfg")));
        file->save();
        const QString dataPath = files.pathOf(QStringLiteral("bench.utdata"));
        file->openExportStore(dataPath);
        QByteArray frame(kLargeFileRecordBytes, Qt::Uninitialized);
        for (int key = 0; key < kLargeFileFrames; ++key) {
            // The conversion to char repeats the fill every 256 keys: key 300 fills the frame with
            // byte 44.
            std::fill(frame.begin(), frame.end(), char(key));
            file->secondaryFrameStore()->writeFrame(key, frame);
        }
        // Runs once all frames are in; the store is closed before remove() takes away the node it
        // was reached through.
        file->writeExportStore();
        file->secondaryFrameStore()->close();
        fileList()->remove(file);
        return dataPath;
    }();
    return path;
}
