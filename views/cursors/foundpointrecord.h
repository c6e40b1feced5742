#pragma once

// A found point as a cursor keeps it until its next commit: whether it was
// found, where (two data indexes or three coordinates, by hasCoordinates), at
// which index-axis and scan-axis step, and its readings.
struct FoundPointRecord
{
    bool valid = false;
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
