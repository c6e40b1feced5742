#pragma once

// A recorded file's receiving probe stands on a wedge; the test files' have
// none. The frame of a beam top view reads the probe's offset through it.
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "tests/common/probewedge.h"

// False when the scan has no receiving probe.
inline bool putReceivingProbeOnAWedge(KindTaggedNode *scan)
{
    hmi::param::ParamLocker locker;
    auto *probe = dynamic_cast<ProbeConfig *>(scan->scanParameters()->probeNameRx()->target());
    if (!probe)
        return false;
    setProbeWedgeClass(probe, WedgeParams::typeName());
    return true;
}
