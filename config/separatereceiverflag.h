#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedFlagLeaf
#include "param/core/typepath.h"

#include <QPointer>

class HardwareProfileRef;

// Whether the configuration's hardware receives on channels of their own:
// the pitch-catch switch of the hardware profile's phased-array channels,
// followed wherever the profile reference points. Scans whose transmitting
// and receiving probes share channels are allowed while it is set. False
// without a profile.
class SeparateReceiverFlag : public ComputedFlagLeaf
{
    HMI_PARAM_TYPE(SeparateReceiverFlag, ComputedFlagLeaf)

public:
    // The switch below a hardware profile.
    static const QString &switchPath();

    SeparateReceiverFlag(hmi::param::Param *parent, const QString &name);
    ~SeparateReceiverFlag() override;

    // Follows the profile from now on; the value is computed again.
    void followProfile(HardwareProfileRef *profile);
    // Stops following it, before the profile reference goes.
    void releaseProfile();

protected:
    bool recompute() override;

private:
    QPointer<HardwareProfileRef> m_profile;
};
