#include "config/scan/pointalongsegment.h"

Point3F pointAlongSegment(const Point3F &start, const Point3F &end, double distance)
{
    const Point3F along = end - start;
    const float length = along.norm();
    if (length == 0.0f)
        return start;
    return start + along * (static_cast<float>(distance) / length);
}
