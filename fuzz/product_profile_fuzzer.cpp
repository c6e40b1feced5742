// Product profile files, read as the current product's profile: the input is
// the profile file of the folder that the profile functions read.
#include "fuzzenvironment.h"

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
    return 0;
}
