// Start-up to the first paint of the main window beside the bare Qt window
// shown at the main window's size: a window of the user's size costs more
// to make and to paint than the bare window's small default, whatever the
// program draws in it. The program's first window is 1024 × 768 at the top
// left (its size without stored settings; the server has no window manager
// to maximise it, and the rounds keep what it stores). Beside it, the bare
// window at that size against its own default gives what the size alone
// costs.
#include "app_interleavedruns.h"
#include "app_programrun.h"
#include "app_userfolders.h"

#include "app/startup/applicationidentity.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace {

// Qt's own option for the first top-level window of an X11 program.
const QStringList &programsSize()
{
    static const QStringList geometry{QStringLiteral("-geometry"), QStringLiteral("1024x768+0+0")};
    return geometry;
}

double secondsUntilBarePainted(ScreenWatch &screen, const UserFolders &user, const QStringList &options)
{
    const QString title = QStringLiteral("Bare window");
    return app_bench::secondsUntilShown(screen, app_bench::bareWindowProgram(), QStringList{title} + options,
                                        user.environment(), title, ScreenWatch::Shown::Painted);
}

void BM_StartToFirstPaintBesideBareWindowAtItsSize(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const UserFolders quillonUser;
        const UserFolders bareUser;
        const QString title = applicationName() + QLatin1Char(' ') + applicationVersion();
        app_bench::timeRunsAgainstBaseline(
            state,
            [&] {
                return app_bench::secondsUntilShown(screen, app_bench::quillonProgram(), {}, quillonUser.environment(),
                                                    title, ScreenWatch::Shown::Painted);
            },
            [&] { return secondsUntilBarePainted(screen, bareUser, programsSize()); });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_StartToFirstPaintBesideBareWindowAtItsSize)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BareWindowAtTheProgramsSizeBesideItsDefaultSize(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const UserFolders sizedUser;
        const UserFolders bareUser;
        app_bench::timeRunsAgainstBaseline(
            state, [&] { return secondsUntilBarePainted(screen, sizedUser, programsSize()); },
            [&] { return secondsUntilBarePainted(screen, bareUser, {}); });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_BareWindowAtTheProgramsSizeBesideItsDefaultSize)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
