#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

class DacToleranceLeaf;

namespace hmi {
namespace param {
class GrandparentWatcher;
}
} // namespace hmi

// One entry of a scan's DAC tolerance list, made by type name by the list:
// its position in the list, then its tolerance, whose default follows that
// position.
class SmallRegisteredNodeAlpha : public hmi::param::Param
{
    HMI_PARAM_TYPE(SmallRegisteredNodeAlpha, hmi::param::Param)

public:
    // The entry should be in its list already, so that it learns its index.
    SmallRegisteredNodeAlpha(hmi::param::Param *parent, const QString &name);
    ~SmallRegisteredNodeAlpha() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString translatedSecondText() const override;

    hmi::param::GrandparentWatcher *elementIndex() const { return m_index; }
    DacToleranceLeaf *tolerance() const { return m_tolerance; }

private:
    hmi::param::GrandparentWatcher *m_index;
    DacToleranceLeaf *m_tolerance;
};
