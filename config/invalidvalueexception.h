#pragma once

#include "support/hexception.h" // base class

#include <QString>

// A value that cannot be used: a reason, the offending item's name and, for
// an exception made from a free text, that text. Thrown by value as a
// parameter error (code 2), caught wherever the program's exception is.
class InvalidValueException : public HException
{
public:
    // The reasons; stored reports rely on the numbers.
    enum Reason : quint32 {
        UnspecifiedReason = 0,
        OutOfRangeReason = 1,
        NotANumberReason = 2,
        MissingValueReason = 3,
        // A computed point list holds fewer than three points.
        TooFewPointsReason = 4,
        // Made from a free text.
        FreeTextReason = 5
    };

    InvalidValueException(quint32 reason, const QString &name);
    explicit InvalidValueException(const QString &text);
    // The copy keeps the message with the fields.
    InvalidValueException(const InvalidValueException &other);
    ~InvalidValueException() override;

    quint32 reason() const { return m_reason; }
    const QString &name() const { return m_name; }
    const QString &detail() const { return m_detail; }

    // The text of a reason; the default text for a code beyond the reasons.
    virtual QString reasonText(quint32 reason) const;
    // " (name)", or empty for an empty name.
    QString namePart() const;
    // The reason's text followed by the name part.
    QString fullText() const;
    // The full text, or the free text the exception was made from.
    QString message() const override;

private:
    quint32 m_reason;
    QString m_name;
    QString m_detail;
};
