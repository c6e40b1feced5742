#pragma once

#include "support/hexception.h" // base class

class QString;

// Thrown when a client claims an object of the hardware layer that another
// client holds (code 4); the message names the object and the holder.
class HclBusyException : public HException
{
public:
    HclBusyException(const QString &objectName, const QString &owner);
};
