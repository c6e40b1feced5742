// Opening a 1 GiB data file from the command line until the main window
// shows it in its title, beside the same file opened into a file node of the
// list of open files in the bench process alone. The program runs with the
// folders of a user of its own, on the X server of DISPLAY; the page cache
// holds the file after the warm-up.
#include "app_interleavedruns.h"
#include "app_programrun.h"
#include "app_userfolders.h"

#include "document_benchfiles.h"

#include "app/startup/applicationidentity.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <chrono>
#include <exception>

namespace {

double secondsToLoad(const QString &path)
{
    hmi::param::ParamLocker locker;
    const auto start = std::chrono::steady_clock::now();
    FileNode *file = fileList()->openFile(path);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    fileList()->remove(file);
    return elapsed.count();
}

void BM_OpenDataFileToTitleBesideLoad(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const UserFolders user;
        const QString path = BenchFiles::largeDataFile();
        const QString title =
            QStringLiteral("%1 - %2 %3").arg(QFileInfo(path).fileName(), applicationName(), applicationVersion());
        app_bench::timeRunsAgainstBaseline(
            state,
            [&] {
                return app_bench::secondsUntilShown(screen, app_bench::quillonProgram(), {path}, user.environment(),
                                                    title, ScreenWatch::Shown::Mapped, true);
            },
            [&] { return secondsToLoad(path); });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_OpenDataFileToTitleBesideLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
