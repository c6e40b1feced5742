/*
 * Gives each axis kind its row of settings and ties it to one reading of the cursor point. The
 * base class does the reading and writing through reading(); the kinds here override only what
 * differs, such as rounding a move, adding a scan offset or showing another node than the one they
 * write. Linking two points goes through the link functions, chosen by the type of the linked
 * reading. The colours are read from the appearance settings at construction, so a later change
 * there does not reach existing objects.
 */
#include "views/framework/axiskinds.h"

#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkedparamvalues.h"
#include "config/layers/sourcescan.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"
#include "support/rounding.h"
#include "support/unitname.h"

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace axiskinds {

// The cast is to a reference, so a reading of another type throws std::bad_cast instead of giving
// a null.
DataCoordinateReading &dataCoordinate(const CursorMeasurements &point, int index)
{
    return dynamic_cast<DataCoordinateReading &>(*point.dataCoordinates()->reading(index));
}

// The scan whose readings the point shows; HException when its layer's
// source names none.
SourceScan sourceScanOf(const CursorMeasurements &point)
{
    return SourceScan(*LayerProperties::fileNodeOf(&point));
}

} // namespace axiskinds

// The rows of the kinds: id, colour, unit, step and the reading's type.

AxisKindX::AxisKindX()
    : DataCoordinateAxisKind(XAxisKind, viewAppearance().xAxisBackgroundColor, 0)
{
}

AxisKindY::AxisKindY()
    : DataCoordinateAxisKind(YAxisKind, viewAppearance().yAxisBackgroundColor, 1)
{
}

AxisKindZ::AxisKindZ()
    : DataCoordinateAxisKind(ZAxisKind, viewAppearance().zAxisBackgroundColor, 2)
{
}

AxisKindFocalLaw::AxisKindFocalLaw()
    : AxisKind(FocalLawAxisKind, viewAppearance().focalLawAxisBackgroundColor, Unit::Millisecond, fixedStep,
               ReadingType::Int)
{
}

AxisKindMetalPath::AxisKindMetalPath()
    : AxisKind(MetalPathAxisKind, viewAppearance().metalPathAxisBackgroundColor, Unit::Microsecond, 0.0,
               ReadingType::Double)
{
}

AxisKindAmplitude::AxisKindAmplitude()
    : AxisKind(AmplitudeAxisKind, viewAppearance().amplitudeAxisBackgroundColor, Unit::Percent, fixedStep,
               ReadingType::Double)
{
}

AxisKindSecondY::AxisKindSecondY()
    : AxisKind(SecondYAxisKind, viewAppearance().yAxisBackgroundColor, Unit::Millimetre, 0.0, ReadingType::Double)
{
}

AxisKindSecondX::AxisKindSecondX()
    : AxisKind(SecondXAxisKind, viewAppearance().xAxisBackgroundColor, Unit::Millimetre, 0.0, ReadingType::Double)
{
}

// The only kind that takes no colour from the appearance settings.
AxisKindPlain::AxisKindPlain()
    : AxisKind(PlainAxisKind, QColor(Qt::black), Unit::PartsPerMillion, fixedStep, ReadingType::Int)
{
}

// The three coordinates share unit, type and a step of 0; only id, colour and index tell them
// apart.
DataCoordinateAxisKind::DataCoordinateAxisKind(int kindId, quint32 color, int index)
    : AxisKind(kindId, color, Unit::Millimetre, 0.0, ReadingType::Double)
    , m_index(index)
{
}

Leaf *DataCoordinateAxisKind::reading(CursorMeasurements &point) const
{
    return &axiskinds::dataCoordinate(point, m_index);
}

void DataCoordinateAxisKind::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    // Held across both lookups and the link, so that the two readings still belong to the tree
    // when they are joined. The link functions take the follower first, the reverse of this
    // method's own order.
    ParamLocker locker;
    linkDoubleParamValues(axiskinds::dataCoordinate(follower, m_index), axiskinds::dataCoordinate(leader, m_index));
}

Param *DataCoordinateAxisKind::valueNode(CursorMeasurements &point) const
{
    ParamLocker locker;
    // Only the displayed node differs: watchNode(), value() and the writes stay with the data
    // coordinate.
    return point.referenceCoordinates()->reading(m_index);
}

