// Product profile files, read as the current product's profile: the input is
// the profile file of the folder that the profile functions read. A
// configuration of the product then reads the frame rates and the hardware
// products that the profile gives it.
#include "fuzzenvironment.h"

#include "config/configroot.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/preferences.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"

#include "support/hexception.h"
#include "support/productprofile.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    static const QString folder = [] {
        const QString path = QDir(fuzzScratchFolder()).filePath(QStringLiteral("profiles"));
        QDir().mkpath(path);
        return path;
    }();
    // Forgets the profile that the previous input left in the cache.
    setProductProfileFolder(folder);
    {
        QFile file(productProfilePath(currentProductId()));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        currentProductFlag();
        currentProductText();
        knownProductIds();
    } catch (const HException &) {
    }
    hmi::param::ParamLocker locker;
    // The configuration shows lengths in the preferences' unit system.
    static const bool preferences = [] {
        createPreferences(hmi::param::ParamSys::rootNode(), hmi::param::StandardNames::prefs());
        return true;
    }();
    (void)preferences;
    auto *config = new ConfigRoot(hmi::param::ParamSys::rootNode(), QStringLiteral("config"), currentProductId());
    MaxFrameRateParam *rate = config->inspection()->maxFrameRate();
    rate->allowedValues(true);
    rate->setValue(rate->adjusted(rate->defaultValue() + 1.0));
    rate->isValid(nullptr);
    config->inspection()->hardwareProfile()->productList();
    delete config;
    return 0;
}
