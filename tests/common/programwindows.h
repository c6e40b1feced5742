#pragma once

#include "programprocess.h"
#include "waituntil.h"
#include "xtoplevels.h"

#include <QElapsedTimer>
#include <QStringList>

// The program's windows as the X server shows them.
namespace ProgramWindows {

// The title of a main window, with the name of the file it shows in front.
inline QString title(const QString &fileName = QString())
{
    const QString program = QStringLiteral("Quillon+ 4.5.7");
    return fileName.isEmpty() ? program : fileName + QStringLiteral(" - ") + program;
}

// Waits until the process shows exactly the number of windows; answers them.
inline QList<XTopLevels::TopLevel> waitForWindows(const ProgramProcess &process, int count, int timeoutMs = 30000)
{
    QList<XTopLevels::TopLevel> windows;
    waitUntil(
        [&] {
            windows = XTopLevels::mappedWindowsOf(process.pid());
            return windows.size() == count;
        },
        timeoutMs);
    return windows;
}

inline QStringList titles(const QList<XTopLevels::TopLevel> &windows)
{
    QStringList found;
    for (const XTopLevels::TopLevel &window : windows)
        found << window.title;
    found.sort();
    return found;
}

// The title of the process's window that stands above its others.
inline QString frontTitle(const ProgramProcess &process)
{
    const QList<XTopLevels::TopLevel> windows = XTopLevels::mappedWindowsOf(process.pid());
    return windows.isEmpty() ? QString() : windows.last().title;
}

// Waits until the process shows windows of exactly these titles (in any order).
inline bool waitForTitles(const ProgramProcess &process, QStringList expected, int timeoutMs = 30000)
{
    expected.sort();
    return waitUntil([&] { return titles(XTopLevels::mappedWindowsOf(process.pid())) == expected; }, timeoutMs);
}

// Closes every window of the process through the window manager protocol,
// the last first, answers each close question with the button after Cancel
// (Close, or Save for unsaved work), and waits for the process to end by
// itself.
inline bool closeAllAndWait(ProgramProcess &process, int timeoutMs = 30000)
{
    QList<XTopLevels::TopLevel> windows = XTopLevels::mappedWindowsOf(process.pid());
    while (!windows.isEmpty()) {
        const unsigned long last = windows.takeLast().id;
        if (!XTopLevels::requestClose(last))
            return false;
        // A window that shows a file asks first; the button after Cancel,
        // its default, closes (Close, or Save or Discard for unsaved work).
        // Keys that reach the box before its buttons take them are lost, so
        // a box still there a second later is answered again.
        QElapsedTimer sinceAnswer;
        if (!waitUntil(
                [&] {
                    bool open = false;
                    for (const XTopLevels::TopLevel &window : XTopLevels::mappedWindowsOf(process.pid())) {
                        if (window.title == QLatin1String("Close File")
                            && (!sinceAnswer.isValid() || sinceAnswer.elapsed() > 1000)) {
                            XTopLevels::chooseNextButton(window.id);
                            sinceAnswer.start();
                        }
                        open = open || window.id == last;
                    }
                    return !open;
                },
                timeoutMs))
            return false;
    }
    return process.waitForEnd(timeoutMs);
}

} // namespace ProgramWindows
