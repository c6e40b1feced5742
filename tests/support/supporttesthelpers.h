#pragma once

#include <QByteArray>

#include <functional>

// What a piece of code wrote to the process's standard output and standard
// error file descriptors (both redirected to temporary files while it runs).
// The errors it logs are left for the test to take, written or not.
struct CapturedOutput
{
    QByteArray out;
    QByteArray err;
};
CapturedOutput captureOutput(const std::function<void()> &code);

// Points QSettings at a private temporary folder and gives the application a
// test-only organisation and name, so that no test touches the user's real
// settings. Idempotent; call it before any QSettings object is made.
void useTestSettings();
