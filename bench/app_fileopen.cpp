// Opening a 1 GiB data file until the main window shows it in its title, two
// ways. From the command line, beside what a bare Qt program takes to show
// its window plus the same file opened into a file node of the list of open
// files in the bench process: the part the program adds to both. In a running
// program, from the open request a further start sends until the title,
// beside that load alone. The programs run with the folders of a user of
// their own, on the X server of DISPLAY; the page cache holds the file after
// the warm-up.
#include "app_benchprocess.h"
#include "app_furtherstart.h"
#include "app_interleavedruns.h"
#include "app_programrun.h"
#include "app_userfolders.h"

#include "document_benchfiles.h"

#include "app/instance/instancepeer.h"
#include "app/startup/applicationidentity.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <chrono>
#include <exception>
#include <stdexcept>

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

QString titleOf(const QString &path)
{
    return QStringLiteral("%1 - %2 %3").arg(QFileInfo(path).fileName(), applicationName(), applicationVersion());
}

double secondsFromRequestToTitle(ScreenWatch &screen, const UserFolders &user, const QString &path)
{
    BenchProcess running(app_bench::quillonProgram(), {}, user.environment());
    screen.waitForWindow(applicationName() + QLatin1Char(' ') + applicationVersion(), ScreenWatch::Shown::Painted,
                         running, app_bench::kShowTimeoutMs);
    FurtherStart further(user);
    // The empty text only raises the window; it is taken once the instance
    // has ended its start and runs its event loop, as a user's request finds
    // it.
    further.send(QString());
    const auto start = std::chrono::steady_clock::now();
    further.send(path);
    const unsigned long window =
        screen.waitForWindow(titleOf(path), ScreenWatch::Shown::Mapped, running, app_bench::kShowTimeoutMs);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    screen.closeWindow(window);
    app_bench::discardOnCloseQuestion(screen, running);
    running.waitForSuccess(app_bench::kEndTimeoutMs);
    return elapsed.count();
}

void BM_OpenDataFileToTitleBesideBareWindowAndLoad(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const UserFolders user;
        const UserFolders bareUser;
        const QString path = BenchFiles::largeDataFile();
        const QString bareTitle = QStringLiteral("Bare window");
        app_bench::timeRunsAgainstBaseline(
            state,
            [&] {
                return app_bench::secondsUntilShown(screen, app_bench::quillonProgram(), {path}, user.environment(),
                                                    titleOf(path), ScreenWatch::Shown::Mapped, true);
            },
            [&] {
                return app_bench::secondsUntilShown(screen, app_bench::bareWindowProgram(), {bareTitle},
                                                    bareUser.environment(), bareTitle, ScreenWatch::Shown::Mapped)
                    + secondsToLoad(path);
            });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_OpenDataFileToTitleBesideBareWindowAndLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenDataFileInRunningProgramBesideLoad(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const UserFolders user;
        const QString path = BenchFiles::largeDataFile();
        app_bench::timeRunsAgainstBaseline(
            state, [&] { return secondsFromRequestToTitle(screen, user, path); }, [&] { return secondsToLoad(path); });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_OpenDataFileInRunningProgramBesideLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
