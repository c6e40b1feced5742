// Its own translation unit: the X headers define names (None, Status, Bool)
// that other headers use.
#include "xtoplevels.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <memory>
#include <vector>

namespace XTopLevels {

namespace {

// The deleter runs only for a non-null pointer, so a connection that failed to open never reaches
// XCloseDisplay, and one that opened is closed on each early return.
struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;

// The null name makes Xlib read DISPLAY. The public functions each open a connection of their own
// and drop it on return, so a caller passes nothing between them but window ids, which the server
// keeps valid across connections.
DisplayConnection openDisplay()
{
    return DisplayConnection(XOpenDisplay(nullptr));
}

// Xlib allocates property bytes, window lists and atom lists alike, and XFree takes them untyped,
// so one deleter serves them all.
struct XFreeDeleter
{
    void operator()(void *data) const
    {
        if (data)
            XFree(data);
    }
};

// The bytes of a window property of 8-bit or 32-bit items.
QByteArray property(Display *display, Window window, const char *name, Atom type, int *format = nullptr,
                    long maxItems = 1 << 16)
{
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    const Atom atom = XInternAtom(display, name, False);
    // The length is given in 32-bit units: the default of 1 << 16 reads at most 256 KiB. What lies
    // beyond is left out without notice, since the remaining size in after is not looked at.
    if (XGetWindowProperty(display, window, atom, 0, maxItems, False, type, &actualType, &actualFormat, &items, &after,
                           &data)
        != Success)
        return QByteArray();
    const std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
    // A type of 0 (None) means that the window has no such property. That gives a null array,
    // while a property that exists but is empty gives an empty, non-null one; titleOf depends on
    // the difference.
    if (!data || actualType == 0)
        return QByteArray();
    if (format)
        *format = actualFormat;
    // Xlib hands 32-bit items as longs.
    const int itemBytes = actualFormat == 32 ? int(sizeof(long)) : actualFormat / 8;
    // Copies the bytes before owned frees them. Where long has 8 bytes, three 32-bit items make 24
    // bytes, so readers must step through the array by long and not by a 4-byte type.
    return QByteArray(reinterpret_cast<const char *>(data), int(items) * itemBytes);
}

// Gives 0 for a window without the property, which matches no ordinary process id.
qint64 pidOf(Display *display, Window window)
{
    const QByteArray pid = property(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (pid.size() < int(sizeof(long)))
        return 0;
    return *reinterpret_cast<const long *>(pid.constData());
}

QString titleOf(Display *display, Window window)
{
    const QByteArray name = property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
    // Falls back to WM_NAME only when the property is absent: an empty _NET_WM_NAME stays an empty
    // title. XA_STRING text is Latin-1, hence the other conversion.
    if (!name.isNull())
        return QString::fromUtf8(name);
    return QString::fromLatin1(property(display, window, "WM_NAME", XA_STRING));
}

} // namespace

QList<TopLevel> mappedWindowsOf(qint64 pid)
{
    QList<TopLevel> found;
    const DisplayConnection display = openDisplay();
    if (!display)
        return found;
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    // Looks at the root's direct children only, which the server lists from the bottom of the
    // stack to the top; the loop keeps that order.
    if (!XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count))
        return found;
    const std::unique_ptr<Window, XFreeDeleter> owned(children);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes = {};
        // IsViewable drops windows that are not mapped. As the parent here is the root, x and y
        // are positions on the screen.
        if (!XGetWindowAttributes(display.get(), children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (pidOf(display.get(), children[i]) != pid)
            continue;
        found.append({children[i], titleOf(display.get(), children[i]),
                      QRect(attributes.x, attributes.y, attributes.width, attributes.height)});
    }
    return found;
}

bool requestClose(unsigned long window)
{
    const DisplayConnection display = openDisplay();
    if (!display)
        return false;
    const Atom protocols = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
    Atom *supported = nullptr;
    int count = 0;
    // A window without the WM_PROTOCOLS property fails here; one that lists other protocols but
    // not WM_DELETE_WINDOW is refused after the loop.
    if (!XGetWMProtocols(display.get(), window, &supported, &count))
        return false;
    const std::unique_ptr<Atom, XFreeDeleter> owned(supported);
    bool takesPart = false;
    for (int i = 0; i < count; ++i)
        takesPart = takesPart || supported[i] == deleteWindow;
    if (!takesPart)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    // Format 32 makes the receiver read data.l: the protocol's atom first, then the time.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // An empty event mask sends the message to the client that created the window. True means that
    // it was sent, not that the window has closed, so a caller has to wait for that.
    const bool sent = XSendEvent(display.get(), window, False, NoEventMask, &event) != 0;
    XSync(display.get(), False);
    return sent;
}

QRect geometryOf(unsigned long window)
{
    const DisplayConnection display = openDisplay();
    XWindowAttributes attributes = {};
    if (!display || !XGetWindowAttributes(display.get(), window, &attributes))
        return QRect();
    // The position is relative to the window's parent, so it is one on the screen only for a
    // direct child of the root, such as mappedWindowsOf returns.
    return QRect(attributes.x, attributes.y, attributes.width, attributes.height);
}

QList<QSize> iconSizesOf(unsigned long window)
{
    QList<QSize> sizes;
    const DisplayConnection display = openDisplay();
    if (!display)
        return sizes;
    // Each picture: its width, its height, then width times height pixels;
    // room for a few of 256 x 256.
    const QByteArray icon = property(display.get(), window, "_NET_WM_ICON", XA_CARDINAL, nullptr, 1 << 20);
    const auto *items = reinterpret_cast<const long *>(icon.constData());
    const qint64 count = icon.size() / qint64(sizeof(long));
    // Steps from header to header: a 16 x 16 picture takes 2 + 256 items, so the next one starts
    // at 258. A picture whose pixels were cut off ends the list and is not counted.
    for (qint64 at = 0; at + 2 <= count;) {
        const long width = items[at];
        const long height = items[at + 1];
        if (width <= 0 || height <= 0 || width * height > count - at - 2)
            break;
        sizes << QSize(int(width), int(height));
        at += 2 + width * height;
    }
    return sizes;
}

bool moveToFront(unsigned long window, const QPoint &position)
{
    const DisplayConnection display = openDisplay();
    if (!display)
        return false;
    // Both calls are requests, and the result tells only that there was a display to send them to.
    XMoveWindow(display.get(), window, position.x(), position.y());
    XRaiseWindow(display.get(), window);
    XSync(display.get(), False);
    return true;
}

bool resize(unsigned long window, const QSize &size)
{
    const DisplayConnection display = openDisplay();
    if (!display)
        return false;
    // Both sides must be at least 1: the server rejects a zero size, and a negative one would wrap
    // to a huge unsigned number.
    XResizeWindow(display.get(), window, unsigned(size.width()), unsigned(size.height()));
    XSync(display.get(), False);
    return true;
}

bool chooseNextButton(unsigned long box, int places)
{
    const DisplayConnection display = openDisplay();
    if (!display)
        return false;
    // With places at 2 the keys are Tab, Tab, Space; with 0, Space alone presses the button in
    // focus. A negative number must not be passed, as it becomes the vector's size.
    std::vector<KeySym> keys(std::size_t(places), XK_Tab);
    keys.push_back(XK_space);
    for (const KeySym key : keys) {
        XEvent event{};
        event.xkey.display = display.get();
        event.xkey.window = box;
        event.xkey.root = DefaultRootWindow(display.get());
        event.xkey.time = CurrentTime;
        event.xkey.same_screen = True;
        // Events carry keycodes, so the key is looked up in the server's present keyboard mapping.
        // The state stays 0: no modifier is held.
        event.xkey.keycode = XKeysymToKeycode(display.get(), key);
        event.xkey.type = KeyPress;
        // The event goes to the box by its id, wherever the focus is; with propagation on, an
        // ancestor may get it if nobody selected key presses on the box itself.
        XSendEvent(display.get(), box, True, KeyPressMask, &event);
        event.xkey.type = KeyRelease;
        XSendEvent(display.get(), box, True, KeyReleaseMask, &event);
    }
    XSync(display.get(), False);
    return true;
}

bool pressFunctionKey(unsigned long window, int number)
{
    const DisplayConnection display = openDisplay();
    if (!display)
        return false;
    XEvent event{};
    event.xkey.display = display.get();
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display.get());
    event.xkey.time = CurrentTime;
    event.xkey.same_screen = True;
    // The function keys' symbols are consecutive, so 5 gives XK_F1 + 4, which is XK_F5.
    event.xkey.keycode = XKeysymToKeycode(display.get(), KeySym(XK_F1 + number - 1));
    event.xkey.type = KeyPress;
    XSendEvent(display.get(), window, True, KeyPressMask, &event);
    event.xkey.type = KeyRelease;
    XSendEvent(display.get(), window, True, KeyReleaseMask, &event);
    XSync(display.get(), False);
    return true;
}

unsigned long focusWindow()
{
    const DisplayConnection display = openDisplay();
    if (!display)
        return 0;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display.get(), &focus, &revert);
    // No focus at all is reported as None, which is 0 already and passes through the last return.
    if (focus == PointerRoot || focus == DefaultRootWindow(display.get()))
        return 0;
    return focus;
}

void focusRoot()
{
    const DisplayConnection display = openDisplay();
    if (!display)
        return;
    // PointerRoot is one of the values that focusWindow turns into 0, so the two agree after this
    // call.
    XSetInputFocus(display.get(), PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display.get(), False);
}

} // namespace XTopLevels
