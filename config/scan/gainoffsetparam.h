#pragma once

#include "param/catalogue/catalogueparents.h" // PlainDoubleLeaf
#include "param/core/typepath.h"

class DoubleLeafPhi;

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// The offset the user adds to a scan's gain (valueSettingA), in dB. Its
// limits follow the gain, so that gain and offset together stay between 0
// and the reference gain's maximum, within the offset's own bounds.
class GainOffsetParam : public PlainDoubleLeaf
{
    HMI_PARAM_TYPE(GainOffsetParam, PlainDoubleLeaf)

public:
    static constexpr double kLowest = -100.0;
    static constexpr double kHighest = 100.0;

    GainOffsetParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *gain,
                    DoubleLeafPhi *referenceGain);
    ~GainOffsetParam() override;

    QString elementTypeName() const override { return typeName(); }
    double minimum() const override;
    double maximum() const override;

private:
    hmi::param::Leaf *m_gain;
    DoubleLeafPhi *m_referenceGain;
};
