/*
 * Picks a scan's beam count by its kind: an FMC scan counts the geometry table's records, a TFM
 * scan gives its own count, and the other kinds read the beam count leaf under the lock.
 */
#include "config/extendedscan/extendedscancontext.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include <QVariant>

ExtendedScanContext::~ExtendedScanContext() = default;

int ExtendedScanContext::computedBeamCount() const
{
    hmi::param::ParamLocker locker;
    return beamCountLeaf()->variantValue().toInt();
}

int ExtendedScanContext::calibratedBeamCount() const
{
    return computedScanKind() == TfmScanKind ? tfmBeamCount() : computedBeamCount();
}

int ExtendedScanContext::gateBeamTotal() const
{
    if (computedScanKind() != FmcScanKind)
        return calibratedBeamCount();
    BeamGeometryList beams;
    beamGeometry(&beams);
    return beams.size();
}
