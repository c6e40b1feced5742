// Placing a cursor point by its data coordinates or its data indexes, and
// what the indexes give.

#include "config/layers/cursorpositioning.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorpointrecord.h"

#include "config/layers/cursorreadings.h"
#include "config/layers/cursorreadingsetters.h"
#include "config/layers/layereditscope.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/geometrytransformrecord.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"
#include "param/values/boolvalueleaf.h"

#include "support/beamprofile.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QtMath>

#include <cmath>
#include <memory>
#include <optional>
#include <typeinfo>

using hmi::param::ParamLocker;

namespace cursorpositioning {

// The ultrasound position of a point whose place is not derived from the
// beams.
constexpr double kPathSentinel = CursorPointRecord::unsetValue;
// The scan kind with a single beam.
constexpr int kSingleBeamKind = TofdScanKind;
// The scan kinds whose bound points keep their indexes when the scan changes.
constexpr int kKeepsIndexKinds[] = {SecondaryTfmScanKind, TfmScanKind, FmcScanKind, ScanTypeOmegaKind};

void logPlacementError(const CursorMeasurements &point, const QString &reason)
{
    logError(QStringLiteral("Cannot place %1: %2").arg(point.path(), reason));
}

void logPlacementError(const CursorMeasurements &point, const HException &e)
{
    logPlacementError(point, e.message());
}

// The place of a sample along the beam, as a fraction of its length.
double sampleFraction(int sampleIndex, int sampleCount)
{
    return sampleCount > 0 ? double(sampleIndex) / double(unsigned(sampleCount)) : 0.0;
}

HException noBeams(const SourceScan &scan)
{
    return HException(QStringLiteral("the scan %1 has no beams").arg(scan.element().path()), HException::TreeAccess);
}

// The structure of a single-beam scan.
const TofdScanConfig &singleBeamOf(const SourceScan &scan)
{
    const auto *single = dynamic_cast<const TofdScanConfig *>(&scan.config());
    if (!single)
        throw HException(
            QStringLiteral("the scan %1 of kind 3 holds no single-beam geometry").arg(scan.element().path()),
            HException::TreeAccess);
    return *single;
}

// The sample at a place given as a share of the samples: the smaller of the
// count and the share's whole samples; 0 for a place before the samples or
// that is no number.
int sampleAt(double share, int sampleCount)
{
    const double samples = share * double(qMax(sampleCount, 0));
    if (!(samples > 0.0))
        return 0;
    return samples < double(sampleCount) ? int(samples) : sampleCount;
}

// A single-beam scan places a point from its depth alone, below the point
// midway between the probes, on the scan's one beam. A point bound to the
// data stays within the samples, on the last one at most.
void placeOnSingleBeam(CursorPointRecord &record, const SourceScan &scan, bool snapped)
{
    const TofdScanConfig &single = singleBeamOf(scan);
    const std::unique_ptr<GeometryTransformRecord> depths = single.depthMapping();
    if (!(record.z > 0.0))
        record.z = 0.0;
    const int count = scan.sampleCount();
    int sample = sampleAt(depths->forward(record.z), count);
    if (snapped)
        sample = qMin(sample, qMax(count - 1, 0));
    const Point3D midway = single.probesMidpoint()->value();
    record.x = midway.x();
    record.y = midway.y();
    record.beamIndex = 0;
    record.sampleIndex = sample;
}

// The type of the view that shows the layer's source view; -1 when the
// source is no data view.
int sourceViewType(const CursorMeasurements &point)
{
    const DataViewParams *view = LayerProperties::enclosing(&point)->sourceView();
    return view ? view->viewType() : -1;
}

// The layer's points are bound to the data: they snap to it, or the view
// projects them straight onto the beams.
// A point of a locked layer's points stays where it is.
bool isEditableAt(const LayerProperties &layer, int index)
{
    return !(layer.locked()->value() && index >= 0);
}

// The layer's points snap to the data; other points of it are free.
bool snapsToDataAt(const LayerProperties &layer, int index)
{
    return index >= 0 && layer.snapToData()->value();
}

bool isBoundToBeams(const CursorMeasurements &point)
{
    return LayerProperties::snapToDataOf(&point)
        || LayerProperties::needsDirectProjection(LayerProperties::enclosing(&point));
}

// Whether the record holds the place and the view positions of the other,
// bit for bit.
bool holdsPlaceOf(const CursorPointRecord &record, const CursorPointRecord &place)
{
    return CoordinatePlacement::samePlace(record, place)
        && CoordinatePlacement::sameBits(record.indexPosition, place.indexPosition)
        && CoordinatePlacement::sameBits(record.scanPosition, place.scanPosition);
}

// What a placement by coordinates on the scan reads, read as it would: on a
// single-beam scan the probes' geometry and depth map, and on a kind-5 scan
// its TFM region, also give the place, and are not kept; empty for those and
// for a scan that cannot be read, which the placement itself then reports.
std::optional<CoordinatePlacement::Inputs> placementInputs(double x, double y, double z, const LayerProperties &layer,
                                                           bool snapsToData, const SourceScan &scan)
{
    try {
        const int kind = scan.scanKind();
        if (kind == kSingleBeamKind || kind == FmcScanKind)
            return std::nullopt;
        CoordinatePlacement::Inputs inputs;
        inputs.x = x;
        inputs.y = y;
        inputs.z = z;
        inputs.snapsToData = snapsToData;
        inputs.recordsVersion = scan.recordsVersion();
        inputs.directProjection = LayerProperties::needsDirectProjection(&layer);
        inputs.sampleCount = scan.sampleCount();
        inputs.startValue = scan.startValue();
        inputs.rangeValue = scan.rangeValue();
        return inputs;
    } catch (const HException &) {
        return std::nullopt;
    }
}

} // namespace cursorpositioning

