/*
 * Defines the concrete scan elements and the validity and depth rules some of them add. Each
 * element builds its parameter structure from itself. The TFM and FMC types test their probes
 * before the base validation, and FMC derives its start and extent from the depth limits of the
 * TFM region.
 */
#include "config/scantypes.h"

#include "config/tfmconfig.h"

#include "param/catalogue/scansubgroupbeta.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

namespace {

// Transmitter and receiver must not be two different probes. A reference
// that designates none is judged by its own validation, not here.
bool scanTypesSameProbeOnBothSides(ScanConfig *scan)
{
    try {
        return scan->probeRefsDesignateSameProbe();
    } catch (const HException &) {
        return true;
    }
}

} // namespace

// Both members get the element as parent, not this structure; TfmConfig also receives the
// structure itself.
TfmScanParams::TfmScanParams(KindTaggedNode *element)
    : ScanConfig(element)
    , m_tfm(new TfmConfig(element, QStringLiteral("tfm"), this, 17))
    , m_subgroup(new ScanSubgroupBeta(element, QStringLiteral("tfmReconstructionSubgroup")))
{
}

// The base is complete before m_parameters is built from it, and m_parameters is destroyed before
// the base, so the element outlives its parameter structure as ScanConfig requires.
#define QUILLON_SCAN_TYPE_DEFINITION(Name, Base)                                                   \
    Name::Name(hmi::param::Param *parent, const QString &name)                                     \
        : Base(parent, name)                                                                       \
        , m_parameters(this)                                                                       \
    {                                                                                              \
    }                                                                                              \
    Name::~Name() = default;

QUILLON_SCAN_TYPE_DEFINITION(BeamScan, ScanKindNode)
QUILLON_SCAN_TYPE_DEFINITION(SecondaryTfmScan, ScanKindNodeVariant)
QUILLON_SCAN_TYPE_DEFINITION(SettingsGroupBeta, SettingsGroupHolder)
QUILLON_SCAN_TYPE_DEFINITION(SettingsGroupAlpha, SettingsGroupHolder)
QUILLON_SCAN_TYPE_DEFINITION(TfmScan, ScanKindNode)
QUILLON_SCAN_TYPE_DEFINITION(ScanTypeOmega, ScanKindNodeVariant)
QUILLON_SCAN_TYPE_DEFINITION(FmcScan, ScanKindNode)

#undef QUILLON_SCAN_TYPE_DEFINITION

// Two separate holds of the lock: no transaction spans both reads.
double FmcScan::scanExtent()
{
    // A region from 5 to 40 gives an extent of 40 - 5 = 35.
    double maximum = 0.0;
    {
        hmi::param::ParamLocker locker;
        maximum = scanParameters()->tfm()->roiMaxDepth()->value();
    }
    return maximum - scanStart();
}

double FmcScan::scanStart()
{
    hmi::param::ParamLocker locker;
    return scanParameters()->tfm()->roiMinDepth()->value();
}

bool TfmScan::isValid(QString *message)
{
    // When the probe test fails, the base validation is skipped and message stays as the caller
    // passed it.
    return scanTypesSameProbeOnBothSides(scanParameters()) && ScanKindNode::isValid(message);
}

bool FmcScan::isValid(QString *message)
{
    return scanTypesSameProbeOnBothSides(scanParameters()) && ScanKindNode::isValid(message);
}
