#pragma once

#include <QString>

#include <memory>

class BenchProcess;

// The X server ($DISPLAY) on which the benchmarks' programs show their
// windows, watched from the bench process: it finds a program's top-level
// window by its title and its process once the server maps it, and once the program has
// painted it. Painted means that the window's middle row on the screen no
// longer holds what the empty screen held there when the watch began: a Qt
// window has no background of its own, so the server leaves the screen as it
// was until the program puts its first picture. Throws std::runtime_error
// without a server, and when the program ends or the time runs out first.
class ScreenWatch
{
public:
    enum class Shown {
        Mapped,
        Painted
    };

    // Made while none of the benchmarks' windows shows (app_programrun.h
    // keeps one for the program).
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    // The window titled title of the process, as soon as it is shown so.
    unsigned long waitForWindow(const QString &title, Shown shown, BenchProcess &process, int timeoutMs);
    // Asks the window to close, as a window manager's close button does.
    void closeWindow(unsigned long window);
    // Chooses the button that many places after the one that has the focus
    // in the question box, as the keys Tab and Space do.
    void chooseNextButton(unsigned long box, int places = 1);

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};
