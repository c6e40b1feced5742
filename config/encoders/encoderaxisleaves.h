#pragma once

// The members of an encoder axis that follow rules of their own: the axis
// identity, the count length, the snapped distance, the grid's first
// position, count, stop and bounds, the reset position and the latch
// request. Each is a member of an EncoderAxisConfig, its parent, and reads
// its siblings through it. The axis's catalogue rows derive from them.

#include "config/encoders/encodervalueleaf.h"

#include "param/catalogue/catalogueparents.h" // the computed value leaves
#include "param/enums/enumleafinstances.h"    // the enumeration families
#include "param/enums/thinenumleaves.h"

class EncoderAxisConfig;
class QDomElement;

// The constants of an axis, in the stored units (mm, steps per mm, s).
namespace encoderaxis {
// Two positions or lengths closer than this are one.
constexpr double kTolerance = 1e-9;
constexpr double kResolution = 12.0;
constexpr double kMinimumResolution = 0.001;
constexpr double kMaximumResolution = 100000.0;
constexpr double kMinimumStep = 0.01;
constexpr double kMaximumStep = 1000.0;
constexpr double kIndexStep = 5.0;
constexpr double kDistance = 100.0;
constexpr double kMaximumDistance = 100000.0;
constexpr double kPositionLimit = 100000.0;
// The count length of an axis of the type without resolution.
constexpr double kMinimumCountLength = 0.001;
// The index axis's margin is a tenth of its step, at most the cap.
constexpr double kIndexMarginDivisor = 10.0;
constexpr double kIndexMarginCap = 1.0;
// The bounds of a disabled axis: [0, 1).
constexpr double kDisabledUpperBound = 1.0;
// Length per count times this, over the fastest scanning speed (mm/s),
// gives the time between two counts.
constexpr double kCountPeriodFactor = 1.0;
constexpr double kFastestSpeed = 500.0;
// The type of an axis that counts no encoder steps: it has no resolution,
// and on the index axis its reset position is latched.
constexpr int kTypeWithoutResolution = 2;
} // namespace encoderaxis

// The axis that holds the member; throws hmi::param::ParamException when its
// parent is none.
EncoderAxisConfig &axisOf(const hmi::param::Param &member);

namespace encoderaxis {
// The translated name of the member's axis ("Scan axis", "Index axis"); the
// generic word for a member outside an axis, so that a text never throws.
QString axisNameOf(const hmi::param::Param &member);
// The pattern with its lowest place marker replaced by the axis's name.
QString axisNamed(const hmi::param::Param &member, const QString &pattern);
// Whether counts can be derived from the resolution: finite and above 0.
bool isUsableResolution(double resolution);
} // namespace encoderaxis

// The axis identity: 0 for the scan axis, 1 for the index axis.
class AxisIdentityLeaf : public hmi::param::ComputedLeaf<TwoWayChoiceU>
{
    HMI_PARAM_TYPE(AxisIdentityLeaf, hmi::param::ComputedLeaf<TwoWayChoiceU>)

public:
    AxisIdentityLeaf(hmi::param::Param *parent, const QString &name, int identity);
    ~AxisIdentityLeaf() override;

protected:
    bool recompute() override;

private:
    int m_identity;
};

// A member that the axis type without resolution disables: the resolution
// and the inversion.
template <typename Base>
class ResolutionDependent : public Base
{
public:
    using Base::Base;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
};

using ResolutionDependentLeaf = ResolutionDependent<EncoderValueLeaf<DoubleLeafLambda, EncoderResolutionConversion>>;

// The resolution: a stored value that is not finite or not above 0 is
// refused with the axis named and the value kept, and while enabled such a
// value is invalid even where the limits cannot tell (NaN).
class ResolutionLeafBase : public ResolutionDependentLeaf
{
public:
    using ResolutionDependentLeaf::ResolutionDependentLeaf;

    void readXml(const QDomElement &element) override;
    int preValidate(QString *message) override;
};
using InvertLeafBase = ResolutionDependent<hmi::param::BoolValueLeaf>;

// Positions of the axis, in mm or in by the unit system.
using AxisPositionLeaf = EncoderValueLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>, EncoderLengthConversion>;
// Lengths of the axis, never negative.
using AxisLengthLeaf = EncoderValueLeaf<hmi::param::ValueLeaf<hmi::param::RealKindO>, EncoderLengthConversion>;

// The length of one encoder count: the reciprocal of the resolution, or the
// class's minimum for an axis without resolution. Setting it sets the
// resolution to its reciprocal.
class CountLengthLeaf : public ComputedLengthLeaf
{
    HMI_PARAM_TYPE(CountLengthLeaf, ComputedLengthLeaf)

public:
    using ComputedLengthLeaf::ComputedLengthLeaf;
    ~CountLengthLeaf() override;

