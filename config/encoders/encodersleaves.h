#pragma once

// The members of the encoders section that follow rules of their own: the
// set-up, the total position count, the circumferential reset, the timed
// recording, the encoding area's rotation and the section's frames. Each is
// a member of an EncodersConfig, its parent.

#include "config/encoders/encodervalueleaf.h"

#include "param/catalogue/catalogueparents.h" // the computed count and flags
#include "param/core/coordinateframe.h"       // base of the frames
#include "param/enums/encodersetup.h"         // the set-up's values
#include "param/enums/enumleafinstances.h"    // the enumeration families
#include "param/enums/thinenumleaves.h"

class EncoderAxisConfig;
class EncodersConfig;
class QDomElement;

// The constants of the section, in the stored units (mm, degrees, s).
namespace encoders {
constexpr double kRecordingDuration = 10.0;
constexpr double kMaximumRecordingDuration = 86400.0;
constexpr double kAreaPositionLimit = 100000.0;
// The rotation of the encoding area on a flat part.
constexpr double kFlatRotationMinimum = -180.0;
constexpr double kFlatRotationMaximum = 180.0;
constexpr double kFlatRotationStep = 1.0;
// The only rotations on a curved part besides 0, ascending.
constexpr double kCurvedRotations[] = {90.0, 180.0, 270.0};
// The set-up text of the first file version that stood for no encoder.
constexpr const char kFirstVersionNoEncoderText[] = "Time";
} // namespace encoders

// The section that holds the member; throws hmi::param::ParamException when
// its parent is none.
EncodersConfig &sectionOf(const hmi::param::Param &member);

// The encoder set-up (param/enums/encodersetup.h); the set-up of a scan of
// ScanTypeOmegaKind is accepted only while the configuration holds such a
// scan. Files of the first version named set-up 0 by a text of their own.
class EncoderSetupLeaf : public hmi::param::EnumParam<FourWayChoiceK>
{
    HMI_PARAM_TYPE(EncoderSetupLeaf, hmi::param::EnumParam<FourWayChoiceK>)

public:
    static constexpr unsigned currentVersion = 2;

    using EnumParam::EnumParam;
    ~EncoderSetupLeaf() override;

    bool accept(const FourWayChoiceK &value) const override;
    unsigned version() const override { return currentVersion; }
    void readXml(const QDomElement &element) override;
};

// The number of grid positions of the whole set-up, the product of the
// axes' counts. A set-up of more cells than an int holds is refused (its
// grid indexes would not fit the callers' ints); until the refusal the count
// reads as that largest int.
class TotalPositionCountLeaf : public ComputedCountLeaf
{
    HMI_PARAM_TYPE(TotalPositionCountLeaf, ComputedCountLeaf)

public:
    using ComputedCountLeaf::ComputedCountLeaf;
    ~TotalPositionCountLeaf() override;

    // Judged even while dirty: the axes' counts are cheap to bring up to date.
    int preValidate(QString *message) override;

protected:
    bool recompute() override;

private:
    quint64 cellCount() const;
};

// Cleared, and disabled, without an encoder and when the index axis counts
// no encoder steps.
class CircumferentialResetLeaf : public hmi::param::BoolValueLeaf
{
    HMI_PARAM_TYPE(CircumferentialResetLeaf, hmi::param::BoolValueLeaf)

public:
    using BoolValueLeaf::BoolValueLeaf;
    ~CircumferentialResetLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;
};

// Cleared when an encoder is chosen.
class TimedRecordingLeaf : public hmi::param::BoolValueLeaf
{
    HMI_PARAM_TYPE(TimedRecordingLeaf, hmi::param::BoolValueLeaf)

public:
    using BoolValueLeaf::BoolValueLeaf;
    ~TimedRecordingLeaf() override;

    void watchedParamChanged(hmi::param::Param *source) override;
};

// Lengths of the encoding area, in mm or in by the unit system.
using AreaPositionLeaf = EncoderValueLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>, EncoderLengthConversion>;
// A duration in seconds.
using DurationLeaf = EncoderValueLeaf<hmi::param::ValueLeaf<hmi::param::RealKindN>>;

// The rotation of the encoding area: within fixed limits on a flat part;
// on a curved part only 0 or one of the fixed rotations. The part's geometry
// is found through the configuration root; without one the part is flat.
class AreaRotationLeaf : public EncoderValueLeaf<hmi::param::ValueLeaf<hmi::param::RealKindK>>
{
    HMI_PARAM_TYPE(AreaRotationLeaf, hmi::param::ValueLeaf<hmi::param::RealKindK>)

public:
    using EncoderValueLeaf::EncoderValueLeaf;
    ~AreaRotationLeaf() override;

    double minimum() const override;
    double maximum() const override;
    double singleStep() const override;
    bool accept(const double &value) const override;
    // A change of the geometry has the rotation judged again.
    void watchedParamChanged(hmi::param::Param *source) override;

    // The part's geometry leaf, or null outside a configuration.
    hmi::param::Param *partGeometry() const;

private:
    bool onCurvedPart() const;
};

// The frame of the encoder set-up: the identity.
class EncoderPlacementFrame : public hmi::param::CoordinateFrame
{
    HMI_PARAM_TYPE(EncoderPlacementFrame, hmi::param::CoordinateFrame)

public:
    using CoordinateFrame::CoordinateFrame;
};

// The placement of the encoding area: translated by (centre-line offset,
// centre-line position, 0), then rotated by the rotation in degrees about
// (0, 0, -1).
class EncodingAreaFrame : public hmi::param::CoordinateFrame
{
    HMI_PARAM_TYPE(EncodingAreaFrame, hmi::param::CoordinateFrame)

public:
    using CoordinateFrame::CoordinateFrame;

    bool compute() override;
};
