#pragma once

#include "support/hexception.h"

#include <QString>

// A failure of the frame-store container file (code 4): the message names the
// file and then the specific failure.
class HFileException : public HException
{
public:
    HFileException(const QString &fileName, const QString &detail);

    // The specific failure alone, without the file's name.
    QString detail() const { return m_detail; }

private:
    QString m_detail;
};
