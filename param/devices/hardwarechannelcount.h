#pragma once

#include "param/values/computedleaf.h" // base class
#include "param/values/valueleaf.h"    // the int leaf that integer computed leaves build on

namespace hmi {
namespace param {

class IntValueLeaf;

// The number of elements a channel group drives: elements per aperture
// times apertures, at most the largest int.
class HardwareChannelCount : public ComputedLeaf<int>
{
    HMI_PARAM_TYPE(HardwareChannelCount, ComputedLeaf<int>)

public:
    HardwareChannelCount(Param *parent, const QString &name, IntValueLeaf *perAperture, IntValueLeaf *apertures);

protected:
    bool recompute() override;

private:
    IntValueLeaf *m_perAperture;
    IntValueLeaf *m_apertures;
};

} // namespace param
} // namespace hmi
