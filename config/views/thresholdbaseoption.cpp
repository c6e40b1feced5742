#include "config/views/thresholdbaseoption.h"

#include "config/views/dataviewoptionkeys.h"

#include "param/core/paramlocker.h"

ThresholdBaseOption::~ThresholdBaseOption() = default;

const hmi::param::Leaf *ThresholdBaseOption::otherBase() const
{
    const hmi::param::Param *group = parentParam();
    const char *other = labelFlag() ? dataviewoptionkeys::highThresholdBase : dataviewoptionkeys::lowThresholdBase;
    return group ? qobject_cast<const hmi::param::Leaf *>(group->findChild(QString::fromLatin1(other))) : nullptr;
}

double ThresholdBaseOption::minimum() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Leaf *low = labelFlag() ? nullptr : otherBase();
    return low ? low->variantValue().toDouble() + gap : EntryB018::minimum();
}

double ThresholdBaseOption::maximum() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Leaf *high = labelFlag() ? otherBase() : nullptr;
    return high ? high->variantValue().toDouble() - gap : EntryB018::maximum();
}
