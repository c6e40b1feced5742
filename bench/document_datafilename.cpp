// The next data file's name with a running index, in a folder of 10 000 data
// files of the name's prefix, beside QDir::entryList of the folder with the
// same name filter.
#include "bench/benchsize.h"
#include "bench/document_benchfiles.h"
#include "bench/support_interleaved.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/paramtextformatter.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/fileincrement.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using hmi::param::ParamLocker;

namespace {

// Finds the member by object name below the inspection node. A name that matches nothing, or an
// object that is no Leaf, is passed over silently, so a misspelt member shows up only in the name
// check after the timing.
void setText(FileNode *file, const char *member, const QString &text)
{
    auto *leaf = qobject_cast<hmi::param::Leaf *>(file->configRoot()->inspection()->findChild(QLatin1String(member)));
    if (leaf)
        leaf->setValueText(text);
}

void BM_DataFileNameInFolderOfDataFilesBesideEntryList(benchmark::State &state)
{
    BenchFiles::get();
    const int count = bench_size::pick(10000, 20);
    QTemporaryDir folder;
    // Opening for writing creates each file empty. The width of 4 is a minimum: the names run from
    // ACME_0001 to ACME_10000 without a gap.
    for (int i = 1; i <= count; ++i)
        QFile(folder.filePath(QStringLiteral("ACME_%1.utdata").arg(i, 4, 10, QLatin1Char('0'))))
            .open(QIODevice::WriteOnly);
    FileNode *file = nullptr;
    {
        // Held for the set-up alone; the brace releases it before the timed calls.
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        setText(file, "dataFilename", QStringLiteral("job"));
        setText(file, "jobCustomerName", QStringLiteral("ACME"));
        setText(file, "incrementType", QString::number(RunningIndexIncrement));
        // Index 1 is already taken in the folder, so the first free one lies past all the files.
        setText(file, "startIndex", QStringLiteral("1"));
        hmi::param::ParamSys::commitOrRejectPending();
    }
    QString name;
    support_bench::timeAgainstBaseline(
        state, [&] { name = ParamTextFormatter(file).format(folder.path()); },
        [&] {
            benchmark::DoNotOptimize(
                QDir(folder.path()).entryList(QStringList(QStringLiteral("*.utdata")), QDir::Files));
        },
        bench_size::pick(20, 1));
    // With 10 000 files the expected name is ACME_10001, with 20 it is ACME_0021, both without the
    // suffix.
    if (name != QStringLiteral("ACME_%1").arg(count + 1, 4, 10, QLatin1Char('0')))
        state.SkipWithError(qPrintable(QStringLiteral("the next name was %1").arg(name)));
    ParamLocker locker;
    fileList()->remove(file);
}
BENCHMARK(BM_DataFileNameInFolderOfDataFilesBesideEntryList)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
