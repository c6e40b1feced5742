/*
 * Sets up the probe list and, on request, makes sure that it holds a probe.
 */
#include "config/probelist.h"

#include "param/core/paramlocker.h"

ProbeList::ProbeList(hmi::param::Param *parent, const QString &name)
    : MarkedElementList(parent, name, 0, kMaximumCount)
{
}

ProbeList::~ProbeList() = default;

hmi::param::ParamFactory *ProbeList::elementFactory() const
{
    return &configurationTypes();
}

void ProbeList::requireProbe()
{
    hmi::param::ParamLocker locker;
    setMinimumCount(1);
    // A failed append ends the loop, which would otherwise never finish.
    while (count() == 0 && append(QString())) {
    }
}
