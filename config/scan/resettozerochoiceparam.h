#pragma once

#include "param/core/typepath.h"
#include "param/enums/enumleaf.h"          // base class
#include "param/values/enumleaffamilies.h" // FourWayChoiceF

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// A choice of a scan that only the first data origin allows: it starts at 3
// while the data-origin choice is 1, else at 0, and falls back to 0 in the
// transaction in which the data origin leaves 1.
class ResetToZeroChoiceParam : public hmi::param::EnumLeaf<FourWayChoiceF>
{
    HMI_PARAM_TYPE(ResetToZeroChoiceParam, hmi::param::EnumLeaf<FourWayChoiceF>)

public:
    // Watches the data-origin choice.
    ResetToZeroChoiceParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *dataOrigin);
    ~ResetToZeroChoiceParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    hmi::param::Leaf *m_dataOrigin;
};
