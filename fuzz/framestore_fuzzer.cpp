// Container files, opened as a configuration or data file: the input is the
// file. Every frame and property is read; a store that opens for writing then
// gets one new and one rewritten frame and a flush, after which the file must
// open again with what was written.
#include "fuzzenvironment.h"

#include "document/store/framestore.h"

#include "support/hexception.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

const qint64 kFuzzNewKey = 0x7fff0001;

QString fuzzStorePath()
{
    static const QString path = QDir(fuzzScratchFolder()).filePath(QStringLiteral("input.utdata"));
    return path;
}

// Reads what the store holds; the number of frames with bytes.
int readEverything(const FrameStore &store)
{
    int withBytes = 0;
    for (const qint64 key : store.frameKeys()) {
        if (!store.readFrame(key).isEmpty())
            ++withBytes;
    }
    for (auto it = store.properties().cbegin(); it != store.properties().cend(); ++it)
        (void)it.value().toString();
    return withBytes;
}

void fuzzRewrite()
{
    FrameStore store(fuzzStorePath(), FrameStore::OpenReadWrite);
    // Frames of a record size that a damaged table claims are not made.
    const int recordSize = store.recordSize() == 0 ? 16 : store.recordSize();
    if (recordSize > 4096 || store.frameKeys().contains(kFuzzNewKey))
        return;
    const QByteArray frame(recordSize, 'f');
    store.writeFrame(kFuzzNewKey, frame);
    const QList<qint64> keys = store.frameKeys();
    const qint64 rewritten = keys.first();
    store.writeFrame(rewritten, frame);
    store.setProperty(QStringLiteral("doc"), QStringLiteral("rewritten"));
    const int frames = store.frameCount();
    store.close();

    FrameStore reopened(fuzzStorePath(), FrameStore::OpenReadOnly);
    if (reopened.frameCount() != frames || reopened.readFrame(kFuzzNewKey) != frame
        || reopened.readFrame(rewritten) != frame
        || reopened.property(QStringLiteral("doc")).toString() != QLatin1String("rewritten"))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    {
        QFile file(fuzzStorePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        FrameStore store(fuzzStorePath(), FrameStore::OpenReadOnly);
        readEverything(store);
    } catch (const HException &) {
        return 0;
    }
    try {
        fuzzRewrite();
    } catch (const HException &) {
        // A file that opens for reading but not for writing: nothing written.
    }
    return 0;
}
