// The open file that the settings store keeps, rebuilt as at start-up: the
// input is the configuration text under its key, beside the path of a
// configuration file that no longer exists, so that the text is read into a
// file node of the list of open files. A refused text must leave the list as
// it was once the node is removed.
#include "fuzzenvironment.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"

#include "config/preferences.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/devices/devicelist.h"

#include "support/hexception.h"
#include "support/productprofile.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

namespace {

void fileSettingsSetUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString profiles = QDir(fuzzScratchFolder()).filePath(QStringLiteral("profiles"));
    QDir().mkpath(profiles);
    setProductProfileFolder(profiles);
    QFile profile(productProfilePath(currentProductId()));
    if (profile.open(QIODevice::WriteOnly))
        profile.write("advanced=1\n");
    createPreferences(hmi::param::ParamSys::rootNode(), hmi::param::StandardNames::prefs());
    createFileList(hmi::param::ParamSys::rootNode(), hmi::param::StandardNames::files());
    // The local device, whose instruments a configuration designates.
    hmi::param::ParamSys::createDeviceList(hmi::param::ParamSys::rootNode(), QStringLiteral("dev"));
    QSettings settings;
    settings.setValue(QStringLiteral("openFile/version"), DocumentPropertyKeys::kFormatVersion);
    settings.setValue(QStringLiteral("openFile/path"),
                      QDir(fuzzScratchFolder()).filePath(QStringLiteral("gone/kept.utcfg")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    fileSettingsSetUp();
    QSettings().setValue(QStringLiteral("openFile/configuration"), fuzzBytes(data, size));
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    auto *file = static_cast<FileNode *>(files->append(FileNode::typeName()));
    try {
        file->restoreFromSettings();
    } catch (const HException &) {
        // The text is refused: the node goes as it came.
    }
    files->remove(file);
    if (files->childCount() != 0)
        std::abort();
    dropUserMessages();
    return 0;
}
