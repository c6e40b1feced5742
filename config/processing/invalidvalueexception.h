#pragma once

#include "support/hexception.h" // base class

// A value that the configuration cannot use: an HException of code 2 that
// carries the refused integer value and a message built from it.
class InvalidValueException : public HException
{
public:
    InvalidValueException(int value, const QString &text);
    ~InvalidValueException() override;

    int value() const { return m_value; }

private:
    int m_value;
};
