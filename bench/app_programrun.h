#pragma once

#include "app_screenwatch.h"

#include <QStringList>

class BenchProcess;
class QProcessEnvironment;

// One timed run of a program, from just before it starts.
namespace app_bench {

// Generous limits: a program that outlasts them is stuck, and the benchmark
// reports it.
constexpr int kShowTimeoutMs = 60000;
constexpr int kEndTimeoutMs = 30000;

// The programs the benchmarks start, from this build.
QString quillonProgram();
QString bareWindowProgram();
QString bareHandOverProgram();

// The watch of the X server, one for the program: while it holds its
// connection the server does not reset between benchmarks, when it would
// refuse the next one.
ScreenWatch &screenWatch();

// The time a program takes to show its window titled title; then the window
// is closed and the program must end with success. A window whose close asks
// whether the changes of its file may go (a data file's always) is answered
// Discard.
double secondsUntilShown(ScreenWatch &screen, const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment, const QString &title, ScreenWatch::Shown shown,
                         bool closeAsks = false);

// Answers Discard to the question a program's window asks when it is closed
// on a modified file.
void discardOnCloseQuestion(ScreenWatch &screen, BenchProcess &process);

// The time a program takes to end with success.
double secondsUntilEnd(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment);

} // namespace app_bench
