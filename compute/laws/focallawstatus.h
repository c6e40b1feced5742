#pragma once

#include "config/scan/focallawcodes.h" // the codes

#include <QtGlobal>

// The result of every step of a focal-law computation: what failed, on
// which side, law or element (0 when none) and an extra integer. Thrown as
// it stands by the steps that cannot go on.
struct FocalLawStatus : FocalLawCodes
{
    constexpr FocalLawStatus() = default;
    constexpr FocalLawStatus(qint32 code, qint32 index, qint32 value)
        : code(code)
        , index(index)
        , value(value)
    {
    }

    qint32 code = Success;
    qint32 index = 0;
    qint32 value = 0;
};
