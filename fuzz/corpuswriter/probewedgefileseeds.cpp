/*
 * Adds a file to the file list, takes its first probe through a series of wedge and probe types,
 * and saves it after each change with the editor's own save functions. The steps build on one
 * another: the same probe is altered in place, so a seed shows the state left by the changes
 * before it. Parameter changes happen in short locked blocks that end before savedBytes is called.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "fuzzenvironment.h"
#include "openfileenvironment.h"

#include "gui/editors/probewedgefiles.h"

#include "config/configroot.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probeidentityleaves.h"
#include "config/probe/probelist.h"
#include "config/wedge/wedgeparams.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/probeusertype.h"
#include "param/enums/wedgetype.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace corpuswriter {

namespace {

QByteArray savedBytes(bool wedge, const QString &fileId, const QString &probeKey)
{
    // One scratch file serves for each save in turn; its bytes are read back at once and written
    // under the seed's real name by the caller. A failed save ends the program, while a file that
    // cannot be reopened gives an empty array.
    const QString path = QDir(fuzzScratchFolder()).filePath(QStringLiteral("seed.file"));
    if (!(wedge ? hmi::gui::saveWedgeFile(path, fileId, probeKey) : hmi::gui::saveProbeFile(path, fileId, probeKey))) {
        std::fprintf(stderr, "cannot save the seed of %s\n", qPrintable(probeKey));
        std::exit(1);
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Probe files of a phased-array probe without a wedge of its own, of one
// standing on a wedge of each kind, and of a conventional probe; wedge
// files of the three wedge kinds: each as the save functions write it.
void writeProbeWedgeFileSeeds()
{
    setUpOpenFileEnvironment();
    FileNode *file = nullptr;
    QString fileId;
    QString probeKey;
    {
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        fileId = file->objectName();
        probeKey = file->configRoot()->probes()->childAt(0)->objectName();
    }
    // Looks the probe up by its key on each use, so no probe pointer is kept across a commit. It
    // reads the tree, so the calls below are made under the lock.
    const auto probe = [&] { return static_cast<ProbeConfig *>(file->configRoot()->probes()->child(probeKey)); };
    writeSeed(QStringLiteral("probe_file"), QStringLiteral("phased_array.utprobe"),
              savedBytes(false, fileId, probeKey));
    for (const int type : {NoWedgeType, AngledWedgeType, SecondWedgeType}) {
        {
            hmi::param::ParamLocker locker;
            // The type is set only when it differs from the present one, while the
            // integrated-wedge flag is set on each pass: false for NoWedgeType, true for the other
            // two.
            if (int(probe()->wedge()->type()->value()) != type)
                probe()->wedge()->type()->setValue(ThreeWayChoiceP(type));
            qobject_cast<hmi::param::Leaf *>(probe()->child(QStringLiteral("hasIntegratedWedge")))
                ->setVariant(type != NoWedgeType);
            hmi::param::ParamSys::commitOrRejectPending();
        }
        const QString name = QStringLiteral("wedge%1").arg(type);
        writeSeed(QStringLiteral("wedge_file"), name + QStringLiteral(".utwedge"), savedBytes(true, fileId, probeKey));
        writeSeed(QStringLiteral("probe_file"), QStringLiteral("on_") + name + QStringLiteral(".utprobe"),
                  savedBytes(false, fileId, probeKey));
    }
    {
        hmi::param::ParamLocker locker;
        // The wedge settings from the loop's last pass, SecondWedgeType, are not reset before this
        // change.
        probe()->userTypeMember()->setValue(ConventionalUserType);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    writeSeed(QStringLiteral("probe_file"), QStringLiteral("conventional.utprobe"),
              savedBytes(false, fileId, probeKey));
    writeShapeSeeds(QStringLiteral("probe_file"), QStringLiteral("phased_array.utprobe"));
    // The loop names its files by the number of the wedge type, so one type must have the value 1;
    // otherwise this file is not there to read and the program ends.
    writeShapeSeeds(QStringLiteral("wedge_file"), QStringLiteral("wedge1.utwedge"));
    hmi::param::ParamLocker locker;
    fileList()->remove(file);
    hmi::param::ParamSys::commitOrRejectPending();
}

} // namespace corpuswriter
