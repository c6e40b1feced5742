#pragma once

#include "views/framework/imageconstants.h"

#include <limits>

// A computed table entry truncated toward zero, or the no-data entry when
// the value has no 32-bit integer (a scale that was never set up, a NaN):
// converting such a value would be undefined.
inline qint32 truncatedEntry(double value)
{
    if (!(value > double(std::numeric_limits<qint32>::min()) - 1.0
          && value < double(std::numeric_limits<qint32>::max()) + 1.0))
        return imageconstants::noData;
    return qint32(value);
}

// A 64-bit sum as an entry, the no-data entry when it does not fit.
inline qint32 fittedEntry(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return imageconstants::noData;
    return qint32(value);
}
