/*
 * Fills a report in one of its two forms and returns it, so a caller can build and pass it in one
 * expression.
 */
#include "views/cursors/foundpointreport.h"

FoundPointReport &FoundPointReport::fromIndexes(bool isFound, int sampleIndex, int beamIndex, int indexStep,
                                                int scanStep, double foundAmplitude, double foundSecondValue)
{
    found = isFound;
    // The coordinates keep what an earlier call left, so readers must go by this flag.
    hasCoordinates = false;
    index1 = sampleIndex;
    index2 = beamIndex;
    stepX = indexStep;
    stepY = scanStep;
    amplitude = foundAmplitude;
    // A NaN for an unavailable value compares unequal and is therefore stored.
    if (foundSecondValue != noSecondValue)
        secondValue = foundSecondValue;
    return *this;
}

FoundPointReport &FoundPointReport::fromCoordinates(bool isFound, double x, double y, double z, int indexStep,
                                                    int scanStep, double foundAmplitude, double foundSecondValue)
{
    found = isFound;
    hasCoordinates = true;
    coord1 = x;
    coord2 = y;
    coord3 = z;
    stepX = indexStep;
    stepY = scanStep;
    amplitude = foundAmplitude;
    if (foundSecondValue != noSecondValue)
        secondValue = foundSecondValue;
    return *this;
}
