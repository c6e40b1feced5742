#pragma once

// The axis-aligned extent of a set of plane points. A negative width or
// height means that it holds no point yet.
struct ExtentRect
{
    static constexpr double emptySize = -1.0;

    double x = 0.0;
    double y = 0.0;
    double width = emptySize;
    double height = emptySize;

    // Grows the extent to contain (px, py); the first point gives it size 0.
    void include(double px, double py);
    bool isValid() const;
};
