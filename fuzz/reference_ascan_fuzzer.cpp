// Reference A-scan files, read as the reference A-scan command reads them:
// the input is the file. A file is read whole or refused; a refused file
// leaves no sample, and no file yields more samples than the longest A-scan
// or than it has lines.
#include "fuzzenvironment.h"
#include "widgetfuzzenvironment.h"

#include "gui/export/framerangecsvexporter.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpWidgetFuzzEnvironment();
    static const QString path = fuzzScratchFolder() + QStringLiteral("/reference.csv");
    const QByteArray bytes = fuzzBytes(data, size);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    // The reference command's reader, and one of a later column.
    for (const qint32 column : {0, 2}) {
        FrameRangeCsvExporter reader(nullptr, 0, 0, 1, column, column + 1, false);
        FrameRangeCsvExporter::Samples samples = {1, 2, 3};
        reader.setOutput(&samples);
        const bool read = reader.importFromFile(path);
        if (!read && !samples.isEmpty())
            std::abort();
        if (samples.size() > FrameRangeCsvExporter::kMaxImportedSamples || samples.size() > bytes.count('\n') + 1)
            std::abort();
    }
    dropUserMessages();
    return 0;
}
