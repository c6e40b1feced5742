// The window's reference A-scan import of a file of 1 000 000 rows, from the
// chosen path to the appended reference, beside the reader alone on the same
// file: the import adds only the lock and the append.
#include "app/window/referenceascanimportreaction.h"

#include "gui/export/framerangecsvexporter.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/referenceascanlist.h"

#include "param/core/paramlocker.h"

#include "bench/app_benchapplication.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"
#include "document_benchfiles.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

const int kRows = bench_size::pick(1000000, 100);

// Raw codes, as the view's A-scan command writes them.
QString referenceFile()
{
    const QString path = BenchFiles::get().pathOf(QStringLiteral("reference.csv"));
    QByteArray bytes = "File,bench.utdata\n#Version,4.5.7\n#Format,Raw codes\n#Frame,1,to,1\n#FL1\n";
    bytes.reserve(bytes.size() + kRows * 7);
    for (int i = 0; i < kRows; ++i)
        bytes += QByteArray::number((i * 7919) % 65536 - 32768) + '\n';
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void BM_ReferenceAScanImportBesideTheReader(benchmark::State &state)
{
    if (!app_bench::ensureWidgetApplication()) {
        state.SkipWithError("no widget application");
        return;
    }
    const QString path = referenceFile();
    QString fileId;
    {
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        fileId = file && file->configRoot() ? file->objectName() : QString();
    }
    if (path.isEmpty() || fileId.isEmpty()) {
        state.SkipWithError("the files are not there");
        return;
    }
    FrameRangeCsvExporter::Samples read;
    bool imported = true;
    support_bench::timeAgainstBaseline(
        state, [&] { imported = ReferenceAScanImportReaction::importFile(nullptr, fileId, path) && imported; },
        [&] {
            FrameRangeCsvExporter reader(nullptr, 0, 0, 1, 0, 1, false);
            reader.setOutput(&read);
            reader.importFromFile(path);
        },
        1,
        [&] {
            // Each import appends: the list keeps room.
            hmi::param::ParamLocker locker;
            fileList()->typedChild(fileId)->configRoot()->referenceAScans()->resize(0, ReferenceAScan::typeName());
        });
    {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->typedChild(fileId);
        ReferenceAScanList *list = file->configRoot()->referenceAScans();
        if (!imported || read.size() != kRows || list->count() != 1
            || static_cast<ReferenceAScan *>(list->childAt(0))->samples() != read)
            state.SkipWithError("the import differs from the reader's samples");
        fileList()->remove(file);
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ReferenceAScanImportBesideTheReader)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
