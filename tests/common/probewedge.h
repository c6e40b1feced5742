#pragma once

// Gives a probe a wedge of a class: the wedge the probe holds when it is of
// that class already, else a fresh wedge of the class in its place, as a
// probe gets a wedge of its own kind.

#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"

inline hmi::param::Param *setProbeWedgeClass(hmi::param::Param *probeNode, const QString &typeName)
{
    hmi::param::ParamLocker locker;
    auto *probe = static_cast<ProbeConfig *>(probeNode);
    PartGeometryBoundList *list = probe->wedgeList();
    if (list->count() > 0) {
        hmi::param::Param *held = list->childAt(0);
        hmi::param::ParamFactory *factory = list->elementFactory();
        if (held->elementTypeName() == typeName
            || factory->creatorFor(held->elementTypeName()) == factory->creatorFor(typeName))
            return held;
        list->remove(held);
    }
    return list->createElement(PartGeometryBoundList::wedgeKey(), typeName);
}
