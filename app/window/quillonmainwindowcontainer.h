#pragma once

#include <QList>
#include <QObject> // base class
#include <QPointer>
#include <QStringList>

class QuillonMainWindow;

// The main windows of the process. It creates, closes and forgets them, and
// keeps the single-instance message (the application's messageReceived
// signal) connected to exactly one window: the first of its list once any
// window has closed. It deletes a window only through closeMainWindow.
class QuillonMainWindowContainer : public QObject
{
    Q_OBJECT

public:
    QuillonMainWindowContainer();
    ~QuillonMainWindowContainer() override;

    // A new window named "MainWindow_<count before it>", given the path to
    // open, registered, made the active window and shown. It is not made the
    // message's receiver: main connects the first window itself.
    QuillonMainWindow *createMainWindow(const QString &filePath);
    // The first window of the process, before the model is built: made
    // without its sheet, registered, made the active window and shown
    // (showBeforeItsModel). The caller finishes its start once the model is
    // there.
    QuillonMainWindow *showFirstMainWindow();
    // True when exactly one window is registered.
    bool isLastWindow() const;
    const QList<QuillonMainWindow *> &mainWindows() const { return m_mainWindows; }
    // The open files as the user knows them: the ids of the file nodes that
    // some window shows, in the order of the list of open files. A node that
    // no window shows (the model's start-up node) is none of them.
    QStringList shownFileIds() const;
    // The window that shows the file; null for none.
    QuillonMainWindow *windowShowing(const QString &fileId) const;

    // The object whose messageReceived(QString) signal carries the message:
    // the single-instance application, which main hands in. Without one the
    // windows receive no message.
    void setMessageSource(QObject *source);

    // Consumes exactly the key press Control+Shift+Alt+D (the developer's
    // chord), which the windows' key handlers hand in; every other event
    // passes unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Asks the window to close; a window that closes is forgotten and, with
    // bDelete, deleted once control is back in the event loop. Whatever the
    // answer, the first remaining window is the message's receiver after.
    void closeMainWindow(QuillonMainWindow *mainWindow, bool bDelete = true);
    // Asks every window to close, in order; the event loop ends with the last
    // window, and a window that refuses stays open and registered.
    void quit();

private:
    void connectMessage(QuillonMainWindow *window, bool connect) const;

    QList<QuillonMainWindow *> m_mainWindows;
    QPointer<QObject> m_ptrMessageSource;
};

// The one container of the process.
QuillonMainWindowContainer &mainWindowContainer();
