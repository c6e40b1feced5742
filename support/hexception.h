#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one exception type of the program: a message for the user and a code
// that tells the kind of failure (1 missing object, 2 tree access, 3 missing
// or unusable element, 4 file and format errors, 5 internal errors). Code-5
// messages carry the call-stack text. Thrown by value, caught by reference.
class HException : public std::exception
{
public:
    HException(const QString &message, int code);
    ~HException() override;

    const char *what() const noexcept override;
    virtual QString message() const;
    int code() const { return m_code; }

private:
    mutable QByteArray m_whatBuffer;
    QString m_message;
    int m_code;
};
