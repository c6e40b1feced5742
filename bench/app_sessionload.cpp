// A session of four data files loaded into a running program, from the
// request a further start sends until the program takes its next request:
// the files open in four windows and the first window's sheets (one per
// file, of four panes each) come back over them. Beside the four files sent
// one after another, which the program opens the same way (the first in its
// window, the others in new ones, each with the sheets it stores) and no
// more. The programs run with the folders of a user of their own, on the X
// server of DISPLAY; each run ends with the program killed.
#include "app_benchprocess.h"
#include "app_furtherstart.h"
#include "app_interleavedruns.h"
#include "app_programrun.h"
#include "app_userfolders.h"

#include "document_benchfiles.h"

#include "app/frames/layoutitemdefault.h"
#include "app/instance/instancepeer.h"
#include "app/startup/applicationidentity.h"

#include "layout/records/layoutcontext.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include "bench/benchsize.h"
#include "tests/app/datafilewriting.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <chrono>
#include <exception>
#include <stdexcept>

namespace session_load_bench {

constexpr int kFiles = 4;
constexpr int kPanes = 4;
const int kFrames = bench_size::pick(256, 4);
constexpr int kFrameBytes = 64 * 1024;
// A sheet of four empty panes side by side; with a file key, of that file.
HLayoutDoc sheetOf(const QString &name, const QString &fileKey)
{
    HLayoutDoc sheet;
    sheet.name = name;
    sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
    for (int pane = 0; pane < kPanes; ++pane) {
        LayoutDocSplit leaf;
        sheet.splitDescription.children.emplace_back(leaf, 100 / kPanes);
        LayoutDocItem item;
        item.nodeId = leaf.id;
        item.itemType = LayoutItemDefault::typeName();
        item.fileKey = fileKey;
        sheet.items.push_back(item);
    }
    return sheet;
}

QString dataFile(int index)
{
    return BenchFiles::get().pathOf(QStringLiteral("weld%1.utdata").arg(index));
}

// The four data files, each storing its sheet, and the session of the four
// with one sheet for each: written once by the project's own writers.
QString sessionFile()
{
    static const QString path = [] {
        const BenchFiles &files = BenchFiles::get(); // the tree the files are written from
        LayoutContext session;
        session.kind = LayoutContext::MultiFile;
        session.sheets.emplace_back();
        for (int index = 0; index < kFiles; ++index) {
            LayoutContext stored;
            stored.kind = LayoutContext::MultiFile;
            stored.sheets.push_back({sheetOf(QStringLiteral("Weld %1").arg(index), QString())});
            {
                hmi::param::ParamLocker locker;
                FileNode *file = datafilewriting::appendFileWithScanAxis(kFrames, 1.0);
                datafilewriting::storeAndClose(file, dataFile(index), stored.toXmlText(), kFrames,
                                               [](int frame) { return QByteArray(kFrameBytes, char(frame)); });
            }
            LayoutDocNode record;
            record.filePath = dataFile(index);
            record.fileKey = QStringLiteral("bench%1").arg(index);
            session.files.append(record);
            session.sheets.front().push_back(sheetOf(QStringLiteral("Weld %1").arg(index), record.fileKey));
        }
        const QString written = files.pathOf(QStringLiteral("welds.utsession"));
        session.saveToFile(written);
        return written;
    }();
    return path;
}

QString titleOf(const QString &path)
{
    return QStringLiteral("%1 - %2 %3").arg(QFileInfo(path).fileName(), applicationName(), applicationVersion());
}

// The seconds from the first request until the program has done them all
// and shows the four files.
double secondsToShowFiles(ScreenWatch &screen, const QStringList &requests)
{
    // Folders of their own for each run: the program of the run before was
    // killed, and left its lock and its socket behind.
    const UserFolders user;
    BenchProcess running(app_bench::quillonProgram(), {}, user.environment());
    screen.waitForWindow(applicationName() + QLatin1Char(' ') + applicationVersion(), ScreenWatch::Shown::Painted,
                         running, app_bench::kShowTimeoutMs);
    FurtherStart further(user);
    // Taken once the instance runs its event loop, as a user's request
    // finds it.
    further.send(QString());
    const auto start = std::chrono::steady_clock::now();
    for (const QString &request : requests)
        further.send(request);
    further.send(QString());
    for (int index = 0; index < kFiles; ++index)
        screen.waitForWindow(titleOf(dataFile(index)), ScreenWatch::Shown::Mapped, running, app_bench::kShowTimeoutMs);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

void BM_LoadSessionOfFourFilesBesideOpeningThem(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const QString session = sessionFile();
        QStringList files;
        for (int index = 0; index < kFiles; ++index)
            files << dataFile(index);
        app_bench::timeRunsAgainstBaseline(
            state, [&] { return secondsToShowFiles(screen, {session}); },
            [&] { return secondsToShowFiles(screen, files); });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_LoadSessionOfFourFilesBesideOpeningThem)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace session_load_bench
