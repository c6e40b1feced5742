#pragma once

#include <limits>

// One reading that a cursor class reports: the found flag and the point in
// one of its two forms, its steps along the file's index and scan axes, its
// amplitude and a second value. The builders fill every field but keep the
// earlier second value when they are given noSecondValue.
struct FoundPointReport
{
    // The second value of a reading that has none; no real reading takes it.
    static constexpr double noSecondValue = -1.0e300;
    // A second value that its inputs do not give: the readings show it
    // unavailable.
    static constexpr double unavailableSecondValue = std::numeric_limits<double>::quiet_NaN();

    FoundPointReport &fromIndexes(bool isFound, int sampleIndex, int beamIndex, int indexStep, int scanStep,
                                  double foundAmplitude, double foundSecondValue);
    FoundPointReport &fromCoordinates(bool isFound, double x, double y, double z, int indexStep, int scanStep,
                                      double foundAmplitude, double foundSecondValue);

    bool found = false;
    bool hasCoordinates = false;
    int index1 = 0;
    int index2 = 0;
    double coord1 = 0.0;
    double coord2 = 0.0;
    double coord3 = 0.0;
    int stepX = 0;
    int stepY = 0;
    double amplitude = 0.0;
    double secondValue = 0.0;
};
