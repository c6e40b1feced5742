#pragma once

#include "config/processing/generaldgsdiagram.h"

#include <QSharedPointer>

class DgsEvaluator;

// One DGS evaluation: the evaluator and the diagram fetched for it. It
// answers the lookups of the diagram (keys by position, curves, points and
// the gain of any size at any distance) and the two values read through
// the evaluator, the reference key and the near-field length. Unusable
// inputs give dgs::kInvalidValue, not an exception.
class DgsDiagramContext
{
public:
    // The evaluator's diagram; none without an evaluator.
    explicit DgsDiagramContext(const QSharedPointer<DgsEvaluator> &evaluator);
    // A given diagram, for evaluations that need no evaluator.
    DgsDiagramContext(const QSharedPointer<DgsEvaluator> &evaluator, const DgsDiagram &diagram);

    DgsEvaluator *evaluator() const { return m_evaluator.data(); }

    // The key of the reference reflector by its kind: the back-wall marker,
    // the disc's size, or the disc that a side-drilled hole at the current
    // distance equals.
    double referenceKey() const;
    // A side-drilled hole of the reference size at distance d as a disc,
    // for the wavelength; invalid within the near field and for holes not
    // above the smallest.
    double sdhEquivalentSize(double wavelength, double distance) const;
    // D² f / (c1 v c2); invalid for a frequency or velocity not above 0 and
    // below the lower bound.
    double nearFieldLength() const;

    int lastKeyIndex() const;
    bool isAtOrBeyondLastKey(double q) const;
    double key(int i) const;
    int keyIndexFromTop(double x) const;
    int keyIndexFromBottom(double x) const;
    // The fractional position of a size among the keys; 0 for the back-wall
    // marker and for sizes above every key.
    double keyIndexOf(double x) const;
    DoubleListValue curve(int i) const;
    int lastPointIndex(int i) const;
    Point2D point(int i, int j) const;
    double pointIndexOf(int i, double d) const;
    double curveMinimum(int i) const;
    double minimumAt(double q) const;
    double valueAtPointIndex(int i, double t) const;
    double gainOnCurve(int i, double d) const;
    double gainAtFraction(double q, double d) const;
    double gainAt(double size, double d) const;
    DoubleListValue curveAtFraction(double r) const;

    static DoubleListValue resampleOnto(const DoubleListValue &a, const DoubleListValue &b);
    static DoubleListValue blendCurves(const DoubleListValue &a, const DoubleListValue &b, double t);
    // The straight line through (x0, y0) and (x1, y1) at x; y0, with the
    // failure logged, when x0 and x1 coincide.
    static double interpolateLinear(double x0, double x1, double y0, double y1, double x);

private:
    QSharedPointer<DgsEvaluator> m_evaluator;
    DgsDiagram m_diagram;
};