bool CursorMeasurements::setCoordinates(double x, double y, double z)
{
    ParamLocker locker;
    // The layer, the point's place among its points and the scan, found
    // once for the placement.
    LayerProperties *layer = LayerProperties::enclosing(this);
    const int index = layer->pointIndex(this);
    if (!cursorpositioning::isEditableAt(*layer, index))
        return false;
    LayerEditScope scope(*layer, index);
    const CursorPointRecord before = m_record;
    m_record.x = x;
    m_record.y = y;
    m_record.z = z;
    const SourceScan scan(*LayerProperties::sourceFileOf(layer));
    const bool snapsToData = cursorpositioning::snapsToDataAt(*layer, index);
    // Cursors that stand still while the frames replay are placed again at
    // every rendering: from what the last placement read, and onto the place
    // it left, a placement gives nothing new.
    const std::optional<CoordinatePlacement::Inputs> inputs =
        cursorpositioning::placementInputs(x, y, z, *layer, snapsToData, scan);
    if (inputs && m_lastPlacement.leavesAsIs(*inputs, before)) {
        m_record = before;
        m_positionsComputed = true;
        return true;
    }
    bool placed = false;
    try {
        if (scan.scanKind() == cursorpositioning::kSingleBeamKind) {
            cursorpositioning::placeOnSingleBeam(m_record, scan, snapsToData);
        } else {
            const BeamProfile profile = scan.profile();
            if (profile.isEmpty())
                throw cursorpositioning::noBeams(scan);
            projectOntoProfile(&m_record.x, &m_record.z, &m_record.sampleIndex, &m_record.beamIndex, profile,
                               snapsToData, LayerProperties::needsDirectProjection(layer), unsigned(profile.size()),
                               unsigned(qMax(scan.sampleCount(), 0)));
        }
        m_positionsComputed = true;
        placed = true;
    } catch (const HException &e) {
        cursorpositioning::logPlacementError(*this, e);
    }
    const bool derived = deriveFromIndexes(scan);
    if (inputs && placed && derived)
        m_lastPlacement.keep(*inputs, m_record);
    else
        m_lastPlacement.forget();
    notifyChangedFields(before, ChangedFields::Place);
    return placed;
}

