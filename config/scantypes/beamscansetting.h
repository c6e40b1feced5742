#pragma once

#include "config/encoders/encodervalueleaf.h" // the base with its display source
#include "param/values/fileboundleaf.h"       // the base's setter
#include "param/values/realvalueleaves.h"     // the value classes

class BeamScanParams;

namespace beamscansetting {

// What a setting of the beam scan's sweep is: it decides the setting's
// availability, editability, limits and reactions.
enum class Role {
    OffsetLength,
    AngularResolution,
    DepthResolution,
    StartAngle,
    StopAngle
};

} // namespace beamscansetting

// A setting of a beam scan's angular sweep: a file-bound double (an edit
// switches the file's recording off first) with a display source, which
// the editors offer by the scan's focalisation and imported sequence. The
// angular resolution goes back to its minimum or its default when the table
// of beams decides the sweep.
template <typename Base, typename Conversion = hmi::param::SameValueConversion>
class BeamScanSetting : public hmi::param::FileBoundLeaf<EncoderValueLeaf<Base, Conversion>>
{
    using Leaf = hmi::param::FileBoundLeaf<EncoderValueLeaf<Base, Conversion>>;
    HMI_PARAM_TYPE(BeamScanSetting, Leaf)

public:
    using Role = beamscansetting::Role;

    // The initial value is stored through the file-bound setter's rule.
    BeamScanSetting(hmi::param::Param *parent, const QString &name, const BeamScanParams *scan, Role role,
                    double initial);
    ~BeamScanSetting() override;

    double defaultValue() const override { return m_default; }
    double minimum() const override;
    double maximum() const override;
    double singleStep() const override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    bool isEditable() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

    Role role() const { return m_role; }

    // The smallest angular resolution.
    static constexpr double kMinimumResolution = 0.01;
    // The depth resolution never exceeds the part's thickness nor this; while
    // it is not offered its bound is the second one.
    static constexpr double kDepthMaximum = 1000.0;
    static constexpr double kUnofferedDepthMaximum = 100.0;

private:
    const BeamScanParams *m_scan;
    const Role m_role;
    const double m_default;
    bool m_passingOn = false;
};

using BeamScanAngle = BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindK>>;
using BeamScanOffset = BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindS>, EncoderLengthConversion>;
using BeamScanDepth = BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindO>, EncoderLengthConversion>;

extern template class BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindK>>;
extern template class BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindS>, EncoderLengthConversion>;
extern template class BeamScanSetting<hmi::param::ValueLeaf<hmi::param::RealKindO>, EncoderLengthConversion>;
