/*
 * Feeds the inherited law graph with the settings of the scan's auxiliary gate, searched over
 * every beam of the scan. The gate gives the band, while its mode and two of the three line levels
 * come from the scan's member group. The three readers therefore need both gatedScan and
 * memberGroup to succeed, and either one throws std::bad_cast when the scan does not fit.
 */
#include "views/types/hviewxray.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"
#include "views/framework/viewgeometry.h"
#include "views/types/lawgraphsteps.h"

#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/gatelimit.h"
#include "config/extendedscan/gatemode.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scanmembergroup.h"

#include "param/core/leaf.h"
#include "param/enums/scankind.h"

#include <cmath>
#include <typeinfo>

namespace hviewxray {

// Throws std::bad_cast for a scan without calibration gates.
ExtendedScanConfig &gatedScan(KindTaggedNode &scan)
{
    return dynamic_cast<ExtendedScanConfig &>(*scan.scanParameters());
}

// The scan's member group; std::bad_cast for a scan without one.
ScanMemberGroup &memberGroup(ExtendedScanConfig &config)
{
    // The first group found wins and later ones are not looked at. A null entry is passed over
    // too, since dynamic_cast of a null pointer gives null.
    for (hmi::param::Param *member : config.members()) {
        if (auto *group = dynamic_cast<ScanMemberGroup *>(member))
            return *group;
    }
    throw std::bad_cast();
}

} // namespace hviewxray

HViewXray::HViewXray(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : FocalLawGraphView(typeId, fileKey, scanKey, dataSourceName)
{
}

HViewXray::~HViewXray()
{
    shutdown();
}

bool HViewXray::servesScanKind(int kind) const
{
    // A kind added here needs both an ExtendedScanConfig and a member group in it, or the readers
    // below throw.
    return kind == BeamScanKind || kind == SecondaryTfmScanKind || kind == FmcScanKind || kind == ScanTypeOmegaKind;
}

FocalLawGraphView::BandSettings HViewXray::bandSettings(KindTaggedNode &scan) const
{
    ExtendedScanConfig &config = hviewxray::gatedScan(scan);
    const ScanMemberGroup &group = hviewxray::memberGroup(config);
    const CalibrationGate &gate = config.auxiliaryGate();
    BandSettings band;
    band.mode = gatemode::modeOf(group.gateMode());
    band.start = gate.start->variantValue().toDouble();
    band.width = gate.range->variantValue().toDouble();
    band.firstLaw = 0;
    // The range takes in the whole scan, whatever beams the gate itself names: 64 beams give laws
    // 0 to 63, and none gives a last law of -1, an empty range.
    band.lastLaw = SourceScan(scan).beamCount() - 1;
    band.variant = gate.minimum->beamPolicy();
    return band;
}

FocalLawGraphView::SizeSettings HViewXray::sizeSettings(KindTaggedNode &scan) const
{
    ExtendedScanConfig &config = hviewxray::gatedScan(scan);
    const ScanMemberGroup &group = hviewxray::memberGroup(config);
    SizeSettings sizes;
    sizes.first = config.referenceAmplitudeLeaf()->variantValue().toDouble();
    sizes.second = group.curveLevel()->variantValue().toDouble();
    sizes.third = group.windowSlope()->variantValue().toDouble();
    return sizes;
}

QList<hmi::param::Param *> HViewXray::watchedMembers(KindTaggedNode &scan) const
{
    ExtendedScanConfig &config = hviewxray::gatedScan(scan);
    const ScanMemberGroup &group = hviewxray::memberGroup(config);
    const CalibrationGate &gate = config.auxiliaryGate();
    // The gate's first beam and beam count are left out because bandSettings does not read them.
    return {config.referenceAmplitudeLeaf(), group.curveLevel(), group.windowSlope(), gate.start, gate.range};
}

void HViewXray::drawLevelLines(ViewGeometry &geometry, const LawGraphRecord &record)
{
    if (!geometry.canvas)
        return;
    const quint8 width = quint8(viewAppearance().aScanLineWidth);
    geometry.canvas->setPen(viewAppearance().envelopeLineColor, width, false);
    lawgraphsteps::levelLine(geometry, record.firstExtent);
    geometry.canvas->setPen(viewAppearance().envelopeLineColor, width, true);
    // The second and third extents are levels of their own, not distances from the first: a second
    // extent of 120 draws its line at 120.
    lawgraphsteps::levelLine(geometry, record.secondExtent);
    // Rounded to the nearest whole number, as a plain conversion would cut the fraction off: 41.7
    // gives 42, not 41.
    lawgraphsteps::levelLine(geometry, int(std::lround(record.thirdExtent)));
}
