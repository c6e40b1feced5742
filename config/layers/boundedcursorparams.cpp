#include "config/layers/boundedcursorparams.h"

#include "param/core/paramlocker.h"
#include "param/values/parentorthrow.h"
#include "param/values/prevalidation.h"

#include <cmath>

using hmi::param::Param;
using hmi::param::ParamLocker;

BoundedCursorParams::Level::Level(Param *parent, const QString &name)
    : EntryC018(parent, name, 0.0)
{
}

BoundedCursorParams::Level::~Level() = default;

int BoundedCursorParams::Level::preValidate(QString *message)
{
    // The group's own check, not its members': asking it to validate its
    // children would come back here.
    Param *group = parentOrThrow(parentOrThrow(this));
    if (group->preValidate(message) == hmi::param::PreValidation::Invalid)
        return hmi::param::PreValidation::Invalid;
    return EntryC018::preValidate(message);
}

BoundedCursorParams::MarkExtent::MarkExtent(BoundedCursorParams *group, const QString &name)
    : EntryC024(group, name)
    , m_group(group)
{
    addDependency(group->level());
}

BoundedCursorParams::MarkExtent::~MarkExtent() = default;

bool BoundedCursorParams::MarkExtent::recompute()
{
    double level = m_group->level()->value();
    if (!(level >= 0.0))
        level = -level;
    setComputedValue(std::sqrt(level / 100.0) * fullExtent);
    return true;
}

BoundedCursorParams::BoundedCursorParams(Param *parent, const QString &name)
    : CursorMeasurements(parent, name)
{
    ParamLocker locker;
    // The members are children: a throw while they are built takes those
    // built so far down with the point.
    m_level = new Level(this, QStringLiteral("levelPercent"));
    m_markExtent = new MarkExtent(this, QStringLiteral("markExtent"));
}

BoundedCursorParams::~BoundedCursorParams() = default;
