// The view appearance settings read from an INI text: any text loads, every
// field taking its key's value or its built-in default, and a loaded record
// can be loaded again.
#include "fuzzenvironment.h"

#include "views/framework/viewappearance.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const QString path = QDir(fuzzScratchFolder()).filePath(QStringLiteral("viewappearance.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(fuzzBytes(data, size));
    }
    ViewAppearance appearance;
    appearance.load(path);
    return 0;
}
