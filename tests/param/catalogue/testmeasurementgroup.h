#pragma once

// A measurement group as the catalogue sees one: its members are its
// children in their order, and the readings of a coordinate triple are the
// nodes the test gives for the axis index.

#include "param/catalogue/measurementgroup.h"
#include "param/core/param.h"

#include <QHash>

class TestMeasurementGroup : public hmi::param::Param, public MeasurementGroup
{
public:
    using Param::Param;

    const hmi::param::Param *memberAt(int position) const override
    {
        return position >= 1 && position <= childCount() ? childAt(position - 1) : nullptr;
    }

    const hmi::param::Param *coordinateReading(int axis, int index) const override
    {
        return m_readings.value(qMakePair(axis, index));
    }

    void setCoordinateReading(int axis, int index, const hmi::param::Param *reading)
    {
        m_readings.insert(qMakePair(axis, index), reading);
    }

private:
    QHash<QPair<int, int>, const hmi::param::Param *> m_readings;
};
