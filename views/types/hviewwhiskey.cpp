/*
 * Feeds the inherited law graph with the settings of the scan's sensitivity gate and draws its
 * level lines. bandSettings gives the stretch and the laws to search, sizeSettings the amplitudes
 * behind the lines, and watchedMembers the leaves that hold their numbers. All three reach the
 * configuration through gatedScan, so each of them throws for a scan of the wrong type.
 */
#include "views/types/hviewwhiskey.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"
#include "views/framework/viewgeometry.h"
#include "views/types/lawgraphsteps.h"

#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gatelimit.h"
#include "config/extendedscan/gatemode.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/scan/kindtaggednode.h"

#include "param/core/leaf.h"
#include "param/enums/scankind.h"

#include <typeinfo>

namespace hviewwhiskey {

// Throws std::bad_cast for a scan without calibration gates.
ExtendedScanConfig &gatedScan(KindTaggedNode &scan)
{
    // The scan parameters must not be null, as they are dereferenced before the cast checks their
    // type.
    return dynamic_cast<ExtendedScanConfig &>(*scan.scanParameters());
}

} // namespace hviewwhiskey

HViewWhiskey::HViewWhiskey(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : FocalLawGraphView(typeId, fileKey, scanKey, dataSourceName)
{
}

HViewWhiskey::~HViewWhiskey()
{
    shutdown();
}

bool HViewWhiskey::servesScanKind(int kind) const
{
    // A kind added here needs scan parameters that are an ExtendedScanConfig, or the readers below
    // throw for it.
    return kind == BeamScanKind || kind == SecondaryTfmScanKind || kind == TfmScanKind || kind == ScanTypeOmegaKind;
}

FocalLawGraphView::BandSettings HViewWhiskey::bandSettings(KindTaggedNode &scan) const
{
    ExtendedScanConfig &config = hviewwhiskey::gatedScan(scan);
    const CalibrationGate &gate = config.sensitivityGate();
    BandSettings band;
    band.mode = gatemode::modeOf(config.sensitivityGateMode());
    band.start = gate.start->variantValue().toDouble();
    band.width = gate.range->variantValue().toDouble();
    band.firstLaw = gate.firstBeam->variantValue().toInt();
    // The last law is included: a first beam of 8 and a count of 16 give laws 8 to 23. A count of
    // 0 puts the last law before the first, which leaves the range empty.
    band.lastLaw = band.firstLaw + gate.beamCount->variantValue().toInt() - 1;
    band.variant = gate.minimum->beamPolicy();
    return band;
}

FocalLawGraphView::SizeSettings HViewWhiskey::sizeSettings(KindTaggedNode &scan) const
{
    ExtendedScanConfig &config = hviewwhiskey::gatedScan(scan);
    // The third size keeps its initial value, since the lines here need only the reference and its
    // tolerance.
    SizeSettings sizes;
    sizes.first = config.referenceAmplitudeLeaf()->variantValue().toDouble();
    sizes.second = config.sensitivityTolerance()->variantValue().toDouble();
    return sizes;
}

QList<hmi::param::Param *> HViewWhiskey::watchedMembers(KindTaggedNode &scan) const
{
    ExtendedScanConfig &config = hviewwhiskey::gatedScan(scan);
    const CalibrationGate &gate = config.sensitivityGate();
    return {config.referenceAmplitudeLeaf(),
            config.sensitivityTolerance(),
            gate.start,
            gate.range,
            gate.firstBeam,
            gate.beamCount};
}

void HViewWhiskey::drawLevelLines(ViewGeometry &geometry, const LawGraphRecord &record)
{
    if (!geometry.canvas)
        return;
    const quint8 width = quint8(viewAppearance().aScanLineWidth);
    geometry.canvas->setPen(viewAppearance().envelopeLineColor, width, false);
    lawgraphsteps::levelLine(geometry, record.firstExtent);
    // The pen applies to what is drawn after it, so the solid line has to come before this change
    // to dashes. The second extent is a distance from the first: extents of 200 and 15 put the
    // dashed lines at 185 and 215.
    geometry.canvas->setPen(viewAppearance().envelopeLineColor, width, true);
    lawgraphsteps::levelLine(geometry, record.firstExtent - record.secondExtent);
    lawgraphsteps::levelLine(geometry, record.firstExtent + record.secondExtent);
}
