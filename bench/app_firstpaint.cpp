// Start-up to the first paint of the main window, beside a bare Qt program
// that shows an empty main window: from just before the program starts
// until the X server shows its window painted. Each program runs with the
// folders of a user of its own, on the X server of DISPLAY.
#include "app_interleavedruns.h"
#include "app_programrun.h"
#include "app_userfolders.h"

#include "app/startup/applicationidentity.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace {

void BM_StartToFirstPaintBesideBareWindow(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const UserFolders quillonUser;
        const UserFolders bareUser;
        const QString title = applicationName() + QLatin1Char(' ') + applicationVersion();
        const QString bareTitle = QStringLiteral("Bare window");
        app_bench::timeRunsAgainstBaseline(
            state,
            [&] {
                return app_bench::secondsUntilShown(screen, app_bench::quillonProgram(), {}, quillonUser.environment(),
                                                    title, ScreenWatch::Shown::Painted);
            },
            [&] {
                return app_bench::secondsUntilShown(screen, app_bench::bareWindowProgram(), {bareTitle},
                                                    bareUser.environment(), bareTitle, ScreenWatch::Shown::Painted);
            });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_StartToFirstPaintBesideBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
