#pragma once

// The readings of a cursor point that mirror its record or compute from it:
// lazily computed leaves, children of the point, valid only while the point
// is. A mirror reading copies its record field on every read and never
// caches; the point marks it changed whenever that field changes.

#include "config/layers/cursormeasurements.h" // the readings read their point
#include "config/layers/linkableleaf.h"       // the coordinates link across cursors
#include "param/catalogue/catalogueparents.h" // the reading families
#include "param/catalogue/viewentryparents.h" // the amplitude's family
#include "param/core/coordinateframe.h"       // the cursor frame's base

#include <utility>

class ConfigRoot;
class LayerProperties;

// Whether a reading of the point is offered for editing: not on the second
// point of a gate or an interface gate, nor off the data, nor on a layer
// that is synchronised or whose level follows the peak. Under the lock.
bool isOfferedForEditing(const CursorMeasurements &point);
// The label of a reading: on the first two points of a freehand layer the
// text with the point's suffix, on any other point the text alone.
QString pointLabel(const CursorMeasurements &point, const QString &text);

// The angle family of the readings.
using ComputedDoubleLeafPsi = hmi::param::LinkableComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindK>>;

// The shape every reading shares: its point is its parent, and it is valid
// only while the point is.
template <typename Base>
class PointReading : public Base
{
public:
    template <typename... Args>
    PointReading(CursorMeasurements *point, const QString &name, Args &&...args)
        : Base(point, name, std::forward<Args>(args)...)
        , m_point(point)
    {
    }

    CursorMeasurements *point() const { return m_point; }

    // Writes the value through the reading's setter unless it is the unset
    // value (CursorPointRecord::unsetValue); a NaN is written. The setter's
    // result; false for the unset value.
    bool setUnlessUnset(double value)
    {
        if (value == CursorPointRecord::unsetValue)
            return false;
        return this->setVariant(value);
    }

    bool isValid(QString *message = nullptr) override
    {
        hmi::param::ParamLocker locker;
        if (!m_point->validate(message))
            return false;
        return Base::isValid(message);
    }

private:
    CursorMeasurements *m_point;
};

// The beam of the point, 0 to the last beam of the source scan.
class BeamIndexReading : public PointReading<LinkedLeaf<CursorParam>>
{
    HMI_PARAM_TYPE(BeamIndexReading, CursorParam)

public:
    BeamIndexReading(CursorMeasurements *point, const QString &name);
    ~BeamIndexReading() override;
    TenWayChoice axisKind() const override { return FocalLawAxisKind; }
    int minimum() const override { return 0; }
    // 1 when the scan cannot be read.
    int maximum() const override;
    bool setValue(const int &value) override;

protected:
    bool recompute() override;
};

// The sample of the point along its beam: up to the last sample while the
// point snaps to the data, without limit otherwise.
class SampleIndexReading : public PointReading<LinkedLeaf<CursorParam>>
{
    HMI_PARAM_TYPE(SampleIndexReading, CursorParam)

public:
    SampleIndexReading(CursorMeasurements *point, const QString &name);
    ~SampleIndexReading() override;
    TenWayChoice axisKind() const override { return SampleIndexAxisKind; }
    int minimum() const override { return 0; }
    int maximum() const override;
    bool setValue(const int &value) override;

protected:
    bool recompute() override;
};

// The amplitude at the point, never below its minimum: within the
// preferences' amplitude range, from 0 on a scan whose signal is rectified.
// Writing it stores the amplitude at the point and moves nothing.
class AmplitudeReading : public PointReading<LinkedLeaf<ComputedLeafDelta>>
{
    HMI_PARAM_TYPE(AmplitudeReading, ComputedLeafDelta)

public:
    // The limits of a point outside its layer's points.
    static constexpr double freeMaximum = 800.0;
    static constexpr double freeMinimum = -800.0;

    AmplitudeReading(CursorMeasurements *point, const QString &name);
    ~AmplitudeReading() override;
    TenWayChoice axisKind() const override { return AmplitudeAxisKind; }
    double minimum() const override;
    double maximum() const override;
    // In percent of the full scale, whatever unit its leaf class carries.
    int unitCode() const override;
    // Bounded into the limits; false, changing nothing, for an equal value,
    // a reading another transaction holds or a point of a locked layer.
    bool setValue(const double &value) override;

protected:
    bool recompute() override;

private:
    struct Limits
    {
        double lowest;
        double highest;
    };
    Limits limits() const;
    // Those of a point that is one of its layer's points or, if not, free.
    Limits limits(bool itemPoint) const;
    // The preferences' amplitude range; 0 when it cannot be read.
    double amplitudeRange(bool *found) const;
    bool rectifiedScan() const;
};

