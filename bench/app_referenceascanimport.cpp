// The window's reference A-scan import of a file of 1 000 000 rows, from the
// chosen path to the appended reference, beside the reader alone on the same
// file, and beside the import into a file whose undo history is paused: an
// open file's history keeps a snapshot of its configuration after each
// change, the appended samples with it. The benchmark makes the tree it
// needs and takes it down again, as the other benchmarks of this program
// that come before and after it do with theirs.
#include "app/window/referenceascanimportreaction.h"

#include "gui/export/framerangecsvexporter.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "config/referenceascanlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/undohistory.h"

#include "bench/app_benchapplication.h"
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const int kRows = bench_size::pick(1000000, 100);

// Raw codes, as the view's A-scan command writes them.
QString referenceFile(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("reference.csv"));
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
    QTemporaryDir folder;
    const QString path = referenceFile(folder);
    hmi::param::ParamSys::createRoot();
    QString fileId;
    QString plainFileId;
    {
        hmi::param::ParamLocker locker;
        createPreferences(hmi::param::ParamSys::rootNode(), QStringLiteral("prefs"));
        createFileList(hmi::param::ParamSys::rootNode(), QStringLiteral("files"));
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        fileId = file && file->configRoot() ? file->objectName() : QString();
        auto *plain = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        if (plain && plain->configRoot()) {
            hmi::param::ParamSys::setUndoHistoryPaused(plain->configRoot(), true, false);
            plainFileId = plain->objectName();
        }
    }
    if (path.isEmpty() || fileId.isEmpty() || plainFileId.isEmpty()) {
        state.SkipWithError("the files are not there");
        hmi::param::ParamSys::destroyRoot();
        return;
    }
    FrameRangeCsvExporter::Samples read;
    bool imported = true;
    support_bench::timeAgainstBaselines(
        state, [&] { imported = ReferenceAScanImportReaction::importFile(nullptr, fileId, path) && imported; },
        {{"reader",
          [&] {
              FrameRangeCsvExporter reader(nullptr, 0, 0, 1, 0, 1, false);
              reader.setOutput(&read);
              reader.importFromFile(path);
          }},
         {"without_undo",
          [&] { imported = ReferenceAScanImportReaction::importFile(nullptr, plainFileId, path) && imported; }}},
        1);
    {
        // One reference a call: the warm-up and the rounds.
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->typedChild(fileId);
        ReferenceAScanList *list = file ? file->configRoot()->referenceAScans() : nullptr;
        const int calls = support_bench::kRounds + 1;
        if (!imported || read.size() != kRows || !list || list->count() != calls
            || static_cast<ReferenceAScan *>(list->childAt(calls - 1))->samples() != read)
            state.SkipWithError("the import differs from the reader's samples");
    }
    hmi::param::ParamSys::destroyRoot();
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_ReferenceAScanImportBesideTheReader)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
