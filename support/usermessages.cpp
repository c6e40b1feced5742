/*
 * Shows message and question boxes at once or queues them for the interface thread. The show and
 * ask functions build a record and run it through presentMessageBox, which uses the installed
 * presenter or the log. The post functions append the record to a mutex-guarded queue and wake the
 * dispatcher, which takes the whole queue and runs its records through the same exec functions. A
 * digest marks a posted request from posting until finishUserMessage, so repeats in between are
 * dropped.
 */
#include "support/usermessages.h"

#include "support/logging.h"
#include "support/usermessagedispatcher.h"
#include "support/usermessagepresenter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <atomic>

namespace {

// Has to equal the context in the QT_TRANSLATE_NOOP calls below, or the default titles stay
// untranslated.
const char kUserMessageContext[] = "UserMessage";

struct PendingRequests
{
    // Guards both the list and the digests, which have to change together when a request is
    // posted.
    QMutex mutex;
    QList<UserMessage> messages;
    // One digest per request that is waiting or on screen.
    QSet<QByteArray> digests;
};

PendingRequests &pending()
{
    // Built on first use, so code that runs during static initialisation can already post.
    static PendingRequests requests;
    return requests;
}

// The digest of the box on screen; touched by the interface thread only.
QByteArray &onScreenDigest()
{
    static QByteArray digest;
    return digest;
}

// Before main: the queue and the dispatcher, in the interface thread.
const bool g_messagesReady = (pending(), UserMessageDispatcher::instance(), true);

std::atomic<bool (*)()> g_lockQuery{nullptr};

QString defaultTitle(const QString &title, const char *fallback)
{
    return title.isEmpty() ? QCoreApplication::translate(kUserMessageContext, fallback) : title;
}

// Buttons and default button keep the record's defaults, and the slot stays null, which marks a
// plain message for the dispatcher.
UserMessage makeMessage(int icon, const QString &text, const QString &title, const QString &details, QWidget *parent)
{
    UserMessage message;
    message.icon = icon;
    message.text = text;
    message.title = title;
    message.details = details;
    message.parent = parent;
    return message;
}

// Without a presenter no box can be shown; the request goes to the log.
void logUnshown(const UserMessage &message)
{
    QString line = QStringLiteral("No interface to show the message \"") + message.text + QLatin1Char('"');
    if (!message.details.isEmpty())
        line += QStringLiteral(" (") + message.details + QLatin1Char(')');
    logWarning(line);
}

// Shows the record through the presenter; fallback is the answer when the
// modal run failed or nothing can be shown.
enum class MessageBoxKind {
    Message,
    Question
};

int presentMessageBox(const UserMessage &message, MessageBoxKind kind, const QByteArray &digest, int fallback)
{
    UserMessagePresenter *presenter = userMessagePresenter();
    if (!presenter) {
        logUnshown(message);
        finishUserMessage(digest);
        return fallback;
    }
    // Set before the modal run, because its event loop can lead back into execMessageBox, which
    // compares against it.
    onScreenDigest() = digest;
    const int answer =
        kind == MessageBoxKind::Question ? presenter->execQuestion(message) : presenter->execMessage(message);
    // Comes after the box has closed: until then a repeated post of a queued request is still
    // refused.
    finishUserMessage(digest);
    return answer == -1 ? fallback : answer;
}

// Posting A, A, B to an empty queue leaves A and B waiting with a single wake-up call.
void post(const UserMessage &message)
{
    const QByteArray digest = userMessageDigest(message);
    PendingRequests &requests = pending();
    QMutexLocker locker(&requests.mutex);
    // Also true for a request already taken from the list but not yet finished.
    if (requests.digests.contains(digest))
        return;
    // Just the first request in an empty queue schedules the dispatcher; later ones are taken
    // along by that call. The call is queued, so the slot does not run here under the lock, and
    // its own look at the queue waits until the record below is in place.
    if (requests.messages.isEmpty()) {
        QMetaObject::invokeMethod(UserMessageDispatcher::instance(), "showPendingMessages", Qt::QueuedConnection);
    }
    requests.messages.append(message);
    requests.digests.insert(digest);
}

} // namespace

