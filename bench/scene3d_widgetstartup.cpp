// Start-up to the first render of a widget on the 3D widgets' base with its
// legend (view3dstartup.cpp), beside a bare program that shows one
// QVTKOpenGLNativeWidget with one empty renderer (baselines/barevtkwidget.cpp):
// from just before the program starts until it says that its first render
// ended. Both run on the X server of DISPLAY.
#include "bench/app_interleavedruns.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

constexpr int kTimeoutMs = 60000;

double secondsToFirstRender(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = std::chrono::steady_clock::now();
    process.start(program, QStringList());
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kTimeoutMs))
            throw std::runtime_error(program.toStdString()
                                     + " rendered nothing: " + process.errorString().toStdString());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!process.waitForFinished(kTimeoutMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " did not end well");
    return elapsed.count();
}

void BM_View3DWidgetStartUpBesideBareVtkWidget(benchmark::State &state)
{
    try {
        app_bench::timeRunsAgainstBaseline(
            state, [] { return secondsToFirstRender(QStringLiteral(VIEW3D_STARTUP_PROGRAM)); },
            [] { return secondsToFirstRender(QStringLiteral(BARE_VTK_WIDGET_PROGRAM)); });
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_View3DWidgetStartUpBesideBareVtkWidget)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
