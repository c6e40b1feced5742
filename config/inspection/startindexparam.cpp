#include "config/inspection/startindexparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/fileincrement.h"
#include "param/values/parentorthrow.h"

#include <QVariant>

const QString &StartIndexParam::incrementKey()
{
    static const QString key = QStringLiteral("incrementType");
    return key;
}

StartIndexParam::~StartIndexParam() = default;

bool StartIndexParam::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *increment = parentOrThrow(this)->findChild(incrementKey());
    return increment && increment->variantValue().toInt() == RunningIndexIncrement
        && InspectionStartIndex::isEnabled(askingChild);
}
