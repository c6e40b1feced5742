/*
 * Reduces a request to a fixed-size digest for comparing requests. The parent and the receiver
 * pointer do not enter the key, so requests that differ just in these count as the same.
 */
#include "support/usermessage.h"

#include <QByteArray>
#include <QCryptographicHash>

QByteArray userMessageKey(const UserMessage &message)
{
    return message.text.toLocal8Bit() + message.title.toLocal8Bit() + message.details.toLocal8Bit()
        + message.receiverName.toLocal8Bit() + message.slot.toLocal8Bit() + QByteArray::number(message.icon)
        + QByteArray::number(message.buttons) + QByteArray::number(message.defaultButton);
}

QByteArray userMessageDigest(const UserMessage &message)
{
    return QCryptographicHash::hash(userMessageKey(message), QCryptographicHash::Sha1);
}
