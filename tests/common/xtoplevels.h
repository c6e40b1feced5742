#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The top-level windows of the X server named by DISPLAY, seen and driven
// through Xlib from outside the program that shows them, as a window manager
// would: for tests of real processes. Without a display every list is empty
// and every request fails.
namespace XTopLevels {

struct TopLevel
{
    unsigned long id = 0;
    // _NET_WM_NAME, else WM_NAME.
    QString title;
    QRect geometry;
};

// The mapped top-level windows that carry the process id in _NET_WM_PID, in
// stacking order from the bottom.
QList<TopLevel> mappedWindowsOf(qint64 pid);

// Asks the window to close through the WM_DELETE_WINDOW protocol, as a
// window manager's close button does; false when there is no display or the
// window does not take part in the protocol.
bool requestClose(unsigned long window);

// Where the window stands on the screen; empty when it does not.
QRect geometryOf(unsigned long window);

// The sizes of the pictures in the window's icon (_NET_WM_ICON), in the
// order the window gives them; empty without an icon or a display.
QList<QSize> iconSizesOf(unsigned long window);

// Moves the window to the position and raises it above all others, as a
// person does before looking at it; false when there is no display.
bool moveToFront(unsigned long window, const QPoint &position);

// Gives the window the size, as a drag of its edge does; false when there is
// no display.
bool resize(unsigned long window, const QSize &size);

// Chooses the button that many places after the one that has the focus in
// a question box, as the keys Tab and Space do; false when there is no
// display.
bool chooseNextButton(unsigned long box, int places = 1);

// Presses and releases the function key of the number (1 for F1) in the
// window, as the user does; false when there is no display.
bool pressFunctionKey(unsigned long window, int number);

// The window that has the keyboard focus; 0 for none or the root window.
unsigned long focusWindow();

// Gives the focus to the root window, so that no program's window has it.
void focusRoot();

} // namespace XTopLevels
