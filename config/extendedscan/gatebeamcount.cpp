/*
 * Cuts the requested number of gate beams back to those left from the first beam on, and is worked
 * out again when the scan's beams, their geometry or the first beam change.
 */
#include "config/extendedscan/gatebeamcount.h"

#include "config/extendedscan/extendedscancontext.h"
#include "config/extendedscan/gatefirstbeam.h"

#include "param/core/paramlocker.h"

GateBeamCount::GateBeamCount(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                             GateFirstBeam *firstBeam)
    : ComputedLeafParamAlt(parent, name, initialRequest)
    , m_scan(scan)
    , m_firstBeam(firstBeam)
{
    hmi::param::ParamLocker locker;
    addDependency(scan->beamCountLeaf());
    addDependency(scan->beamGeometryTable());
    addDependency(firstBeam);
}

GateBeamCount::~GateBeamCount() = default;

bool GateBeamCount::recompute()
{
    // Signed 64-bit values keep the sum and the difference from wrapping. With 64 beams, first
    // beam 60 and 1024 requested the result is 4; with no beam left it is 0.
    const long long beams = m_scan->gateBeamTotal();
    const long long first = m_firstBeam->value();
    const long long requested = request()->value();
    if (beams < first + requested)
        setComputedValue(unsigned(beams > first ? beams - first : 0));
    else
        setComputedValue(unsigned(requested));
    return true;
}
