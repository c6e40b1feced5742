#include "compute/laws/scanbeamsetparams.h"

#include "config/scan/raypathstart.h"
#include "config/scan/scanrecord.h"

#include "param/enums/scankind.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Where a fixed focus orients its unfocused beams: a step along each.
constexpr double kFixedFocusOrientingDepth = 1.0;

FocalLawStatus scanParamsRefused()
{
    return FocalLawStatus{FocalLawStatus::ProbeCannotBePlaced, 0, 0};
}

// The arc samples of the depth grid: one a step along the wedge's arc, the
// first at its start; -1 when the grid cannot be counted in an int.
qint32 scanArcSampleCount(const ScanRecord &record)
{
    if (!(record.depthStep > 0.0))
        return 0;
    const double count = std::floor(record.wedgeArc / record.depthStep) + 1.0;
    if (!(count >= 0.0 && count <= double(std::numeric_limits<qint32>::max())))
        return -1;
    return qint32(count);
}

} // namespace

BeamSetParams::ElementMask elementMaskOf(const RayPathStart &start)
{
    // The states are the probe's words of 32 positions each.
    std::array<quint32, ScanRecord::kElementBlockSize / sizeof(quint32)> words;
    std::memcpy(words.data(), start.elementStates.data(), sizeof(words));
    BeamSetParams::ElementMask mask;
    for (std::size_t n = 0; n < mask.size(); ++n)
        mask[n] = (words[n / 32] >> (n % 32)) & 1u;
    return mask;
}

FocalLawStatus scanBeamSetParams(const ScanRecord &record, const RayPathStart &transmitter,
                                 const RayPathStart &receiver, BeamSetParams &params)
{
    if (record.kind < BeamScanKind || record.kind > ScanTypeOmegaKind || record.focalisation < 0)
        return scanParamsRefused();
    for (std::int32_t element :
         {record.firstElementTx, record.lastElementTx, record.firstElementRx, record.lastElementRx}) {
        if (element < 0)
            return scanParamsRefused();
    }
    const qint32 arcSamples = scanArcSampleCount(record);
    if (arcSamples < 0 || record.depthSampleCount < 0)
        return scanParamsRefused();

    params = BeamSetParams();
    params.scanType = quint32(record.kind);
    params.focusingMode = quint32(record.focalisation);
    params.startAngle = record.startAngle;
    params.stopAngle = record.stopAngle;
    params.angleStep = record.angularStep;
    params.focalDistance = record.focalDistanceRx;
    params.secondFocusValue = record.focalDistanceTx;
    // A fixed focus (no focal distance of the user's: focalisation 5, and
    // every TFM scan, whose image its reconstruction focuses) steers the
    // laws without focusing them: every element fires along the beam.
    // Focused at the fixed distance instead, the laws would meet on the
    // part's surface. The distance then only orients the beams, a step into
    // the part.
    if (record.fixedFocus)
        params.focalDistance = params.secondFocusValue = kFixedFocusOrientingDepth;
    // The pipe generators make the laws of a scan that follows the part's
    // cross-section.
    params.cylindricalPart = record.partSet;
    // The scans of kind 4 and 5 fire element by element: one law a pair, or
    // one an element while the kind flag is set.
    if (record.kind == TfmScanKind || record.kind == FmcScanKind) {
        params.perElementLaws = record.kindFlag;
        params.elementPairLaws = !record.kindFlag;
    }
    // A law of one element pair fires one element a side, which no focus
    // steers, and gets no element paths: unfocused, its delays would take
    // each element's lead along the beam from an entry point never placed.
    params.unfocused = record.fixedFocus && !params.elementPairLaws;
    if (record.kind == SecondaryTfmScanKind || record.kind == ScanTypeOmegaKind) {
        params.aperture = quint32(std::max(record.secondaryElementCount, 0));
        params.elementStep = quint32(std::max(record.secondaryTransform, 0));
    }
    params.partVelocity = record.velocity;
    params.modeVelocity = record.velocity;
    params.firstElement0 = quint32(record.firstElementTx);
    params.lastElement0 = quint32(record.lastElementTx);
    params.firstElement1 = quint32(record.firstElementRx);
    params.lastElement1 = quint32(record.lastElementRx);
    params.arcSampleSpacing = record.depthStep;
    params.arcSampleCount = arcSamples;
    params.radialSampleCount = record.depthSampleCount;
    params.transmitMask = elementMaskOf(transmitter);
    params.receiveMask = elementMaskOf(receiver);
    params.outerRadius = record.partRadius;
    params.partThickness = record.thickness;
    params.arcStart = record.wedgeArc;
    params.arcOffset = record.sweepOffset;
    return FocalLawStatus();
}
