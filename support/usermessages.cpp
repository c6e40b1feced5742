#include "support/usermessages.h"

#include "support/messagebox.h"
#include "support/usermessagedispatcher.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

static_assert(int(UserMessage::Critical) == int(QMessageBox::Critical)
                  && int(UserMessage::Question) == int(QMessageBox::Question),
              "icons must keep Qt's values");
static_assert(int(UserMessage::Ok) == int(QMessageBox::Ok)
                  && int(UserMessage::Yes) == int(QMessageBox::Yes)
                  && int(UserMessage::No) == int(QMessageBox::No)
                  && int(UserMessage::Cancel) == int(QMessageBox::Cancel),
              "buttons must keep Qt's values");

const char kUserMessageContext[] = "UserMessage";

struct PendingRequests
{
    QMutex mutex;
    QList<UserMessage> messages;
    // One digest per request that is waiting or on screen.
    QSet<QByteArray> digests;
};

PendingRequests &pending()
{
    static PendingRequests requests;
    return requests;
}

// The digest of the box on screen; touched by the interface thread only.
QByteArray &onScreenDigest()
{
    static QByteArray digest;
    return digest;
}

// Before main: the queue, the dispatcher in the interface thread, and the
// answer type that queued calls carry.
const bool g_messagesReady =
    (pending(), UserMessageDispatcher::instance(),
     qRegisterMetaType<QMessageBox::StandardButtons>("QMessageBox::StandardButtons"), true);

QString defaultTitle(const QString &title, const char *fallback)
{
    return title.isEmpty() ? QCoreApplication::translate(kUserMessageContext, fallback) : title;
}

UserMessage makeMessage(int icon, const QString &text, const QString &title,
                        const QString &details, QWidget *parent)
{
    UserMessage message;
    message.icon = icon;
    message.text = text;
    message.title = title;
    message.details = details;
    message.parent = parent;
    return message;
}

// Shows the box modally; fallback is the answer when the modal run failed.
int runModally(MessageBox &box, const UserMessage &message, int fallback)
{
    if (!message.details.isNull())
        box.setDetailedText(message.details);
    // Modal from the first show: some window managers refuse modality to a
    // window that is already visible.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
    if (box.exec() == -1)
        return fallback;
    return box.standardButton(box.clickedButton());
}

void post(const UserMessage &message)
{
    const QByteArray digest = userMessageDigest(message);
    PendingRequests &requests = pending();
    QMutexLocker locker(&requests.mutex);
    if (requests.digests.contains(digest))
        return;
    if (requests.messages.isEmpty()) {
        QMetaObject::invokeMethod(UserMessageDispatcher::instance(), "showPendingMessages",
                                  Qt::QueuedConnection);
    }
    requests.messages.append(message);
    requests.digests.insert(digest);
}

} // namespace

int showUserMessage(int icon, const QString &text, const QString &title, const QString &details,
                    QWidget *parent)
{
    return execMessageBox(makeMessage(icon, text, title, details, parent));
}

int showCriticalMessage(const QString &text, QString title, const QString &details,
                        QWidget *parent)
{
    return showUserMessage(UserMessage::Critical, text,
                           defaultTitle(title, QT_TRANSLATE_NOOP("UserMessage", "Error")), details,
                           parent);
}

int showWarningMessage(const QString &text, QString title, const QString &details, QWidget *parent)
{
    return showUserMessage(UserMessage::Warning, text,
                           defaultTitle(title, QT_TRANSLATE_NOOP("UserMessage", "Warning")),
                           details, parent);
}

int showInformationMessage(const QString &text, QString title, const QString &details,
                           QWidget *parent)
{
    return showUserMessage(UserMessage::Information, text,
                           defaultTitle(title, QT_TRANSLATE_NOOP("UserMessage", "Information")),
                           details, parent);
}

int askQuestion(const QString &text, const QString &title, int buttons, int defaultButton,
                const QString &details, QWidget *parent)
{
    UserMessage message = makeMessage(UserMessage::NoIcon, text, title, details, parent);
    message.buttons = buttons;
    message.defaultButton = defaultButton;
    return execQuestionBox(message);
}

int askYesNoQuestion(const QString &text, QString title, int defaultButton, QWidget *parent)
{
    return askQuestion(text, defaultTitle(title, QT_TRANSLATE_NOOP("UserMessage", "Question")),
                       UserMessage::Yes | UserMessage::No, defaultButton, QString(), parent);
}

int execMessageBox(const UserMessage &message)
{
    const QByteArray digest = userMessageDigest(message);
    if (digest == onScreenDigest())
        return UserMessage::Cancel;
    onScreenDigest() = digest;
    MessageBox box(message.icon, message.title, message.text, QMessageBox::Ok);
    const int answer = runModally(box, message, UserMessage::Cancel);
    finishUserMessage(digest);
    return answer;
}

int execQuestionBox(const UserMessage &message)
{
    const QByteArray digest = userMessageDigest(message);
    onScreenDigest() = digest;
    MessageBox box(UserMessage::Question, message.title, message.text,
                   QMessageBox::StandardButtons(QFlag(message.buttons)));
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(message.defaultButton));
    const int answer = runModally(box, message, UserMessage::No);
    finishUserMessage(digest);
    return answer;
}

void postUserMessage(int icon, const QString &text, const QString &title, const QString &details,
                     QWidget *parent)
{
    post(makeMessage(icon, text, title, details, parent));
}

void postUserQuestion(const QString &text, const QString &title, const QString &details,
                      int defaultButton, QObject *receiver, const QString &slot, QWidget *parent)
{
    UserMessage message = makeMessage(UserMessage::NoIcon, text, title, details, parent);
    message.defaultButton = defaultButton;
    message.receiver = receiver;
    message.receiverName = receiver ? receiver->objectName() : QString();
    message.slot = slot;
    post(message);
}

void finishUserMessage(const QByteArray &digest)
{
    {
        PendingRequests &requests = pending();
        QMutexLocker locker(&requests.mutex);
        requests.digests.remove(digest);
    }
    onScreenDigest().clear();
}

QList<UserMessage> takePendingUserMessages()
{
    PendingRequests &requests = pending();
    QMutexLocker locker(&requests.mutex);
    QList<UserMessage> taken;
    taken.swap(requests.messages);
    return taken;
}

bool hasPendingUserMessages()
{
    PendingRequests &requests = pending();
    QMutexLocker locker(&requests.mutex);
    return !requests.messages.isEmpty();
}
