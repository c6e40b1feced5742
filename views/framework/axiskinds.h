#pragma once

// The nine kinds of display axis, one class each. A kind names the reading
// of a cursor point that holds its coordinate; the coordinates x, y and z
// are the point's data coordinates, shown through its reference coordinates.

#include "views/framework/axiskind.h" // base class

// x, y or z of the point's data coordinates, by the index (0 to 2).
class DataCoordinateAxisKind : public AxisKind
{
public:
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const override;
    // The same coordinate of the point's reference coordinates.
    hmi::param::Param *valueNode(CursorMeasurements &point) const override;

protected:
    DataCoordinateAxisKind(int kindId, quint32 color, int index);
    hmi::param::Leaf *reading(CursorMeasurements &point) const override;

private:
    int m_index;
};

class AxisKindX : public DataCoordinateAxisKind
{
public:
    AxisKindX();
};

class AxisKindY : public DataCoordinateAxisKind
{
public:
    AxisKindY();
};

// The depth. With the offset correction on, a value set is taken from the
// start of the point's scan: the offset base of the scan is added.
class AxisKindZ : public DataCoordinateAxisKind
{
public:
    AxisKindZ();
    void setValue(CursorMeasurements &point, double value) const override;
};

// The beam (focal law) of the point, shown as the beam's angle on a scan of
// the beam kind.
class AxisKindFocalLaw : public AxisKind
{
public:
    AxisKindFocalLaw();
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const override;
    // The angle reading on a scan of the beam kind; the law index on any
    // other scan and when the point's scan cannot be found.
    hmi::param::Param *valueNode(CursorMeasurements &point) const override;

protected:
    hmi::param::Leaf *reading(CursorMeasurements &point) const override;
};

// The ultrasound position of the point, moved in steps of one sample.
class AxisKindMetalPath : public AxisKind
{
public:
    AxisKindMetalPath();
    // Links the depth, as the z kind does.
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const override;
    void moveBy(CursorMeasurements &point, double delta) const override;
    // The extent of the point's scan over its sample count; 0 (no
    // quantisation) for a scan without samples.
    double step(CursorMeasurements &point) const override;

protected:
    hmi::param::Leaf *reading(CursorMeasurements &point) const override;
};

class AxisKindAmplitude : public AxisKind
{
public:
    AxisKindAmplitude();
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const override;
    // To the nearest multiple of the step.
    void moveBy(CursorMeasurements &point, double delta) const override;

protected:
    hmi::param::Leaf *reading(CursorMeasurements &point) const override;
};

// The point's position on the view's scan axis.
class AxisKindSecondY : public AxisKind
{
public:
    AxisKindSecondY();
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const override;
    // The position seen from the probe.
    hmi::param::Param *valueNode(CursorMeasurements &point) const override;

protected:
    hmi::param::Leaf *reading(CursorMeasurements &point) const override;
};

// The point's position on the view's index axis; links carry its step
// number on that axis.
class AxisKindSecondX : public AxisKind
{
public:
    AxisKindSecondX();
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const override;
    // The position seen from the probe.
    hmi::param::Param *valueNode(CursorMeasurements &point) const override;

protected:
    hmi::param::Leaf *reading(CursorMeasurements &point) const override;
};

// The point's step number on the scan axis; black whatever the settings.
class AxisKindPlain : public AxisKind
{
public:
    AxisKindPlain();
    void copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const override;

protected:
    hmi::param::Leaf *reading(CursorMeasurements &point) const override;
};
