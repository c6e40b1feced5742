#pragma once

#include "param/core/typepath.h"
#include "param/values/fileboundleaf.h" // base template
#include "param/values/valueleaf.h"     // base class

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// A count of a scan that must be a power of two from 1 to 32 while the
// scan's free setting (intSettingA) is 0: a change of the setting snaps it
// to the nearest one, and anything above 32 to 32. An edit marks its file.
class PowerOfTwoCountParam : public hmi::param::FileBoundLeaf<hmi::param::ValueLeaf<hmi::param::IntKindA>>
{
    HMI_PARAM_TYPE(PowerOfTwoCountParam, hmi::param::FileBoundLeaf<hmi::param::ValueLeaf<hmi::param::IntKindA>>)

public:
    static constexpr int kLargest = 32;

    // Watches the free setting.
    PowerOfTwoCountParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *freeSetting);
    ~PowerOfTwoCountParam() override;

    QString elementTypeName() const override { return typeName(); }
    // A notification from a node older than this member's last change is
    // ignored.
    void watchedParamChanged(hmi::param::Param *source) override;

    // The power of two nearest to the count on a logarithmic scale (3 gives
    // 4, 5 gives 4, 6 gives 8); counts up to 1 give 1, counts above the
    // largest give the largest.
    static int nearestPowerOfTwo(int count);

private:
    hmi::param::Leaf *m_freeSetting;
};