int showUserMessage(int icon, const QString &text, const QString &title, const QString &details, QWidget *parent)
{
    return execMessageBox(makeMessage(icon, text, title, details, parent));
}

int showCriticalMessage(const QString &text, QString title, const QString &details, QWidget *parent)
{
    return showUserMessage(UserMessage::Critical, text, defaultTitle(title, QT_TRANSLATE_NOOP("UserMessage", "Error")),
                           details, parent);
}

int showWarningMessage(const QString &text, QString title, const QString &details, QWidget *parent)
{
    return showUserMessage(UserMessage::Warning, text, defaultTitle(title, QT_TRANSLATE_NOOP("UserMessage", "Warning")),
                           details, parent);
}

int showInformationMessage(const QString &text, QString title, const QString &details, QWidget *parent)
{
    return showUserMessage(UserMessage::Information, text,
                           defaultTitle(title, QT_TRANSLATE_NOOP("UserMessage", "Information")), details, parent);
}

int askQuestion(const QString &text, const QString &title, int buttons, int defaultButton, const QString &details,
                QWidget *parent)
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

// Returns Cancel without a second box when the same message is already on screen, as when a timer
// repeats it during the modal loop.
int execMessageBox(const UserMessage &message)
{
    const QByteArray digest = userMessageDigest(message);
    if (digest == onScreenDigest())
        return UserMessage::Cancel;
    return presentMessageBox(message, MessageBoxKind::Message, digest, UserMessage::Cancel);
}

// Unlike execMessageBox, this has no check for a repeat on screen. No is the answer when nothing
// can be shown or the modal run fails.
int execQuestionBox(const UserMessage &message)
{
    return presentMessageBox(message, MessageBoxKind::Question, userMessageDigest(message), UserMessage::No);
}

void postUserMessage(int icon, const QString &text, const QString &title, const QString &details, QWidget *parent)
{
    post(makeMessage(icon, text, title, details, parent));
}

void postUserQuestion(const QString &text, const QString &title, const QString &details, int defaultButton,
                      QObject *receiver, const QString &slot, QWidget *parent)
{
    UserMessage message = makeMessage(UserMessage::NoIcon, text, title, details, parent);
    message.defaultButton = defaultButton;
    message.receiver = receiver;
    message.receiverName = receiver ? receiver->objectName() : QString();
    // Must not be a null string: the dispatcher takes a record with a null slot for a plain
    // message and delivers no answer.
    message.slot = slot;
    post(message);
}

// Allows the same request to be posted again. The dispatcher also calls this for a question whose
// receiver is gone, as no box will do it then.
void finishUserMessage(const QByteArray &digest)
{
    {
        PendingRequests &requests = pending();
        QMutexLocker locker(&requests.mutex);
        requests.digests.remove(digest);
    }
    // Outside the locked block, since the mutex does not cover this value; it belongs to the
    // interface thread.
    onScreenDigest().clear();
}

QList<UserMessage> takePendingUserMessages()
{
    PendingRequests &requests = pending();
    QMutexLocker locker(&requests.mutex);
    QList<UserMessage> taken;
    // Empties the queue in one step, so the next post schedules a new dispatcher call. The digests
    // stay behind until each request is finished.
    taken.swap(requests.messages);
    return taken;
}

bool hasPendingUserMessages()
{
    PendingRequests &requests = pending();
    QMutexLocker locker(&requests.mutex);
    // A snapshot: another thread may post as soon as the lock is released.
    return !requests.messages.isEmpty();
}

void setParameterLockQuery(bool (*isHeldByCallingThread)())
{
    g_lockQuery.store(isHeldByCallingThread);
}

bool parameterLockHeldByCallingThread()
{
    // Loaded once, so that the null test and the call use the same pointer even if another thread
    // replaces it. Without a query the answer is false.
    bool (*const lockHeld)() = g_lockQuery.load();
    return lockHeld && lockHeld();
}
