#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The sub-sampling of a scan's samples (its subSamplingSelector): the first
// eight values keep one sample in 2 to the power of the value, the last lets
// the scan compute the factor. Files rely on the numbers.
enum NineWayChoice : qint32 {
    EverySampleSubSampling = 0,
    OneInTwoSubSampling = 1,
    OneInFourSubSampling = 2,
    OneInEightSubSampling = 3,
    OneInSixteenSubSampling = 4,
    OneInThirtyTwoSubSampling = 5,
    OneInSixtyFourSubSampling = 6,
    OneInOneHundredTwentyEightSubSampling = 7,
    AutomaticSubSampling = 8,
};
