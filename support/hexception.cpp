#include "support/hexception.h"

#include "support/stacktrace.h"

#include <QStringList>

HException::HException(const QString &message, Code code)
    : m_message(message)
    , m_code(code)
{
    if (code == Internal)
        m_message += QStringLiteral("\nCall stack: ") + stackTrace(10).join(QLatin1Char('\n'));
}

HException::~HException() = default;

const char *HException::what() const noexcept
{
    // The buffer keeps the bytes alive until the next call or destruction.
    try {
        m_whatBuffer = message().toLocal8Bit();
    } catch (...) {
        m_whatBuffer.clear();
    }
    return m_whatBuffer.constData();
}

QString HException::message() const
{
    return m_message;
}
