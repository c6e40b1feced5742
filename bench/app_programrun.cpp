#include "app_programrun.h"

#include "app_benchprocess.h"

#include <chrono>

namespace app_bench {

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

} // namespace

QString quillonProgram()
{
    return QStringLiteral(QUILLON_PROGRAM);
}

QString bareWindowProgram()
{
    return QStringLiteral(BARE_WINDOW_PROGRAM);
}

QString bareHandOverProgram()
{
    return QStringLiteral(BARE_HANDOVER_PROGRAM);
}

ScreenWatch &screenWatch()
{
    static ScreenWatch watch;
    return watch;
}

double secondsUntilShown(ScreenWatch &screen, const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment, const QString &title, ScreenWatch::Shown shown,
                         bool closeAsks)
{
    const auto start = std::chrono::steady_clock::now();
    BenchProcess process(program, arguments, environment);
    const unsigned long window = screen.waitForWindow(title, shown, process, kShowTimeoutMs);
    const double seconds = secondsSince(start);
    // Ended as the user ends it, so that it leaves its folders in order for
    // the next round.
    screen.closeWindow(window);
    // The focus stands on the question's default, Cancel; Discard comes next.
    if (closeAsks)
        screen.chooseNextButton(
            screen.waitForWindow(QStringLiteral("Close File"), ScreenWatch::Shown::Painted, process, kShowTimeoutMs));
    process.waitForSuccess(kEndTimeoutMs);
    return seconds;
}

double secondsUntilEnd(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    const auto start = std::chrono::steady_clock::now();
    BenchProcess process(program, arguments, environment);
    process.waitForSuccess(kEndTimeoutMs);
    return secondsSince(start);
}

} // namespace app_bench
