/*
 * Latches a flag that starts false: every reported change sets it, whatever its source.
 */
#include "views/cursors/pointwatcher.h"

PointWatcher::PointWatcher()
    : BoolLeaf(nullptr, QStringLiteral("pointWatcher"), false)
{
}

PointWatcher::~PointWatcher() = default;

void PointWatcher::watchedParamChanged(hmi::param::Param *)
{
    setValue(true);
}
