/*
 * Derives the grid of one encoder axis from its settings and guards the writable values behind it.
 * Computed leaves fetch their siblings through axisOf and publish with setComputedValue: step and
 * distance give the position count, start, count and step give the stop, and start, stop and edge
 * margin give the bounds. The resolution feeds the count length, which feeds the scan axis's
 * margin. Writable leaves adjust what they are given or pass it on to a sibling before storing.
 */
#include "config/encoders/encoderaxisleaves.h"

#include "config/encoders/encoderaxisconfig.h"

#include "param/core/paramexception.h"
#include "param/enums/cellmode.h"
#include "param/enums/enumvaluename.h"
#include "param/values/prevalidation.h"

#include "support/fuzzycompare.h"
#include "support/logging.h"
#include "support/unitname.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <limits>

using hmi::param::Param;
using hmi::param::ParamLocker;

// A missing parent fails the cast like a parent of another type, so callers use the reference
// without a check. A const member still yields a mutable axis, which is how setters here write to
// siblings.
EncoderAxisConfig &axisOf(const Param &member)
{
    auto *axis = dynamic_cast<EncoderAxisConfig *>(member.parentParam());
    if (!axis)
        throw hmi::param::ParamException(member.path() + QStringLiteral(" is not a member of an encoder axis"));
    return *axis;
}

namespace encoderaxis {

QString axisNameOf(const Param &member)
{
    const auto *axis = dynamic_cast<const EncoderAxisConfig *>(member.parentParam());
    if (!axis)
        return QCoreApplication::translate("EncoderAxisConfig", "Axis");
    // The identity's labels are source texts of the EnumValue context.
    return QCoreApplication::translate("EnumValue",
                                       hmi::param::enumValueName<TwoWayChoiceU>(axis->identity()).toUtf8().constData());
}

QString axisNamed(const Param &member, const QString &pattern)
{
    return pattern.arg(axisNameOf(member));
}

bool isUsableResolution(double resolution)
{
    // The comparison alone would let positive infinity through, whose reciprocal is a count length
    // of 0.
    return std::isfinite(resolution) && resolution > 0.0;
}

} // namespace encoderaxis

AxisIdentityLeaf::AxisIdentityLeaf(Param *parent, const QString &name, int identity)
    : ComputedLeaf(parent, name, TwoWayChoiceU(identity))
    , m_identity(identity)
{
}

AxisIdentityLeaf::~AxisIdentityLeaf() = default;

bool AxisIdentityLeaf::recompute()
{
    setComputedValue(TwoWayChoiceU(m_identity));
    return true;
}

template <typename Base>
bool ResolutionDependent<Base>::isEnabled(const Param *askingChild) const
{
    ParamLocker locker;
    // The member's own flag comes first, so an inactive member does not look up its axis, which
    // could throw.
    return this->isActiveFlag() && axisOf(*this).typeValue() != encoderaxis::kTypeWithoutResolution
        && Base::isEnabled(askingChild);
}

// The template's body is in this source, so other sources can link only against the instantiations
// named here; a further Base needs its own line.
template class ResolutionDependent<EncoderValueLeaf<DoubleLeafLambda, EncoderResolutionConversion>>;
template class ResolutionDependent<hmi::param::BoolValueLeaf>;

void ResolutionLeafBase::readXml(const QDomElement &element)
{
    ParamLocker locker;
    const QString stored = element.attribute(QStringLiteral("value"));
    bool isNumber = false;
    const double resolution = stored.toDouble(&isNumber);
    // Only a value that parses is refused here: "-4" is logged and dropped, while a missing
    // attribute or text such as "abc" goes on to the base reader.
    if (isEnabled(nullptr) && element.hasAttribute(QStringLiteral("value")) && isNumber
        && !encoderaxis::isUsableResolution(resolution)) {
        // Every count of the axis divides by it: the value is not taken.
        logError(QStringLiteral("%1: %2 must be a finite number above 0, not %3; %4 is kept.")
                     .arg(path(), labelText(), stored, QString::number(value())));
        // Returning early skips the base reader, so the children have to be read here.
        readChildrenXml(element);
        return;
    }
    ResolutionDependentLeaf::readXml(element);
}

int ResolutionLeafBase::preValidate(QString *message)
{
    // A disabled resolution skips this test and is left to the base class.
    if (isEnabled(nullptr) && !encoderaxis::isUsableResolution(value())) {
        if (message)
            message->append(QCoreApplication::translate("EncoderAxisConfig", "%1 must be a finite number above 0.")
                                .arg(labelText()));
        return hmi::param::PreValidation::Invalid;
    }
    return ResolutionDependentLeaf::preValidate(message);
}

CountLengthLeaf::~CountLengthLeaf() = default;

