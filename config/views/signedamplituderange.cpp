#include "config/views/signedamplituderange.h"

#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"

SignedAmplitudeRange::SignedAmplitudeRange(double fullScale, bool signedSamples)
    : m_fullScale(fullScale)
    , m_lower(signedSamples ? -fullScale : 0.0)
{
}

SignedAmplitudeRange SignedAmplitudeRange::ofRectification(const hmi::param::Leaf *setting)
{
    return SignedAmplitudeRange(globalViewDefaultsValue(), setting && setting->integerValue() == 0);
}

double SignedAmplitudeRange::shown(double base) const
{
    return m_lower + (m_fullScale - m_lower) * (base / m_fullScale);
}

double SignedAmplitudeRange::base(double shown) const
{
    const double extent = m_fullScale - m_lower;
    if (extent == 0.0)
        return 0.0;
    return (shown - m_lower) / extent * m_fullScale;
}