    bool setValue(const double &value) override;

protected:
    bool recompute() override;
};

// The distance, always a whole number of steps: a value is snapped to the
// nearest multiple of the step (halves away from zero), and a change of the
// step snaps the stored distance again. With a step of 0 the value is
// stored as it is.
class DistanceLeaf : public AxisLengthLeaf
{
    HMI_PARAM_TYPE(DistanceLeaf, hmi::param::ValueLeaf<hmi::param::RealKindO>)

public:
    using AxisLengthLeaf::AxisLengthLeaf;
    ~DistanceLeaf() override;

    static double snapped(double value, double step);

    bool setValue(const double &value) override;
    void watchedParamChanged(hmi::param::Param *source) override;
};

// The grid's cell mode; only the scan axis offers a choice.
class CellModeLeaf : public hmi::param::EnumParam<TwoWayChoiceW>
{
    HMI_PARAM_TYPE(CellModeLeaf, hmi::param::EnumParam<TwoWayChoiceW>)

public:
    using EnumParam::EnumParam;
    ~CellModeLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
};

// The first grid position: the start, moved half a step into the first
// cell when the positions are the cells' centres.
class FirstPositionLeaf : public ComputedSignedLengthLeaf
{
    HMI_PARAM_TYPE(FirstPositionLeaf, ComputedSignedLengthLeaf)

public:
    using ComputedSignedLengthLeaf::ComputedSignedLengthLeaf;
    ~FirstPositionLeaf() override;

protected:
    bool recompute() override;
};

// The number of grid positions: 1 on a disabled axis (and with a step of
// 0), else the whole steps in the distance, one more when the positions
// are on the step boundaries.
class AxisPositionCountLeaf : public ComputedCountLeaf
{
    HMI_PARAM_TYPE(AxisPositionCountLeaf, ComputedCountLeaf)

public:
    using ComputedCountLeaf::ComputedCountLeaf;
    ~AxisPositionCountLeaf() override;

protected:
    bool recompute() override;
};

// The stop: a whole number of steps after the start. Valid while disabled.
class StopLeaf : public ComputedSignedLengthLeaf
{
    HMI_PARAM_TYPE(StopLeaf, ComputedSignedLengthLeaf)

public:
    using ComputedSignedLengthLeaf::ComputedSignedLengthLeaf;
    ~StopLeaf() override;

    int preValidate(QString *message) override;

protected:
    bool recompute() override;
};

// The position the encoder is reset to: follows the start unless edited
// after the start's last change, and on an index axis without resolution
// takes the start again when the position is latched. Disabled there.
class ResetPositionLeaf : public AxisPositionLeaf
{
    HMI_PARAM_TYPE(ResetPositionLeaf, hmi::param::ValueLeaf<hmi::param::RealKindS>)

public:
    using AxisPositionLeaf::AxisPositionLeaf;
    ~ResetPositionLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;
};

// A request to latch the position: on the scan axis a changed request
// first latches the scan axis's position.
class LatchRequestLeaf : public hmi::param::BoolValueLeaf
{
    HMI_PARAM_TYPE(LatchRequestLeaf, hmi::param::BoolValueLeaf)

public:
    using BoolValueLeaf::BoolValueLeaf;
    ~LatchRequestLeaf() override;

    bool setValue(const bool &value) override;
};

// The time between two counts at the fastest scanning speed.
class CountPeriodLeaf : public hmi::param::ComputedLeaf<double>
{
    HMI_PARAM_TYPE(CountPeriodLeaf, hmi::param::ComputedLeaf<double>)

public:
    using ComputedLeaf::ComputedLeaf;
    ~CountPeriodLeaf() override;

    int unitCode() const override;

protected:
    bool recompute() override;
};

// How far beyond the first and last position a position still lies on the
// axis: on the index axis a tenth of the step up to a cap, on the scan axis
// half a count with positions on the boundaries and none otherwise.
class EdgeMarginLeaf : public ComputedLengthLeaf
{
    HMI_PARAM_TYPE(EdgeMarginLeaf, ComputedLengthLeaf)

public:
    using ComputedLengthLeaf::ComputedLengthLeaf;
    ~EdgeMarginLeaf() override;

protected:
    bool recompute() override;
};

// The bounds of the positions on the axis: the smaller or the larger of
// start and stop, widened by the margin; 0 and 1 on a disabled axis.
class AxisBoundLeaf : public ComputedSignedLengthLeaf
{
    HMI_PARAM_TYPE(AxisBoundLeaf, ComputedSignedLengthLeaf)

public:
    AxisBoundLeaf(hmi::param::Param *parent, const QString &name, bool upper);
    ~AxisBoundLeaf() override;

protected:
    bool recompute() override;

private:
    bool m_upper;
};
