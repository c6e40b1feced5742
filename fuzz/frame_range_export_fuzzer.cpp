// The frame-range CSV export over a frame record: the input is 4 bytes of
// export settings (first law, end law, scan, raw codes or amplitudes), then
// the record, which a file without recorded frames shows as its last frame.
// Whatever its headers claim, the export reads nothing past the record and
// exports each sample of it once at most.
#include "fuzzenvironment.h"
#include "openfileenvironment.h"
#include "widgetfuzzenvironment.h"

#include "gui/export/framerangecsvexporter.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/acquisitionlink.h"
#include "document/live/sharedframebuffer.h"
#include "param/core/paramlocker.h"

#include <QByteArray>

#include <cstdlib>

namespace {

constexpr std::size_t kSettingBytes = 4;

// A new configuration in the list of open files, made once: it records
// nothing, so its export writes the frame it shows.
FileNode *liveFile()
{
    static FileNode *const file = [] {
        hmi::param::ParamLocker locker;
        auto *node = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        DataExporter::setFileIdSource([key = node->objectName()](const QWidget *) { return key; });
        return node;
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpWidgetFuzzEnvironment();
    setUpOpenFileEnvironment();
    if (size < kSettingBytes)
        return 0;
    FileNode *file = liveFile();
    // The record lies at the end of the fuzzer's buffer, so a read past it
    // is seen: the frame shares it rather than copying it.
    const QByteArray record =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data + kSettingBytes), int(size - kSettingBytes));
    {
        hmi::param::ParamLocker locker;
        auto *link = dynamic_cast<AcquisitionLink *>(file->liveDataSource());
        if (!link)
            std::abort();
        link->distributeFrame(SharedFrameBuffer::create(1, record));
    }
    const qint32 firstLaw = data[0] % 8;
    const qint32 endLaw = qint32(data[1] % 12) - 1;
    const qint32 scan = qint32(data[2] % 10) - 1;
    const bool raw = data[3] & 1;
    static const QString path = fuzzScratchFolder() + QStringLiteral("/frames.csv");
    FrameRangeCsvExporter exporter(nullptr, scan, 0, 1 + (data[3] >> 7), firstLaw, endLaw, raw);
    FrameRangeCsvExporter::Samples samples;
    exporter.setOutput(&samples);
    exporter.exportToFile(path);
    // Each scan is its own group record, and a frame is exported once for
    // every frame of the range.
    if (qint64(samples.size()) * 2 > qint64(record.size()) * (1 + (data[3] >> 7)))
        std::abort();
    {
        hmi::param::ParamLocker locker;
        dynamic_cast<AcquisitionLink &>(*file->liveDataSource()).distributeFrame(SharedFrameBuffer());
    }
    dropUserMessages();
    return 0;
}
