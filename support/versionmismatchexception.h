#pragma once

#include "support/hexception.h"

// The refusal of a stored version by checkVersion. Code: the caller's when not
// 0, else 4 for data newer than expected and 3 for older data. The detail says
// which; the context is null until a loader sets it before rethrowing.
class VersionMismatchException : public HException
{
public:
    VersionMismatchException(const QString &what, unsigned found, unsigned expected, int code);
    // From ready texts; a code of 0 becomes 3.
    VersionMismatchException(const QString &message, const QString &detail, int code);
    ~VersionMismatchException() override;

    QString detail() const { return m_detail; }
    QString context() const { return m_context; }
    void setContext(const QString &context);

private:
    QString m_detail;
    QString m_context;
};