bool CountLengthLeaf::setValue(const double &value)
{
    ParamLocker locker;
    // Nothing is stored in this leaf: 0.05 mm per count becomes a resolution of 20, from which
    // recompute derives 0.05 again.
    return axisOf(*this).resolution()->setValue(1.0 / value);
}

bool CountLengthLeaf::recompute()
{
    const EncoderAxisConfig &axis = axisOf(*this);
    // A resolution of 12 gives about 0.0833 mm. The test below is written as a negated "above 0"
    // because NaN fails every comparison and so takes the minimum too.
    const double resolution = axis.resolutionValue();
    // A resolution that is not above 0 (or not a number), refused wherever
    // it comes from, still gives a count length that is a length: the grid
    // and the file's frame keys stay finite. An infinite one gives 0, an
    // axis without length.
    if (axis.typeValue() == encoderaxis::kTypeWithoutResolution || !(resolution > 0.0))
        setComputedValue(minimum());
    else
        setComputedValue(1.0 / resolution);
    return true;
}

DistanceLeaf::~DistanceLeaf() = default;

// With a step of 5, 7.4 is 1.48 steps and becomes 5, while 7.5 is 1.5 steps and becomes 10.
double DistanceLeaf::snapped(double value, double step)
{
    if (fuzzyEqual(step, 0.0, encoderaxis::kTolerance))
        return value;
    // std::round takes halves away from zero.
    return std::round(value / step) * step;
}

bool DistanceLeaf::setValue(const double &value)
{
    ParamLocker locker;
    const EncoderAxisConfig &axis = axisOf(*this);
    // The step is built before the distance; while it is not, nothing snaps.
    const double step = axis.step() ? axis.stepValue() : 0.0;
    return AxisLengthLeaf::setValue(snapped(value, step));
}

void DistanceLeaf::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    if (source && source == axisOf(*this).step()) {
        // Writing the value back sends it through the snap with the new step: 100 with a step of
        // 30 becomes 90. The old distance is not remembered, so returning to a step of 5 leaves
        // 90.
        setValue(value());
        markChanged(false);
        return;
    }
    AxisLengthLeaf::watchedParamChanged(source);
}

CellModeLeaf::~CellModeLeaf() = default;

bool CellModeLeaf::isEnabled(const Param *askingChild) const
{
    return axisOf(*this).identity() == ScanAxisIdentity && EnumParam::isEnabled(askingChild);
}

FirstPositionLeaf::~FirstPositionLeaf() = default;

bool FirstPositionLeaf::recompute()
{
    const EncoderAxisConfig &axis = axisOf(*this);
    // With start 10 and step 5 the first cell's centre is 12.5; in the other modes the first
    // position is 10 itself.
    const double shift = axis.cellModeValue() == CellCentreCellMode ? 0.5 * axis.stepValue() : 0.0;
    setComputedValue(axis.startValue() + shift);
    return true;
}

AxisPositionCountLeaf::~AxisPositionCountLeaf() = default;

bool AxisPositionCountLeaf::recompute()
{
    const EncoderAxisConfig &axis = axisOf(*this);
    const double step = axis.stepValue();
    // The count is 1 and not 0 here because the section's grid index multiplies by the scan axis's
    // count.
    if (!isEnabled(nullptr) || fuzzyEqual(step, 0.0, encoderaxis::kTolerance)) {
        setComputedValue(1);
        return true;
    }
    // A distance or step that the transaction will refuse may be anything
    // until then: the count stays within what an unsigned holds.
    const double steps = std::trunc(axis.distanceValue() / step);
    // One below the largest unsigned leaves room for the extra boundary position added below.
    const double limit = double(std::numeric_limits<unsigned int>::max() - 1);
    // NaN is sorted out before the clamp, which would pass it through to a conversion with no
    // defined result. A distance of 100 with step 5 gives 20 whole steps, hence 21 positions on
    // boundaries and 20 otherwise.
    const unsigned int whole = std::isnan(steps) ? 0u : unsigned(std::clamp(steps, 0.0, limit));
    setComputedValue(whole + (axis.cellModeValue() == StepBoundaryCellMode ? 1u : 0u));
    return true;
}

StopLeaf::~StopLeaf() = default;

int StopLeaf::preValidate(QString *message)
{
    if (!isEnabled(nullptr))
        return hmi::param::PreValidation::Valid;
    return ComputedSignedLengthLeaf::preValidate(message);
}

bool StopLeaf::recompute()
{
    const EncoderAxisConfig &axis = axisOf(*this);
    const double step = axis.stepValue();
    const unsigned int count = unsigned(axis.positionCountValue());
    // Boundary positions number one more than the steps between them, so one step is taken off.
    // For start 0, step 5 and distance 100 that is 21 * 5 - 5 = 100, the same stop as 20 * 5 in
    // the other modes.
    const double boundaryStep = axis.cellModeValue() == StepBoundaryCellMode ? step : 0.0;
    setComputedValue(axis.startValue() + double(count) * step - boundaryStep);
    return true;
}