// The second value of a found point: the gate's echo amplitude relative to
// its curve or to the scan's full scale, in percent, NaN where unknown. Written by the gate
// with its found points; no limits and no lock, as the amplitude of a found
// point outside its layer's points.
class SecondValueReading : public PointReading<ComputedLeafDelta>
{
    HMI_PARAM_TYPE(SecondValueReading, ComputedLeafDelta)

public:
    SecondValueReading(CursorMeasurements *point, const QString &name);
    ~SecondValueReading() override;
    int unitCode() const override;
    // False, changing nothing, for an equal value (a NaN equals a NaN) or a
    // reading another transaction holds.
    bool setValue(const double &value) override;
    // A NaN is a second value that its inputs do not give: not valid.
    bool isValid(QString *message = nullptr) override;

protected:
    bool recompute() override;
};

// Both positions of the point bounded into the limits of its two position
// readings, through one lookup of the configuration: up to each minimum
// first, then down to each maximum. A failed lookup is logged for both
// readings and bounds both into 0 to 0. The layer is the point's, found
// by the caller.
void boundPositions(const CursorMeasurements &point, const LayerProperties &layer, double &indexPosition,
                    double &scanPosition);

// The positions of the point on the view's index and scan axes.
class IndexPositionReading : public PointReading<ComputedDoubleLeafUpsilon>
{
    HMI_PARAM_TYPE(IndexPositionReading, ComputedDoubleLeafUpsilon)

public:
    // The encoded index axis's positions, one step at a time; 0 and 1 unencoded.
    double minimum() const override;
    double maximum() const override;
    double singleStep() const override;

    IndexPositionReading(CursorMeasurements *point, const QString &name);
    ~IndexPositionReading() override;
    bool setValue(const double &value) override;

protected:
    bool recompute() override;
};

class ScanPositionReading : public PointReading<LinkedLeaf<ComputedDoubleLeafUpsilon>>
{
    HMI_PARAM_TYPE(ScanPositionReading, ComputedDoubleLeafUpsilon)

public:
    // The encoded scan axis's positions, one step at a time; unencoded, the
    // frames of the inspection one by one.
    double minimum() const override;
    double maximum() const override;
    double singleStep() const override;

    ScanPositionReading(CursorMeasurements *point, const QString &name);
    ~ScanPositionReading() override;
    TenWayChoice axisKind() const override { return SecondYAxisKind; }
    bool setValue(const double &value) override;

protected:
    bool recompute() override;
};

// A data coordinate of the point: x, y or z of its record by the index.
class DataCoordinateReading : public PointReading<LinkedLeaf<ComputedDoubleLeafUpsilon>>
{
    HMI_PARAM_TYPE(DataCoordinateReading, ComputedDoubleLeafUpsilon)

public:
    DataCoordinateReading(CursorMeasurements *point, const QString &name, int index);
    ~DataCoordinateReading() override;
    // x, y and z by the index.
    TenWayChoice axisKind() const override { return static_cast<TenWayChoice>(XAxisKind + m_index); }
    bool setValue(const double &value) override;

    int index() const { return m_index; }

protected:
    bool recompute() override;

private:
    int m_index;
};

// The position of the point's sample on the ultrasound axis.
class UltrasoundPositionReading : public PointReading<LinkedLeaf<ComputedDoubleLeafBravo>>
{
    HMI_PARAM_TYPE(UltrasoundPositionReading, ComputedDoubleLeafBravo)

public:
    // Half a sample: positions go to the nearest sample.
    static constexpr double roundingOffset = 0.5;
    // A gate's two points are its start and its end.
    QString labelText() const override;

    UltrasoundPositionReading(CursorMeasurements *point, const QString &name);
    ~UltrasoundPositionReading() override;
    TenWayChoice axisKind() const override { return MetalPathAxisKind; }
    // Moves the point to the sample nearest to the position, on its beam,
    // inside the layer's edit scope: at or before the axis start the first
    // sample, at or beyond its end the sample count. False, moving nothing,
    // for a point of a locked layer, an equal value, a reading another
    // transaction holds, or a step back from a point already at the start.
    // Throws as LayerProperties::fileNodeOf without a source scan.
    bool setValue(const double &value) override;

protected:
    bool recompute() override;
};

// The angle of the point's beam, in degrees.
class BeamAngleReading : public PointReading<ComputedDoubleLeafPsi>
{
    HMI_PARAM_TYPE(BeamAngleReading, ComputedDoubleLeafPsi)

public:
    // The limits where the scan's type gives none of its own: plain scans
    // from straight down to the side, other types and failed lookups both
    // ways; the margin below a sweep's first angle.
    static constexpr double startAngleMargin = 1.0;
    static constexpr double plainMaximum = 90.0;
    static constexpr double otherMinimum = -90.0;
    static constexpr double otherMaximum = 90.0;
    static constexpr double fallbackMinimum = -180.0;
    static constexpr double fallbackMaximum = 180.0;
    // By the scan's type: a sweep's angles, the one angle of a secondary TFM
    // scan both ways, a plain scan's quadrant.
    double minimum() const override;
    double maximum() const override;
    // A sweep's angular resolution, at least a degree; else a degree.
    double singleStep() const override;

    BeamAngleReading(CursorMeasurements *point, const QString &name);
    ~BeamAngleReading() override;
    bool setValue(const double &value) override;

protected:
    bool recompute() override;
};

