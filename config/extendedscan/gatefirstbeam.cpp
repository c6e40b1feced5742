#include "config/extendedscan/gatefirstbeam.h"

#include "config/extendedscan/extendedscancontext.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

GateFirstBeam::GateFirstBeam(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan)
    : IntValueLeafBravo(parent, name, 0, true)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    watch(scan->beamCountLeaf());
}

GateFirstBeam::~GateFirstBeam() = default;

unsigned int GateFirstBeam::maximum() const
{
    const int count = m_scan->gateBeamTotal();
    return count > 2 ? unsigned(count - 2) : 0u;
}

void GateFirstBeam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_scan->beamCountLeaf() && value() > maximum())
        setValue(maximum());
    IntValueLeafBravo::watchedParamChanged(source);
}
