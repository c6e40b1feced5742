#pragma once

#include "document/stages/trackingwindow.h" // filled by value

// The sample span of a TOFD A-scan: the values P and Q, on the scale of the
// lateral-wave position, at its first sample and at the end of its samples
// (the scan's start and stop times), and the fractions of the span that the
// straightening window and the removal zone cover.
class TofdSampleSpan
{
public:
    TofdSampleSpan(double first, double end)
        : m_first(first)
        , m_end(end)
    {
    }

    // A span of no extent, or not a number, places nothing.
    bool isValid() const;
    // (v - P) / (Q - P); 0 for an invalid span.
    double fraction(double v) const;

    // The tracking window of n samples around the lateral wave at m with
    // tolerance t, as the decoder tracks it: start and end truncated, the
    // centre rounded with halves up; polarity -1 for a polarity setting of
    // 0, else +1. False for an invalid span or a window beyond the int range.
    bool trackingWindow(int n, double m, double t, int polaritySetting, TrackingWindow *window) const;

private:
    double m_first;
    double m_end;
};
