#pragma once

#include "config/processing/fittedcurve.h" // base class

class DgsEvaluator;

// The DGS curve of one beam: the main curve of the registration level
// computed from the scan's DGS settings and the probe's diagram, with one
// channel per tolerance (from the main curve, or computed for a reflector
// size while the tolerances are lengths). It calibrates the reference gain
// from an echo and gives the equivalent reflector size of one. Its sample
// axis is the node's evaluator.
class DgsCurve : public FittedCurve
{
public:
    // The three answers of a calibration.
    enum Calibration {
        Refused = -1,
        OutOfRange = 0,
        Calibrated = 1
    };

    static const char *const undefinedReferenceText;
    static const char *const outsideReferenceText;
    static const char *const calibratedText;

    DgsCurve(int id, const QSharedPointer<DgsEvaluator> &evaluator, CurveListener *listener);
    ~DgsCurve() override;

    // Inserts or replaces the point, fits the curve and its channels, and
    // tells the listener.
    int addPoint(double position, int sampleIndex, double value) override;
    void updateChannel(int channel) override;

    // The points of the main curve, computed afresh; a failure is logged
    // as a warning and leaves the curve without points. The point count.
    int rebuild();
    // The reference gain from an echo of amplitude a at a sample index.
    Calibration calibrateFromPoint(int sampleIndex, double amplitude);
    // The size, in the diagram's keys, of the reflector whose echo at the
    // sound path has the amplitude (percent of the main curve there); 0,
    // no value, for an amplitude not above 0 or not finite.
    double equivalentReflectorSize(double soundPath, double amplitude) const;

    QSharedPointer<DgsEvaluator> evaluator() const;
};
