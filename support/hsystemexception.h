#pragma once

#include "support/hexception.h"

// A failed call of the threads library (code 5, so the message carries the
// call stack). The message names the object, the call, the error number and
// the system's text for it.
class HSystemException : public HException
{
public:
    HSystemException(const char *objectName, const char *callName, int errorNumber);
};
