#include "app_programrun.h"

#include "app_benchprocess.h"

#include <chrono>
#include <thread>

namespace app_bench {

namespace {

// How long a question box that looks painted is given before it takes keys.
constexpr std::chrono::milliseconds kQuestionReadyTime(500);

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
    if (closeAsks)
        discardOnCloseQuestion(screen, process);
    process.waitForSuccess(kEndTimeoutMs);
    return seconds;
}

void discardOnCloseQuestion(ScreenWatch &screen, BenchProcess &process)
{
    // The focus stands on the question's default, Cancel, the last of Save,
    // Discard and Cancel; Discard comes two places on. The box stands over
    // the window, whose pixels make it look painted at once: it is given the
    // time to take keys.
    const unsigned long box =
        screen.waitForWindow(QStringLiteral("Close File"), ScreenWatch::Shown::Painted, process, kShowTimeoutMs);
    std::this_thread::sleep_for(kQuestionReadyTime);
    screen.chooseNextButton(box, 2);
}

double secondsUntilEnd(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    const auto start = std::chrono::steady_clock::now();
    BenchProcess process(program, arguments, environment);
    process.waitForSuccess(kEndTimeoutMs);
    return secondsSince(start);
}

} // namespace app_bench
