#pragma once

#include <QtGlobal>

// Where a decoding stage looks for the lateral wave of a TOFD beam and where
// it puts it: the strongest sample of the polarity (+1 the highest, -1 the
// lowest) in [start, end] is moved onto the centre. A default window is the
// reset state, which tracks nothing.
struct TrackingWindow
{
    qint32 start = 0;
    qint32 end = 0;
    qint32 centre = 0;
    qint32 polarity = 1;
};
