/*
 * Finds the windows of benchmarked programs by polling an X server, and drives them with synthetic
 * events. The constructor opens one connection, photographs the whole root window and looks up the
 * atoms; the other methods share these through m_data. waitForWindow repeats a search of the
 * root's children and, for Painted, a comparison of one pixel row with that photograph. The id it
 * returns is what closeWindow and chooseNextButton take. Those two only send and do not wait for
 * the program to react, so the caller waits for the result itself.
 */
#include "app_screenwatch.h"

#include "app_benchprocess.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

// After Qt's headers: Xlib defines names such as None and Bool as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// How often the watch looks at the screen again.
constexpr std::chrono::microseconds kLookAgain(500);

// Windows come and go while the watch looks at them: a request about one that
// has just gone fails, and the next look sees it gone.
int ignoreError(Display *, XErrorEvent *)
{
    // Xlib's default handler ends the process on a protocol error; returning lets the failed call
    // report its failure to the caller instead. Xlib ignores the value.
    return 0;
}

struct XFreeDeleter
{
    void operator()(void *data) const { XFree(data); }
};

} // namespace

// Outside the unnamed namespace: a member of Data holds it.
struct XImageDeleter
{
    // Frees the pixel data along with the structure, which XFree alone would not do.
    void operator()(XImage *image) const { XDestroyImage(image); }
};

using XImagePointer = std::unique_ptr<XImage, XImageDeleter>;

// Keeps the Xlib types, and with them the macros, out of the header, which passes window ids as
// unsigned long.
struct ScreenWatch::Data
{
    Display *display = nullptr;
    Window root = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    XImagePointer emptyScreen;
    Atom netWmName = 0;
    Atom netWmPid = 0;
    Atom utf8String = 0;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;

    QString titleOf(Window window) const;
    long processOf(Window window) const;
    bool findViewable(const QString &title, long pid, Window *found, XWindowAttributes *attributes) const;
    bool painted(const XWindowAttributes &attributes) const;
};

ScreenWatch::ScreenWatch()
    : m_data(new Data)
{
    m_data->display = XOpenDisplay(nullptr);
    if (!m_data->display)
        throw std::runtime_error("The application benchmarks cannot open the X server of DISPLAY: run them under "
                                 "xvfb-run");
    // The handler holds for the whole process, not just for this connection.
    XSetErrorHandler(ignoreError);
    Display *display = m_data->display;
    m_data->root = DefaultRootWindow(display);
    m_data->screenWidth = DisplayWidth(display, DefaultScreen(display));
    m_data->screenHeight = DisplayHeight(display, DefaultScreen(display));
    // Taken from the root's corner at full size, so that screen coordinates index the image
    // directly; painted() relies on this and on the same plane mask and format.
    m_data->emptyScreen.reset(XGetImage(display, m_data->root, 0, 0, unsigned(m_data->screenWidth),
                                        unsigned(m_data->screenHeight), AllPlanes, ZPixmap));
    if (!m_data->emptyScreen)
        throw std::runtime_error("The application benchmarks cannot read the screen of the X server");
    m_data->netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    m_data->netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    m_data->utf8String = XInternAtom(display, "UTF8_STRING", False);
    m_data->wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    m_data->wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
}

ScreenWatch::~ScreenWatch()
{
    m_data->emptyScreen.reset();
    if (m_data->display)
        XCloseDisplay(m_data->display);
}

QString ScreenWatch::Data::titleOf(Window window) const
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char *bytes = nullptr;
    // The length counts 32-bit units: 1024 of them are at most 4096 bytes of title. A window
    // without the property yields format 0 and so an empty title.
    const int status = XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8String, &type, &format,
                                          &items, &remaining, &bytes);
    const std::unique_ptr<unsigned char, XFreeDeleter> owned(bytes);
    if (status != Success || !bytes || format != 8)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char *>(bytes), int(items));
}

long ScreenWatch::Data::processOf(Window window) const
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char *bytes = nullptr;
    const int status = XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                          &remaining, &bytes);
    const std::unique_ptr<unsigned char, XFreeDeleter> owned(bytes);
    // A window that states no process gets -1, which equals no process id of a running program.
    if (status != Success || !bytes || format != 32 || items != 1)
        return -1;
    // Xlib hands 32-bit items out as longs.
    return *reinterpret_cast<const long *>(bytes);
}

