#pragma once

#include <QList>
#include <QPolygon>
#include <QRgb>

class FrameDecoder;
class TofdScanConfig;

// What the scan-over-depth views take of a TOFD scan's lateral-wave
// settings: the straightening window that the decoding tracks the wave in,
// and the bands that mark the window and the removal zone on the picture.
// Fractions are shares of the scan's samples, from its start time (0) to
// its stop time (1). The caller holds the parameter lock.
class TofdStraightening
{
public:
    // A marked band between two fractions of the depth side.
    struct Band
    {
        double from = 0.0;
        double to = 0.0;
        QRgb colour = 0;
    };
    // The straightening window, and the removal zone.
    static constexpr QRgb windowBandColour = 0x40008000;
    static constexpr QRgb removalBandColour = 0x50FFA500;

    explicit TofdStraightening(const TofdScanConfig &tofd);

    // The share of the samples at a time of the scan's range; 0 for a range
    // of no extent.
    double fraction(double time) const;

    // With straightening off: no straightening and the reset window. On:
    // the window of the lateral wave's position J give or take its tolerance
    // N over the S samples, start, end and centre each truncated toward
    // zero (trunc(S x fraction(J - N)) and so on), and the polarity -1 for a
    // polarity setting of 0, else +1. A window beyond the int range, or a
    // scan range of no extent, straightens nothing; false then, true
    // otherwise.
    bool fillWindow(int samples, FrameDecoder &decoder) const;
    // The window band while straightening and its indicators are on, then
    // the removal band while the removal and its indicators are on.
    QList<Band> bands() const;

    // The closed band polygon of the fractions a and b of the depth side
    // across the whole scan axis of a w x h picture: rows h a to h b in
    // layout modes 0 and 1, columns w a to w b otherwise.
    static QPolygon bandPolygon(double a, double b, int width, int height, int layoutMode);

private:
    const TofdScanConfig &m_tofd;
};
