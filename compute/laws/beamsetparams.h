#pragma once

#include <QtGlobal>

#include <bitset>

// What one focal-law computation is asked for: the kind of scan, how its
// beams are focused, the sweep or the stepped aperture, the element ranges
// with the elements that may fire, and the part. Lengths in millimetres,
// angles in radians, velocities in mm/µs. Filled from a scan by the
// configuration side for the length of one computation.
struct BeamSetParams
{
    // One bit an element of a side's probe: set when the element may fire.
    using ElementMask = std::bitset<4096>;

    // The numbers are the configuration's scan kinds, which line up with
    // them: 0 sweeps an angle, 1 and 6 step an aperture along the array,
    // the others make one law, one law an element or one law an element
    // pair by the flags below (4 and 5 pair equal transmit and receive
    // ranges).
    enum ScanType : quint32 {
        SweepScan = 0,
        LinearScan = 1,
        PlainScan = 2,
        TofdScan = 3,
        ElementPairScan = 4,
        ElementRangeScan = 5,
        SecondLinearScan = 6,
    };
    // 5 is handled as 2; 0 and 4 are refused by the linear generators.
    enum FocusingMode : quint32 {
        FocusingModeZero = 0,
        SoundPathFocusing = 1,
        TrueDepthFocusing = 2,
        ProjectionFocusing = 3,
        SampledArcFocusing = 4,
        TrueDepthFocusingB = 5,
    };

    quint32 scanType = SweepScan;
    quint32 focusingMode = SoundPathFocusing;
    double startAngle = 0.0;
    double stopAngle = 0.0;
    // Applied with the sign that leads from start to stop.
    double angleStep = 0.0;
    // Between two arc samples of the sampled pipe generator.
    double arcSampleSpacing = 0.0;
    bool unfocused = false;
    // The focal distance, depth or offset of the focusing mode.
    double focalDistance = 0.0;
    // Two probes working as a tandem pair.
    bool pairMode = false;
    // The part is a pipe: the pipe generators make the laws.
    bool cylindricalPart = false;
    // With perElementLaws clear: one law a pair of elements.
    bool elementPairLaws = false;
    bool perElementLaws = false;
    bool skipWedgeGeometry = false;
    // The pair generator searches the beam angles itself.
    bool autoPairAngle = false;
    // The second point of the pair generator's focal line.
    double secondFocusValue = 0.0;
    // Added to the index coordinate of every focal and entry point.
    double indexOffset = 0.0;
    // Active elements of a stepped aperture; elements between two
    // apertures, 0 for half-element stepping.
    quint32 aperture = 0;
    quint32 elementStep = 0;
    double partVelocity = 0.0;
    // Inclusive element ranges of the transmit (0) and receive (1) side.
    quint32 firstElement0 = 0;
    quint32 lastElement0 = 0;
    quint32 firstElement1 = 0;
    quint32 lastElement1 = 0;
    // The sampled pipe generator's sample counts.
    qint32 arcSampleCount = 0;
    qint32 radialSampleCount = 0;
    ElementMask transmitMask;
    ElementMask receiveMask;
    // The pipe.
    double outerRadius = 0.0;
    double partThickness = 0.0;
    double arcStart = 0.0;
    double arcOffset = 0.0;
    double extraPath = 0.0;
    // The part velocity with which a beam value converts the wedge path.
    double modeVelocity = 0.0;
};
