#pragma once

// The Qt warnings of a test without the offscreen platform's notices, which
// every shown box causes.
#include "common/offscreenwarnings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QMessageBox;

// What a test saw of one message box when it appeared.
struct SeenBox
{
    QString text;
    QString title;
    QString details;
    int icon = 0;
    int defaultButton = 0;
    bool inInterfaceThread = false;
    // Other dialogs on screen at that moment (message boxes included).
    int otherDialogsVisible = 0;
};

// Stands in for the user: a timer of the interface thread, which also fires
// inside the modal loops of the boxes, hands every message box that appears
// to the handler (by default a click on its first button). A box still open
// after a few seconds is closed and the test fails, so nothing blocks. Qt
// does not re-enter a timer that is still running: a handler that opens a box
// itself must do so from a single-shot timer.
class BoxDriver : public QObject
{
public:
    using Handler = std::function<void(QMessageBox *box)>;

    BoxDriver();
    void setHandler(const Handler &handler) { m_handler = handler; }
    const QList<SeenBox> &seen() const { return m_seen; }
    QStringList seenTexts() const;

    static void clickFirstButton(QMessageBox *box);
    // A handler that clicks the given standard button.
    static Handler clicking(int standardButton);
    // A handler that clicks the first button of the role (QMessageBox's
    // ButtonRole), for boxes of buttons of their own.
    static Handler clickingRole(int role);

private:
    void poll();

    QTimer m_timer;
    Handler m_handler;
    QList<SeenBox> m_seen;
};

// Processes events until the condition holds; false after the time-out.
bool processEventsUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
void processEventsFor(int milliseconds);
