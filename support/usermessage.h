#pragma once

#include <QPointer> // receiver guard held by value
#include <QString>

class QByteArray;
class QObject;
class QWidget;

// One message or question box as the message services describe it: a plain
// value, copied into the queue of waiting requests. Two requests are the same
// request when their keys (userMessageKey) are equal.
struct UserMessage
{
    // The values of Qt's message-box icons and standard buttons, for callers
    // that do not use widgets themselves.
    enum Icon {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };
    enum Button {
        Ok = 0x400,
        Yes = 0x4000,
        No = 0x10000,
        Cancel = 0x400000
    };

    int icon = NoIcon;
    QString text;
    // Empty: the default title of the box.
    QString title;
    // Null: no detailed text.
    QString details;
    // The caller's widget; never dereferenced, the box has no parent.
    QWidget *parent = nullptr;
    int buttons = Yes | No;
    int defaultButton = No;
    // Gets a queued question's answer; the guard forgets a receiver that is
    // deleted before the answer is known.
    QPointer<QObject> receiver;
    // The receiver's object name when the request was made: the key must not
    // change while the request waits, even if the receiver goes away.
    QString receiverName;
    // Name of the receiver's slot that takes the answer; null for messages.
    QString slot;
};

// Text, title, details, receiver name and slot (local 8-bit), then icon,
// buttons and default button in decimal, without separators.
QByteArray userMessageKey(const UserMessage &message);
// The SHA-1 digest of the key, by which waiting and shown requests are known.
QByteArray userMessageDigest(const UserMessage &message);
