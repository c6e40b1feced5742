#include "compute/tfm/arrivalquery.h"

#include <algorithm>

ArrivalQuery::ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, double surfaceMin,
                           double surfaceMax, const TfmBox &box, double thickness, const TfmElementSet *elements,
                           double samplingFrequency)
    : legs(legs)
    , apertureStart(a)
    , apertureEnd(b)
    , surfaceMin(surfaceMin)
    , surfaceMax(surfaceMax)
    , box(box)
    , shape(makePathShape(legs.legCount(), thickness))
    , elements(elements)
    , samplingFrequency(samplingFrequency)
{
}

ArrivalQuery::ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, const TfmBox &box,
                           double thickness, const TfmElementSet *elements, double samplingFrequency)
    : ArrivalQuery(legs, a, b, std::min(a.x(), b.x()), std::max(a.x(), b.x()), box, thickness, elements,
                   samplingFrequency)
{
}

ArrivalQuery::ArrivalQuery(const ArrivalQuery &other)
    : ArrivalQuery(other.legs, other.apertureStart, other.apertureEnd, other.surfaceMin, other.surfaceMax,
                   other.box, other.shape->thickness(), other.elements, other.samplingFrequency)
{
}

ArrivalQuery &ArrivalQuery::operator=(const ArrivalQuery &other)
{
    if (this == &other)
        return *this;
    shape = makePathShape(other.legs.legCount(), other.shape->thickness());
    legs = other.legs;
    apertureStart = other.apertureStart;
    apertureEnd = other.apertureEnd;
    surfaceMin = other.surfaceMin;
    surfaceMax = other.surfaceMax;
    box = other.box;
    elements = other.elements;
    samplingFrequency = other.samplingFrequency;
    return *this;
}
