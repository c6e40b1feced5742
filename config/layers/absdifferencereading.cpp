#include "config/layers/absdifferencereading.h"

AxisDifferenceReading::~AxisDifferenceReading() = default;
PathDifferenceReading::~PathDifferenceReading() = default;
AmplitudeDifferenceReading::~AmplitudeDifferenceReading() = default;
FocalLawDifferenceReading::~FocalLawDifferenceReading() = default;
