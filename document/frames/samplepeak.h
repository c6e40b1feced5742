#pragma once

#include <QtGlobal>

// The strongest sample found among a list of positions: its value and its
// position; both 0 when nothing was found.
class SamplePeak
{
public:
    virtual ~SamplePeak() = default;

    qint16 value = 0;
    qint32 index = 0;
};
