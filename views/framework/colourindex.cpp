#include "views/framework/colourindex.h"

#include "views/framework/imageconstants.h"

#include <cmath>

using namespace imageconstants;

int fractionIndex(double f)
{
    // A NaN (0/0 of an empty range) would make the conversion undefined.
    const double clamped = std::isnan(f) ? 0.0 : std::fmin(std::fmax(f, 0.0), 1.0);
    return levelOriginColour + int(levelMaximum * clamped) / (1 << levelShift);
}
