#pragma once

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// The scale on which a view shows the amplitudes of its scan. The palette
// range bases stay between 0 and the full scale F of the views' defaults;
// a scan of signed (unrectified) samples shows them from -F to F, any other
// scan, and a view without a scan, from 0 to F.
class SignedAmplitudeRange
{
public:
    SignedAmplitudeRange(double fullScale, bool signedSamples);
    // At the views' full scale (globalViewDefaultsValue), for a scan's
    // rectification setting: signed samples where it is 0, none without a
    // setting. The caller holds the lock.
    static SignedAmplitudeRange ofRectification(const hmi::param::Leaf *setting);

    // A base between 0 and F on the shown scale.
    double shown(double base) const;
    // The base of a shown value; 0 on a scale of no extent.
    double base(double shown) const;

private:
    double m_fullScale;
    // -F for signed samples, else 0.
    double m_lower;
};
