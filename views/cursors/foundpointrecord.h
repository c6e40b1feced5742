#pragma once

#include <QtGlobal>

#include <array>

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

// A point as a box publishes it into one of its point groups: kind
// integerValues holds two integer values (the beam and the scan line, or
// the thickness and the beam), kind positionAndDepth a position pair and a
// depth; both carry the sample field, the scan position index and the
// amplitude in percent.
struct PointRecord
{
    enum Kind : int {
        integerValues = 0,
        positionAndDepth = 1
    };
    bool valid = false;
    Kind kind = integerValues;
    std::array<int, 2> values{};
    std::array<double, 2> position{};
    double depth = 0.0;
    int sampleField = 0;
    quint32 scanPositionIndex = 0;
    double amplitude = 0.0;
};
