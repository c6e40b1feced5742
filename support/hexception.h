#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The one exception type of the program: a message for the user and a code
// that tells the kind of failure. Internal-error messages carry the
// call-stack text. Thrown by value, caught by reference.
class HException : public std::exception
{
public:
    // The kinds of failure; handlers and stored logs rely on the numbers.
    enum Code : int {
        // A required object or result does not exist.
        MissingObject = 1,
        // Parameter-tree access: a missing child, an index out of range, a
        // refused value.
        TreeAccess = 2,
        // A required element is missing or unusable: a node without the parent
        // it needs, a file that cannot be read, a format older than accepted.
        MissingElement = 3,
        // File, format and document errors, a format newer than accepted.
        FileFormat = 4,
        // Internal and system errors.
        Internal = 5
    };

    HException(const QString &message, Code code);
    ~HException() override;

    const char *what() const noexcept override;
    virtual QString message() const;
    int code() const { return m_code; }

private:
    mutable QByteArray m_whatBuffer;
    QString m_message;
    int m_code;
};
