#pragma once

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// What the catalogue asks of the measurement group (a cursor point) that
// owns a node: its members by their place in the group's construction order,
// and the readings of the coordinate triples it builds one per axis index.
// The cursor point implements it; the catalogue, which lies below it, reaches
// it through the owner of a node. Callers hold the parameter lock.
class MeasurementGroup
{
public:
    virtual ~MeasurementGroup();

    // The member at the place, counted from 1; null when there is none.
    virtual const hmi::param::Param *memberAt(int position) const = 0;
    // The reading at the index (0 to 2) of the triple built for the axis
    // index; null when there is none.
    virtual const hmi::param::Param *coordinateReading(int axis, int index) const = 0;
};
