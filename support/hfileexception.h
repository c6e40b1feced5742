#pragma once

#include "support/hexception.h"

// A failure of the frame-store container file (code 4): the message names the
// file and then the specific failure.
class HFileException : public HException
{
public:
    HFileException(const QString &fileName, const QString &detail);
};