bool ScreenWatch::Data::findViewable(const QString &title, long pid, Window *found, XWindowAttributes *attributes) const
{
    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count))
        return false;
    const std::unique_ptr<Window, XFreeDeleter> owned(children);
    // Without a window manager the top-level windows are the root's children;
    // other programs on the same server may show windows of the same title.
    for (unsigned int i = 0; i < count; ++i) {
        // The requests run one after another, so a window that goes in between fails one of them
        // and is passed over. The attributes are overwritten for each child and belong to the
        // found window only when the result is true.
        if (XGetWindowAttributes(display, children[i], attributes) && attributes->map_state == IsViewable
            && processOf(children[i]) == pid && titleOf(children[i]) == title) {
            *found = children[i];
            return true;
        }
    }
    return false;
}

bool ScreenWatch::Data::painted(const XWindowAttributes &attributes) const
{
    // The position is relative to the parent, here the root, so it is a screen position. The row
    // is cut to the screen because XGetImage fails on a rectangle that reaches outside it: a
    // window at x -20, 200 wide, is read from 0 up to 180.
    const int y = attributes.y + attributes.height / 2;
    const int left = std::max(attributes.x, 0);
    const int right = std::min(attributes.x + attributes.width, screenWidth);
    if (y < 0 || y >= screenHeight || left >= right)
        return false;
    // Read from the root, which is whole on the screen wherever the window lies.
    const XImagePointer row(XGetImage(display, root, left, y, unsigned(right - left), 1, AllPlanes, ZPixmap));
    if (!row)
        return false;
    for (int x = left; x < right; ++x) {
        // The row image begins at left, the photograph at 0, hence the two different x values. One
        // differing pixel is enough.
        if (XGetPixel(row.get(), x - left, 0) != XGetPixel(emptyScreen.get(), x, y))
            return true;
    }
    return false;
}

unsigned long ScreenWatch::waitForWindow(const QString &title, Shown shown, BenchProcess &process, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Checked before each look, so that a program that has ended is reported at once rather
        // than after the whole timeout.
        process.checkRunning();
        Window window = 0;
        XWindowAttributes attributes;
        if (m_data->findViewable(title, long(process.pid()), &window, &attributes)
            && (shown == Shown::Mapped || m_data->painted(attributes))) {
            return window;
        }
        // Tested after the look, so even a timeout of 0 looks once.
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(
                QStringLiteral("No window titled \"%1\" was %2 within %3 ms")
                    .arg(title, shown == Shown::Mapped ? QStringLiteral("shown") : QStringLiteral("painted"))
                    .arg(timeoutMs)
                    .toStdString());
        }
        std::this_thread::sleep_for(kLookAgain);
    }
}

void ScreenWatch::closeWindow(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_data->wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(m_data->wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(m_data->display, window, False, NoEventMask, &event);
    // Sending only queues the event; without the flush it could stay in Xlib's buffer while the
    // caller waits for the program to end.
    XFlush(m_data->display);
}

void ScreenWatch::chooseNextButton(unsigned long box, int places)
{
    Display *display = m_data->display;
    // Two places give Tab, Tab, Space; zero gives Space alone, on the focused button. The count
    // becomes the vector's length, so it must not be negative.
    std::vector<KeySym> keys(std::size_t(places), XK_Tab);
    keys.push_back(XK_space);
    for (const KeySym key : keys) {
        XEvent event{};
        event.xkey.display = display;
        event.xkey.window = box;
        event.xkey.root = m_data->root;
        event.xkey.time = CurrentTime;
        event.xkey.same_screen = True;
        event.xkey.keycode = XKeysymToKeycode(display, key);
        event.xkey.type = KeyPress;
        XSendEvent(display, box, True, KeyPressMask, &event);
        // The release reuses the event with only its type changed. It is needed because a Qt
        // button clicks when Space is released, not when it is pressed.
        event.xkey.type = KeyRelease;
        XSendEvent(display, box, True, KeyReleaseMask, &event);
    }
    XFlush(display);
}
