#include "config/views/framestartoption.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

FrameStartOption::~FrameStartOption() = default;

unsigned int FrameStartOption::maximum() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *group = parentParam();
    const auto *view = group ? dynamic_cast<const DataViewParams *>(group->parentParam()) : nullptr;
    if (!view || view->frameCount() == 0)
        return FrameStart::maximum();
    const auto *visible = qobject_cast<const hmi::param::Leaf *>(
        group->findChild(QString::fromLatin1(dataviewoptionkeys::visibleFrameCount)));
    const qint64 shown = visible ? qMax(0, visible->integerValue()) : 0;
    return unsigned(qMax<qint64>(0, qint64(view->frameCount()) - shown));
}

bool FrameStartOption::isWithinLimits(unsigned int value) const
{
    return value >= minimum() && value <= maximum();
}

void FrameStartOption::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (!isWithinLimits(value()) && setValue(maximum()))
        return;
    notifyChanged();
}

void FrameStartOption::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    FrameStart::readXml(element);
    if (!isWithinLimits(value()))
        setValue(defaultValue());
}