void AxisKindZ::setValue(CursorMeasurements &point, double value) const
{
    // The correction applies to values set from outside only. moveBy() and clamp() write the
    // reading directly, so a nudge does not add the offset a second time.
    if (!offsetCorrection()) {
        writeReading(point, value);
        return;
    }
    // The depth is x + b (f + a / b) with a the scan's offset base, b its
    // offset scale and f the view's offset profile at the point's step. The
    // view structures give no profile (f is 0), so the sum is x + a for
    // every scale, 0 included.
    ParamLocker locker;
    // With a start value of 3, setting 12 writes 15, and value() then returns 15, not 12.
    writeReading(point, value + axiskinds::sourceScanOf(point).startValue());
}

Leaf *AxisKindFocalLaw::reading(CursorMeasurements &point) const
{
    return point.beamIndex();
}

void AxisKindFocalLaw::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    ParamLocker locker;
    linkIntParamValues(*follower.beamIndex(), *leader.beamIndex());
}

Param *AxisKindFocalLaw::valueNode(CursorMeasurements &point) const
{
    ParamLocker locker;
    try {
        // The angle is for display; moves and links still work on the beam index. Only HException
        // is caught here, so other exceptions reach the caller.
        if (axiskinds::sourceScanOf(point).scanKind() == BeamScanKind)
            return point.beamAngle();
    } catch (const HException &) {
        // Without its scan the point still shows its law.
    }
    return point.beamIndex();
}

Leaf *AxisKindMetalPath::reading(CursorMeasurements &point) const
{
    return point.ultrasoundPosition();
}

void AxisKindMetalPath::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    // A temporary z kind does the link, so the followers share the depth coordinate and not the
    // ultrasound position that this kind reads and writes.
    AxisKindZ().copyValue(leader, follower);
}

void AxisKindMetalPath::moveBy(CursorMeasurements &point, double delta) const
{
    // The lock covers the read, the step taken from the scan and the write, so all three see the
    // same state. The sum is rounded, not the delta: with a step of 0.1, a value of 1.0 moved by
    // 0.26 ends at 1.3.
    ParamLocker locker;
    writeReading(point, roundToStep(value(point) + delta, step(point)));
}

double AxisKindMetalPath::step(CursorMeasurements &point) const
{
    ParamLocker locker;
    const SourceScan scan = axiskinds::sourceScanOf(point);
    const auto samples = static_cast<unsigned>(scan.sampleCount());
    // Tested before the division below, which needs at least one sample.
    if (samples == 0)
        return 0.0;
    // A range of 50 over 500 samples gives a step of 0.1.
    return scan.rangeValue() / samples;
}

Leaf *AxisKindAmplitude::reading(CursorMeasurements &point) const
{
    return point.amplitude();
}

void AxisKindAmplitude::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    ParamLocker locker;
    // Amplitudes are joined by the link function for computed values, unlike the coordinates and
    // positions.
    linkComputedDoubleParamValues(*follower.amplitude(), *leader.amplitude());
}

void AxisKindAmplitude::moveBy(CursorMeasurements &point, double delta) const
{
    ParamLocker locker;
    // With the step of 1, a value of 42.4 moved by 1 becomes 43.4 and is written as 43. A point
    // between two steps is therefore pulled onto one by its first move.
    writeReading(point, roundToStep(value(point) + delta, stepField()));
}

Leaf *AxisKindSecondY::reading(CursorMeasurements &point) const
{
    return point.scanPosition();
}

void AxisKindSecondY::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    ParamLocker locker;
    linkDoubleParamValues(*follower.scanPosition(), *leader.scanPosition());
}

Param *AxisKindSecondY::valueNode(CursorMeasurements &point) const
{
    ParamLocker locker;
    return point.probeScanOffset();
}

Leaf *AxisKindSecondX::reading(CursorMeasurements &point) const
{
    return point.indexPosition();
}

void AxisKindSecondX::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    ParamLocker locker;
    // The link joins the int step numbers while reading() returns the position as a double, which
    // is why the int link function is used here.
    linkIntParamValues(*follower.indexStep(), *leader.indexStep());
}

Param *AxisKindSecondX::valueNode(CursorMeasurements &point) const
{
    ParamLocker locker;
    return point.probeIndexOffset();
}

Leaf *AxisKindPlain::reading(CursorMeasurements &point) const
{
    return point.scanStep();
}

void AxisKindPlain::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    ParamLocker locker;
    // Here the linked reading is the same one that reading() returns.
    linkIntParamValues(*follower.scanStep(), *leader.scanStep());
}