ResetPositionLeaf::~ResetPositionLeaf() = default;

bool ResetPositionLeaf::isEnabled(const Param *askingChild) const
{
    ParamLocker locker;
    const EncoderAxisConfig &axis = axisOf(*this);
    if (axis.isIndexAxis() && axis.typeValue() == encoderaxis::kTypeWithoutResolution)
        return false;
    return AxisPositionLeaf::isEnabled(askingChild);
}

void ResetPositionLeaf::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    const EncoderAxisConfig &axis = axisOf(*this);
    // The reset position follows only if the start's stamp is strictly higher: 8 against 5 copies
    // the start, equal stamps keep the edited value.
    if (source && source == axis.start()) {
        // A reset position edited after the start's last change keeps its value.
        if (axis.start()->modificationStamp() > modificationStamp())
            setValue(axis.startValue());
    } else if (source && source == axis.positionLatched() && axis.isIndexAxis()
               && axis.typeValue() == encoderaxis::kTypeWithoutResolution) {
        // No stamps are compared in this case, so a reset position edited after the start is
        // overwritten as well.
        setValue(axis.startValue());
    }
    // If setValue has already left a notification pending, no second one is raised.
    if (!hasPendingNotification())
        markChanged(false);
}

LatchRequestLeaf::~LatchRequestLeaf() = default;

bool LatchRequestLeaf::setValue(const bool &value)
{
    ParamLocker locker;
    // This has to precede the write to the latch; otherwise a refused request would still change
    // its sibling.
    if (isLockedByOtherTransaction())
        return false;
    // Only a new request latches: reading a stored request back must not
    // change the latch that was stored beside it.
    if (value == this->value())
        return false;
    EncoderAxisConfig &axis = axisOf(*this);
    // The latch is set before the request is stored, so the scan axis is already latched when the
    // request takes its new value. On the index axis the request is stored alone.
    if (!axis.isIndexAxis())
        axis.positionLatched()->setValue(true);
    return BoolValueLeaf::setValue(value);
}

CountPeriodLeaf::~CountPeriodLeaf() = default;

int CountPeriodLeaf::unitCode() const
{
    return Unit::Second;
}

bool CountPeriodLeaf::recompute()
{
    const double resolution = axisOf(*this).resolutionValue();
    // A resolution of 12 gives 0.0833 mm / 500 mm/s, about 0.000167 s. Zero, negative and NaN
    // resolutions use the minimum length, giving 0.000002 s.
    const double countLength = resolution > 0.0 ? 1.0 / resolution : encoderaxis::kMinimumCountLength;
    setComputedValue(countLength * encoderaxis::kCountPeriodFactor / encoderaxis::kFastestSpeed);
    return true;
}

EdgeMarginLeaf::~EdgeMarginLeaf() = default;

bool EdgeMarginLeaf::recompute()
{
    const EncoderAxisConfig &axis = axisOf(*this);
    if (axis.isIndexAxis()) {
        const double tenth = axis.stepValue() / encoderaxis::kIndexMarginDivisor;
        // A step of 5 gives a margin of 0.5; a step of 40 would give 4 and is capped at 1. NaN is
        // tested by itself because it would not compare as above the cap.
        setComputedValue(std::isnan(tenth) || tenth > encoderaxis::kIndexMarginCap ? encoderaxis::kIndexMarginCap
                                                                                   : tenth);
    } else if (axis.cellModeValue() != StepBoundaryCellMode) {
        setComputedValue(0.0);
    } else {
        setComputedValue(0.5 * axis.countLengthValue());
    }
    return true;
}

AxisBoundLeaf::AxisBoundLeaf(Param *parent, const QString &name, bool upper)
    : ComputedSignedLengthLeaf(parent, name)
    , m_upper(upper)
{
}

AxisBoundLeaf::~AxisBoundLeaf() = default;

bool AxisBoundLeaf::recompute()
{
    const EncoderAxisConfig &axis = axisOf(*this);
    if (!axis.isEnabled(nullptr)) {
        setComputedValue(m_upper ? encoderaxis::kDisabledUpperBound : 0.0);
        return true;
    }
    const double start = axis.startValue();
    const double stop = axis.stopValue();
    const double margin = axis.edgeMarginValue();
    // Taking the smaller and larger value keeps the bounds in order whichever way the axis runs: 0
    // and 100 with margin 0.5 give -0.5 and 100.5.
    setComputedValue(m_upper ? std::max(start, stop) + margin : std::min(start, stop) - margin);
    return true;
}
