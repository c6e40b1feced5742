#pragma once

#include "views/framework/imageconstants.h" // the levels of the inline levelIndex

// Indexes into a view's colour table (8193 entries: 8190 colour levels, then
// the colours of the codes 32753 to 32755).

// The colour level of a signed 16-bit sample: 4095 for 0, 8189 for the
// highest level and above, the code colours for the three codes. Inline:
// the image steps call it for every pixel.
inline int levelIndex(int v)
{
    using namespace imageconstants;
    if (v < -levelMaximum)
        return 0;
    if (v < 0)
        return (v + levelMaximum) >> levelShift;
    if (v <= levelMaximum)
        return (v + positiveLevelBias) >> levelShift;
    switch (v) {
    case firstCode:
        return noDataColour;
    case secondCode:
        return secondCodeColour;
    case thirdCode:
        return belowThresholdColour;
    default:
        return topLevelColour;
    }
}
// The colour level of a fraction of the scale, clamped to 0 to 1: 4095 for 0
// and for a NaN, 8189 for 1.
int fractionIndex(double f);
