#include "views/framework/colourindex.h"

#include "views/framework/imageconstants.h"

#include <cmath>

using namespace imageconstants;

int levelIndex(int v)
{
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

int fractionIndex(double f)
{
    // A NaN (0/0 of an empty range) would make the conversion undefined.
    const double clamped = std::isnan(f) ? 0.0 : std::fmin(std::fmax(f, 0.0), 1.0);
    return levelOriginColour + int(levelMaximum * clamped) / (1 << levelShift);
}