void CursorMeasurements::takePlaceOf(const CursorMeasurements &placed)
{
    ParamLocker locker;
    LayerProperties *layer = LayerProperties::enclosing(this);
    const int index = layer->pointIndex(this);
    if (!cursorpositioning::isEditableAt(*layer, index))
        return;
    const CursorPointRecord &place = placed.m_record;
    // A point outside the layer's points is edited raw, with no rules to
    // apply: one that holds the place already has nothing to take.
    if (index < 0 && cursorpositioning::holdsPlaceOf(m_record, place)) {
        m_positionsComputed = true;
        return;
    }
    LayerEditScope scope(*layer, index);
    const CursorPointRecord before = m_record;
    m_record.indexPosition = place.indexPosition;
    m_record.scanPosition = place.scanPosition;
    m_record.x = place.x;
    m_record.y = place.y;
    m_record.z = place.z;
    m_record.sampleIndex = place.sampleIndex;
    m_record.beamIndex = place.beamIndex;
    m_record.onData = place.onData;
    m_record.path = place.path;
    m_record.angle = place.angle;
    m_positionsComputed = true;
    notifyChangedFields(before, ChangedFields::PositionsAndPlace);
}

void CursorMeasurements::setPosition(double indexPosition, double scanPosition)
{
    ParamLocker locker;
    LayerProperties *layer = LayerProperties::enclosing(this);
    const int index = layer->pointIndex(this);
    boundPositions(*this, *layer, indexPosition, scanPosition);
    // A point outside the layer's points is edited raw, with no rules to
    // apply: one that holds the bounded positions has nothing to change.
    if (index < 0 && CoordinatePlacement::sameBits(indexPosition, m_record.indexPosition)
        && CoordinatePlacement::sameBits(scanPosition, m_record.scanPosition))
        return;
    LayerEditScope scope(*layer, index);
    const CursorPointRecord before = m_record;
    m_record.indexPosition = indexPosition;
    m_record.scanPosition = scanPosition;
    notifyChangedFields(before, ChangedFields::Positions);
}

bool CursorMeasurements::setIndexes(int sampleIndex, int beamIndex)
{
    if (sampleIndex == -1 || beamIndex == -1)
        return false;
    ParamLocker locker;
    LayerProperties *layer = LayerProperties::enclosing(this);
    if (!cursorpositioning::isEditableAt(*layer, layer->pointIndex(this)))
        return false;
    const CursorPointRecord before = m_record;
    const SourceScan scan(*LayerProperties::sourceFileOf(layer));
    const QVector<SourceScan::Beam> beams = scan.beams();
    bool placed = false;
    try {
        if (beams.isEmpty())
            throw cursorpositioning::noBeams(scan);
        m_record.sampleIndex = sampleIndex;
        m_record.beamIndex = beamIndex;
        const int lowest = m_sampleIndex->minimum();
        const int highest = m_sampleIndex->maximum();
        if (m_record.sampleIndex <= lowest)
            m_record.sampleIndex = lowest;
        else if (m_record.sampleIndex >= highest)
            m_record.sampleIndex = highest;
        if (m_record.beamIndex < 0 && cursorpositioning::isBoundToBeams(*this))
            m_record.beamIndex = 0;
        m_positionsComputed = true;
        if (scan.scanKind() == cursorpositioning::kSingleBeamKind) {
            // A scan that cannot place depths leaves the point where it was.
            const TofdScanConfig &single = cursorpositioning::singleBeamOf(scan);
            const std::unique_ptr<GeometryTransformRecord> depths = single.depthMapping();
            if (m_record.beamIndex >= beams.size())
                m_record.beamIndex = beams.size() - 1;
            const Point3D midway = single.probesMidpoint()->value();
            m_record.x = midway.x();
            m_record.y = midway.y();
            m_record.z = depths->inverse(cursorpositioning::sampleFraction(m_record.sampleIndex, scan.sampleCount()));
        } else if (m_record.path != cursorpositioning::kPathSentinel && m_record.beamIndex != -1) {
            if (m_record.beamIndex >= beams.size())
                m_record.beamIndex = beams.size() - 1;
            const SourceScan::Beam &beam = beams.at(qMax(m_record.beamIndex, 0));
            const double t = cursorpositioning::sampleFraction(m_record.sampleIndex, scan.sampleCount());
            m_record.x = beam.startX + t * (beam.endX - beam.startX);
            m_record.z = beam.startZ + t * (beam.endZ - beam.startZ);
        }
        placed = true;
    } catch (const HException &e) {
        cursorpositioning::logPlacementError(*this, e);
    }
    deriveFromIndexes(scan);
    notifyChangedFields(before, ChangedFields::Place);
    return placed;
}

