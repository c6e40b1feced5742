#include "config/invalidvalueexception.h"

#include <QCoreApplication>

namespace {

const char *const kInvalidValueContext = "InvalidValueException";

QString textOfReason(quint32 reason)
{
    switch (reason) {
    case InvalidValueException::OutOfRangeReason:
        return QCoreApplication::translate(kInvalidValueContext, "The value is out of range.");
    case InvalidValueException::NotANumberReason:
        return QCoreApplication::translate(kInvalidValueContext, "The value is not a number.");
    case InvalidValueException::MissingValueReason:
        return QCoreApplication::translate(kInvalidValueContext, "The value is missing.");
    case InvalidValueException::TooFewPointsReason:
        return QCoreApplication::translate(kInvalidValueContext, "Fewer than three points make no curve or outline.");
    default:
        return QCoreApplication::translate(kInvalidValueContext, "The value cannot be used.");
    }
}

} // namespace

InvalidValueException::InvalidValueException(quint32 reason, const QString &name)
    : HException(textOfReason(reason), TreeAccess)
    , m_reason(reason)
    , m_name(name)
{
}

InvalidValueException::InvalidValueException(const QString &text)
    : HException(text, TreeAccess)
    , m_reason(FreeTextReason)
    , m_detail(text)
{
}

InvalidValueException::InvalidValueException(const InvalidValueException &other)
    : HException(other.HException::message(), TreeAccess)
    , m_reason(other.m_reason)
    , m_name(other.m_name)
    , m_detail(other.m_detail)
{
}

InvalidValueException::~InvalidValueException() = default;

QString InvalidValueException::reasonText(quint32 reason) const
{
    return textOfReason(reason);
}

QString InvalidValueException::namePart() const
{
    return m_name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_name, 0, QLatin1Char(' '));
}

QString InvalidValueException::fullText() const
{
    return QStringLiteral("%1%2").arg(reasonText(m_reason), namePart());
}

QString InvalidValueException::message() const
{
    return m_reason == FreeTextReason ? m_detail : fullText();
}
