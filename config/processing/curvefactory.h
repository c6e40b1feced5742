#pragma once

#include <QSharedPointer>

class Curve;
class CurveListener;
class SampleAxis;

// Makes the empty curve of one beam for a data-processing node: its id is
// the beam index, it holds the source and reports to the listener. The base
// makes plain curves; each node kind's factory makes its own curve class.
class CurveFactory
{
public:
    CurveFactory() = default;
    virtual ~CurveFactory();

    CurveFactory(const CurveFactory &) = delete;
    CurveFactory &operator=(const CurveFactory &) = delete;

    virtual QSharedPointer<Curve> createCurve(int index, const QSharedPointer<SampleAxis> &source,
                                              CurveListener *listener) const;
};
