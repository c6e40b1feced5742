/*
 * Builds arrival queries and keeps each one's path shape in step with its request. The
 * constructors funnel into the one that takes a request, which makes the shape from the leg count
 * and the thickness; copying and assignment make a new shape the same way, since a unique_ptr
 * cannot be copied.
 */
#include "compute/tfm/arrivalquery.h"

#include <algorithm>

namespace {

ArrivalRequest arrivalRequestOf(const PathLegs &legs, const QPointF &a, const QPointF &b, double surfaceMin,
                                double surfaceMax, const TfmBox &box, double thickness, const TfmElementSet *elements,
                                double samplingFrequency)
{
    ArrivalRequest request;
    request.legs = legs;
    request.apertureStart = a;
    request.apertureEnd = b;
    request.surfaceMin = surfaceMin;
    request.surfaceMax = surfaceMax;
    request.box = box;
    request.thickness = thickness;
    request.elements = elements;
    request.samplingFrequency = samplingFrequency;
    return request;
}

} // namespace

// The base is initialised before the shape, so legs and thickness are already the request's own
// when they are read here.
ArrivalQuery::ArrivalQuery(const ArrivalRequest &request)
    : ArrivalRequest(request)
    , shape(makePathShape(legs.legCount(), thickness))
{
}

ArrivalQuery::ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, double surfaceMin,
                           double surfaceMax, const TfmBox &box, double thickness, const TfmElementSet *elements,
                           double samplingFrequency)
    : ArrivalQuery(arrivalRequestOf(legs, a, b, surfaceMin, surfaceMax, box, thickness, elements, samplingFrequency))
{
}

// The ends may come in either order: x of 12 and 4 give the surface range 4 to 12.
ArrivalQuery::ArrivalQuery(const PathLegs &legs, const QPointF &a, const QPointF &b, const TfmBox &box,
                           double thickness, const TfmElementSet *elements, double samplingFrequency)
    : ArrivalQuery(legs, a, b, std::min(a.x(), b.x()), std::max(a.x(), b.x()), box, thickness, elements,
                   samplingFrequency)
{
}

ArrivalQuery::ArrivalQuery(const ArrivalQuery &other)
    : ArrivalQuery(static_cast<const ArrivalRequest &>(other))
{
}

ArrivalQuery &ArrivalQuery::operator=(const ArrivalQuery &other)
{
    if (this == &other)
        return *this;
    ArrivalRequest::operator=(other);
    // Has to follow the base assignment, or the shape would be made from the old legs and
    // thickness.
    shape = makePathShape(legs.legCount(), thickness);
    return *this;
}
