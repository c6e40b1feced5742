/*
 * Builds the message from the refused value and appends a colon and the text only when there is
 * one, as in "The value 5 cannot be used: too large".
 */
#include "config/processing/invalidvalueexception.h"

InvalidValueException::InvalidValueException(int value, const QString &text)
    : HException(QStringLiteral("The value %1 cannot be used%2")
                     .arg(value)
                     .arg(text.isEmpty() ? QString() : QStringLiteral(": ") + text),
                 HException::TreeAccess)
    , m_value(value)
{
}

InvalidValueException::~InvalidValueException() = default;
