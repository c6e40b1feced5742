/*
 * Prepares, once per process, the product profile on disk and then the shared nodes under the
 * parameter root.
 */
#include "openfileenvironment.h"

#include "fuzzenvironment.h"

#include "document/filelist.h"

#include "config/preferences.h"

#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/devices/devicelist.h"

#include "support/productprofile.h"

#include <QDir>
#include <QFile>

void setUpOpenFileEnvironment()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work, so a later call never makes the nodes under the root a second time.
    done = true;
    const QString profiles = QDir(fuzzScratchFolder()).filePath(QStringLiteral("profiles"));
    // QFile creates no missing folders, so the folder must exist before the profile is opened.
    QDir().mkpath(profiles);
    setProductProfileFolder(profiles);
    QFile profile(productProfilePath(currentProductId()));
    // WriteOnly truncates a profile left there earlier; if opening fails, the set-up goes on
    // without writing one.
    if (profile.open(QIODevice::WriteOnly))
        profile.write("advanced=1\n");
    createPreferences(hmi::param::ParamSys::rootNode(), hmi::param::StandardNames::prefs());
    createFileList(hmi::param::ParamSys::rootNode(), hmi::param::StandardNames::files());
    // The device list lives as long as the process.
    hmi::param::ParamSys::createDeviceList(hmi::param::ParamSys::rootNode(), QStringLiteral("dev"));
}
