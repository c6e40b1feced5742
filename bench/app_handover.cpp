// The hand-over: the whole run of a further start while an instance runs,
// beside a bare Qt program that connects to the running instance's server and
// writes the same frame. The running instance, the
// further starts and the bare program share the folders of one user, on the
// X server of DISPLAY.
#include "app_benchprocess.h"
#include "app_interleavedruns.h"
#include "app_programrun.h"
#include "app_userfolders.h"

#include "app/startup/applicationidentity.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace {

void BM_HandOverToRunningInstanceBesideBareHandOver(benchmark::State &state)
{
    try {
        ScreenWatch &screen = app_bench::screenWatch();
        const UserFolders user;
        const QProcessEnvironment environment = user.environment();
        BenchProcess running(app_bench::quillonProgram(), {}, environment);
        // It listens before it makes its window.
        const unsigned long window =
            screen.waitForWindow(applicationName() + QLatin1Char(' ') + applicationVersion(),
                                 ScreenWatch::Shown::Mapped, running, app_bench::kShowTimeoutMs);
        // No file: the running instance only raises its window, so that the
        // rounds leave no windows and no work behind (a file it does not find
        // is named in a message box, one it finds opens).
        app_bench::timeRunsAgainstBaseline(
            state, [&] { return app_bench::secondsUntilEnd(app_bench::quillonProgram(), {}, environment); },
            [&] {
                return app_bench::secondsUntilEnd(app_bench::bareHandOverProgram(), {singleInstanceId(), QString()},
                                                  environment);
            });
        screen.closeWindow(window);
        running.waitForSuccess(app_bench::kEndTimeoutMs);
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_HandOverToRunningInstanceBesideBareHandOver)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