// Whether both indexes of the point are set.
class OnDataReading : public PointReading<ComputedFlagLeaf>
{
    HMI_PARAM_TYPE(OnDataReading, ComputedFlagLeaf)

public:
    OnDataReading(CursorMeasurements *point, const QString &name);
    ~OnDataReading() override;

protected:
    bool recompute() override;
};

// The frame at the point's view position: the identity translated by the
// index position along x and the scan position along y.
class CursorFrame : public hmi::param::CoordinateFrame
{
    HMI_PARAM_TYPE(CursorFrame, hmi::param::CoordinateFrame)

public:
    CursorFrame(CursorMeasurements *point, const QString &name);
    ~CursorFrame() override;
    bool compute() override;
    // The configuration root of the file that holds the layer's source scan,
    // which need not be the file of the layer itself. Throws HException when
    // the layer's source names no scan or the scan lies in no configuration.
    virtual ConfigRoot *configRoot() const;

private:
    CursorMeasurements *m_point;
};

// The index of the point's sample over all beams; -1 off the data.
class DataIndexReading : public PointReading<CursorParam>
{
    HMI_PARAM_TYPE(DataIndexReading, CursorParam)

public:
    DataIndexReading(CursorMeasurements *point, const QString &name);
    ~DataIndexReading() override;

protected:
    bool recompute() override;
};

// The step number of the point on an encoder axis: on an encoded axis the
// number of steps from the axis's start, to the nearest step with halves away
// from zero; otherwise the position truncated, counting frames or indexes.
// A step length that is not positive gives 0 with an error line.
class StepReading : public PointReading<LinkedLeaf<CursorParam>>
{
public:
    StepReading(CursorMeasurements *point, const QString &name, bool indexAxis);
    ~StepReading() override;
    int minimum() const override { return 0; }
    // The axis's last step; unencoded the scan axis counts the frames. 0 with
    // an error line when the encoders cannot be read.
    int maximum() const override;
    QString labelText() const override;
    bool isEditable() const override;
    // Moves the point to the step's position on the axis (the axis origin
    // plus the steps), inside the layer's edit scope. False, moving nothing,
    // for a point of a locked layer, an equal step, a reading another
    // transaction holds, or encoders that cannot be read (logged).
    bool setValue(const int &value) override;

protected:
    bool recompute() override;

private:
    bool m_indexAxis;
};

class IndexStepReading : public StepReading
{
    HMI_PARAM_TYPE(IndexStepReading, CursorParam)

public:
    IndexStepReading(CursorMeasurements *point, const QString &name);
    ~IndexStepReading() override;
    TenWayChoice axisKind() const override { return SecondXAxisKind; }
};

class ScanStepReading : public StepReading
{
    HMI_PARAM_TYPE(ScanStepReading, CursorParam)

public:
    ScanStepReading(CursorMeasurements *point, const QString &name);
    ~ScanStepReading() override;
    TenWayChoice axisKind() const override { return PlainAxisKind; }
};

// The point's view position seen through the probe frame of the layer's
// source scan: its index (x) or scan (y) coordinate there. Its limits are
// those of the position reading carried through the same frame.
class ProbeOffsetReading : public PointReading<ComputedDoubleLeafUpsilon>
{
public:
    ProbeOffsetReading(CursorMeasurements *point, const QString &name, bool indexAxis);
    ~ProbeOffsetReading() override;
    double minimum() const override;
    double maximum() const override;
    bool isValid(QString *message = nullptr) override;
    QString labelText() const override;
    bool isEditable() const override;
    // Moves the point to the view position that the probe frame carries to
    // the offset, bounded by the position's limits. False, moving nothing,
    // for a point of a locked layer, a value that is no finite number or
    // equals the current one, and a move that leaves the positions as they
    // were; false, with an error line, when the probe frame cannot be read.
    bool setValue(const double &value) override;

protected:
    bool recompute() override;

private:
    // The position reading whose coordinate the offset shows.
    hmi::param::Leaf *positionReading() const;
    // The offset's coordinate of the view position through the probe frame.
    double throughProbe(const hmi::param::CoordinateFrame::DoublePoint &position) const;
    // The same for a limit of the position, the other coordinate 0; 0 with
    // an error line without a probe frame.
    double limitThroughProbe(double position) const;

    bool m_indexAxis;
};

class ProbeIndexOffsetReading : public ProbeOffsetReading
{
    HMI_PARAM_TYPE(ProbeIndexOffsetReading, ComputedDoubleLeafUpsilon)

public:
    ProbeIndexOffsetReading(CursorMeasurements *point, const QString &name);
    ~ProbeIndexOffsetReading() override;
};

class ProbeScanOffsetReading : public ProbeOffsetReading
{
    HMI_PARAM_TYPE(ProbeScanOffsetReading, ComputedDoubleLeafUpsilon)

public:
    ProbeScanOffsetReading(CursorMeasurements *point, const QString &name);
    ~ProbeScanOffsetReading() override;
};
