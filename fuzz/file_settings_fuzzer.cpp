// The open file that the settings store keeps, rebuilt as at start-up: the
// input is the configuration text under its key, beside the path of a
// configuration file that no longer exists, so that the text is read into a
// file node of the list of open files. A refused text must leave the list as
// it was once the node is removed.
#include "fuzzenvironment.h"
#include "openfileenvironment.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/files/documentpropertykeys.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"

#include <QDir>
#include <QSettings>

#include <cstdlib>

namespace {

void fileSettingsSetUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    setUpOpenFileEnvironment();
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