bool CursorMeasurements::deriveFromIndexes(const SourceScan &scan)
{
    m_positionsComputed = true;
    m_record.path = 0.0;
    m_record.angle = 0.0;
    if (m_record.beamIndex == -1 || m_record.sampleIndex == -1) {
        m_record.onData = 0;
        return true;
    }
    m_record.onData = 1;
    try {
        const int kind = scan.scanKind();
        // On the TOFD view over the depth, a single-beam point's ultrasound
        // position is the length of one leg; a gate keeps the scan's axis.
        const bool legPath = kind == cursorpositioning::kSingleBeamKind
            && cursorpositioning::sourceViewType(*this) == FixedScaleDepthViewType
            && LayerProperties::layerKindOf(this) != LayerProperties::gateKind;
        if (kind == cursorpositioning::kSingleBeamKind) {
            // Both probes in one place look straight down: 90 degrees.
            const double legOffset = cursorpositioning::singleBeamOf(scan).probeCenterSpacing()->value()
                * cursorpositioning::singleBeamDistanceShare;
            m_record.angle = qRadiansToDegrees(std::atan2(m_record.z, legOffset));
            if (legPath)
                m_record.path = std::hypot(m_record.z, legOffset);
        } else {
            bool hasBeams = false;
            const std::optional<double> angle = scan.beamAngle(m_record.beamIndex, &hasBeams);
            if (!hasBeams)
                throw cursorpositioning::noBeams(scan);
            // A free point may hold a beam index below 0: no beam gives it an angle.
            if (angle)
                m_record.angle = qRadiansToDegrees(*angle);
        }
        // A kind-5 structure without a TFM region has only the scan's range.
        const std::optional<cursorreadingsetters::FmcAxis> axis =
            kind == FmcScanKind ? cursorreadingsetters::fmcAxisOf(scan) : std::nullopt;
        if (axis) {
            m_record.path = axis->start + m_record.sampleIndex * axis->step;
        } else if (!legPath) {
            const int count = scan.sampleCount();
            m_record.path = count > 0
                ? m_record.sampleIndex * scan.rangeValue() / double(unsigned(count)) + scan.startValue()
                : scan.startValue();
        }
    } catch (const HException &e) {
        cursorpositioning::logPlacementError(*this, e);
        return false;
    }
    return true;
}

void CursorMeasurements::rederiveFromScan()
{
    try {
        KindTaggedNode *element = LayerProperties::fileNodeOf(this);
        const int kind = SourceScan(*element).scanKind();
        if (cursorpositioning::isBoundToBeams(*this)) {
            if (kind == BeamScanKind) {
                // The angle is kept, within the sweep that the scan now has.
                const auto &sweep = dynamic_cast<const BeamScanParams &>(*element->scanParameters());
                const double angle =
                    qMax(qMin(m_record.angle, sweep.effectiveStop()->value()), sweep.effectiveStart()->value());
                setIndexes(m_record.sampleIndex,
                           element->nearestRecordIndex(angle, cursorreadingsetters::receivingColumn));
                return;
            }
            for (int keeping : cursorpositioning::kKeepsIndexKinds) {
                if (kind == keeping) {
                    setIndexes(m_record.sampleIndex, m_record.beamIndex);
                    return;
                }
            }
        }
        setCoordinates(m_record.x, m_record.y, m_record.z);
    } catch (const HException &e) {
        cursorpositioning::logPlacementError(*this, e);
    } catch (const std::bad_cast &) {
        cursorpositioning::logPlacementError(*this, QStringLiteral("the scan of kind 0 holds no sweep of beam angles"));
    }
}
