#include "param/devices/hardwarechannelcount.h"

#include "param/values/intvalueleaf.h"

#include <algorithm>
#include <limits>

namespace hmi {
namespace param {

HardwareChannelCount::HardwareChannelCount(Param *parent, const QString &name, IntValueLeaf *perAperture,
                                           IntValueLeaf *apertures)
    : ComputedLeaf<int>(parent, name, 0)
    , m_perAperture(perAperture)
    , m_apertures(apertures)
{
    addDependency(m_perAperture);
    addDependency(m_apertures);
}

bool HardwareChannelCount::recompute()
{
    const quint64 product = quint64(m_perAperture->value()) * m_apertures->value();
    setComputedValue(int(std::min<quint64>(product, std::numeric_limits<int>::max())));
    return true;
}

} // namespace param
} // namespace hmi
