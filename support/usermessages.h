#pragma once

#include "support/usermessage.h" // the record and its constants, for every caller

#include <QList>
#include <QString>

class QByteArray;
class QObject;
class QWidget;

// Message and question boxes. Synchronous road: the show and ask functions,
// called in the interface thread only, show a modal box at once and return
// the Qt standard button that closed it. Queued road: the post functions,
// callable from any thread, record the request and return at once; the
// interface thread shows the waiting boxes later, one after another in
// posting order and never on top of another modal dialog. A request identical
// to one still waiting or on screen is dropped. The boxes are shown by the
// presenter that the widget layer installs (usermessagepresenter.h); without
// one, every box is written to the log instead and answers as if the box had
// been closed (Cancel for messages, No for questions).

int showUserMessage(int icon, const QString &text, const QString &title = QString(), const QString &details = QString(),
                    QWidget *parent = nullptr);
// Empty titles become the default title of the kind of message.
int showCriticalMessage(const QString &text, QString title = QString(), const QString &details = QString(),
                        QWidget *parent = nullptr);
int showWarningMessage(const QString &text, QString title = QString(), const QString &details = QString(),
                       QWidget *parent = nullptr);
int showInformationMessage(const QString &text, QString title = QString(), const QString &details = QString(),
                           QWidget *parent = nullptr);
// buttons: Qt standard-button flags. Closing the box without a button answers No.
int askQuestion(const QString &text, const QString &title, int buttons, int defaultButton,
                const QString &details = QString(), QWidget *parent = nullptr);
int askYesNoQuestion(const QString &text, QString title = QString(), int defaultButton = UserMessage::No,
                     QWidget *parent = nullptr);

// Show one record modally. A message identical to the box on screen is not
// shown again and answers Cancel.
int execMessageBox(const UserMessage &message);
int execQuestionBox(const UserMessage &message);

void postUserMessage(int icon, const QString &text, const QString &title = QString(),
                     const QString &details = QString(), QWidget *parent = nullptr);
// A Yes/No question; its answer reaches the receiver's slot, which takes one
// QMessageBox::StandardButtons argument, through a queued call. A question
// whose receiver is gone by the time it would be shown is dropped.
void postUserQuestion(const QString &text, const QString &title, const QString &details, int defaultButton,
                      QObject *receiver, const QString &slot, QWidget *parent = nullptr);

// Forgets a request that has been dealt with (its digest, userMessageDigest),
// so that an identical one is shown again.
void finishUserMessage(const QByteArray &digest);
// Takes the waiting requests out of the queue, in posting order. Their digests
// stay known, and identical requests dropped, until finishUserMessage.
QList<UserMessage> takePendingUserMessages();
bool hasPendingUserMessages();

// The boxes log when one is shown while the calling thread holds the global
// parameter lock. The parameter system, which sits above this library,
// installs the query that tells; null uninstalls it.
void setParameterLockQuery(bool (*isHeldByCallingThread)());
// False while no query is installed.
bool parameterLockHeldByCallingThread();
