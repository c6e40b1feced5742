#include "support/usermessagedispatcher.h"

#include "support/logging.h"
#include "support/usermessages.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace {

// Without a widget application no box can be made; the request goes to the
// log instead of aborting the process.
void logUnshown(const UserMessage &message)
{
    QString line = QStringLiteral("No interface to show the message \"") + message.text
                   + QLatin1Char('"');
    if (!message.details.isEmpty())
        line += QStringLiteral(" (") + message.details + QLatin1Char(')');
    logWarning(line);
}

} // namespace

UserMessageDispatcher *UserMessageDispatcher::instance()
{
    static UserMessageDispatcher dispatcher;
    return &dispatcher;
}

void UserMessageDispatcher::showPendingMessages()
{
    if (!hasPendingUserMessages())
        return;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        for (const UserMessage &message : takePendingUserMessages()) {
            logUnshown(message);
            finishUserMessage(userMessageDigest(message));
        }
        return;
    }
    if (QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        connect(dialog, SIGNAL(finished(int)), this, SLOT(showPendingMessages()),
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    for (const UserMessage &message : takePendingUserMessages()) {
        if (message.slot.isNull()) {
            execMessageBox(message);
            continue;
        }
        // Nobody is left to take the answer: asking would be pointless.
        if (!message.receiver) {
            finishUserMessage(userMessageDigest(message));
            continue;
        }
        const QMessageBox::StandardButtons answer(QFlag(execQuestionBox(message)));
        if (message.receiver) {
            QMetaObject::invokeMethod(message.receiver, message.slot.toLocal8Bit().constData(),
                                      Qt::QueuedConnection,
                                      Q_ARG(QMessageBox::StandardButtons, answer));
        }
    }
}
