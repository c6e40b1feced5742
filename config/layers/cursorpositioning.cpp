// Placing a cursor point by its data coordinates or its data indexes, and
// what the indexes give.

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorpointrecord.h"

#include "config/layers/cursorreadings.h"
#include "config/layers/cursorreadingsetters.h"
#include "config/layers/layereditscope.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "support/beamprofile.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QtMath>

#include <typeinfo>

using hmi::param::ParamLocker;

namespace cursorpositioning {

// The ultrasound position of a point whose place is not derived from the
// beams.
constexpr double kPathSentinel = CursorPointRecord::unsetValue;
// The scan kinds with a single beam and with an axis of their own.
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

// Up to the minimum first, then down to the maximum.
template <typename Reading>
double clamped(double value, const Reading &reading)
{
    if (value < reading.minimum())
        value = reading.minimum();
    if (value > reading.maximum())
        value = reading.maximum();
    return value;
}

HException noBeams(const SourceScan &scan)
{
    return HException(QStringLiteral("the scan %1 has no beams").arg(scan.element().path()), HException::TreeAccess);
}

HException noSingleBeamGeometry(const SourceScan &scan)
{
    return HException(
        QStringLiteral("the single-beam geometry of the scan %1 is not available").arg(scan.element().path()),
        HException::TreeAccess);
}

// The layer's points are bound to the data: they snap to it, or the view
// projects them straight onto the beams.
bool isBoundToBeams(const CursorMeasurements &point)
{
    return LayerProperties::snapToDataOf(&point)
        || LayerProperties::needsDirectProjection(LayerProperties::enclosing(&point));
}

} // namespace cursorpositioning

void CursorMeasurements::setCoordinates(double x, double y, double z)
{
    ParamLocker locker;
    if (!LayerProperties::isPointEditable(this))
        return;
    LayerProperties *layer = LayerProperties::enclosing(this);
    LayerEditScope scope(*layer, LayerProperties::indexInLayer(this));
    const CursorPointRecord before = m_record;
    m_record.x = x;
    m_record.y = y;
    m_record.z = z;
    const SourceScan scan(*LayerProperties::fileNodeOf(this));
    try {
        if (scan.scanKind() == cursorpositioning::kSingleBeamKind)
            throw cursorpositioning::noSingleBeamGeometry(scan);
        const BeamProfile profile = scan.profile();
        if (profile.isEmpty())
            throw cursorpositioning::noBeams(scan);
        projectOntoProfile(&m_record.x, &m_record.z, &m_record.sampleIndex, &m_record.beamIndex, profile,
                           LayerProperties::snapToDataOf(this), LayerProperties::needsDirectProjection(layer),
                           unsigned(profile.size()), unsigned(qMax(scan.sampleCount(), 0)));
        m_positionsComputed = true;
    } catch (const HException &e) {
        cursorpositioning::logPlacementError(*this, e);
    }
    updateDerived();
    notifyChangedFields(before, ChangedFields::Place);
}

void CursorMeasurements::setPosition(double indexPosition, double scanPosition)
{
    ParamLocker locker;
    const CursorPointRecord before = m_record;
    LayerEditScope scope(*LayerProperties::enclosing(this), LayerProperties::indexInLayer(this));
    m_record.indexPosition = cursorpositioning::clamped(indexPosition, *m_indexPosition);
    m_record.scanPosition = cursorpositioning::clamped(scanPosition, *m_scanPosition);
    notifyChangedFields(before, ChangedFields::Positions);
}

void CursorMeasurements::setIndexes(int sampleIndex, int beamIndex)
{
    if (sampleIndex == -1 || beamIndex == -1)
        return;
    ParamLocker locker;
    if (!LayerProperties::isPointEditable(this))
        return;
    const CursorPointRecord before = m_record;
    const SourceScan scan(*LayerProperties::fileNodeOf(this));
    const QVector<SourceScan::Beam> beams = scan.beams();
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
        if (scan.scanKind() == cursorpositioning::kSingleBeamKind)
            throw cursorpositioning::noSingleBeamGeometry(scan);
        if (m_record.path != cursorpositioning::kPathSentinel && m_record.beamIndex != -1) {
            if (m_record.beamIndex >= beams.size())
                m_record.beamIndex = beams.size() - 1;
            const SourceScan::Beam &beam = beams.at(qMax(m_record.beamIndex, 0));
            const double t = cursorpositioning::sampleFraction(m_record.sampleIndex, scan.sampleCount());
            m_record.x = beam.startX + t * (beam.endX - beam.startX);
            m_record.z = beam.startZ + t * (beam.endZ - beam.startZ);
        }
    } catch (const HException &e) {
        cursorpositioning::logPlacementError(*this, e);
    }
    updateDerived();
    notifyChangedFields(before, ChangedFields::Place);
}

void CursorMeasurements::updateDerived()
{
    ParamLocker locker;
    m_positionsComputed = true;
    const CursorPointRecord before = m_record;
    m_record.path = 0.0;
    m_record.angle = 0.0;
    if (m_record.beamIndex == -1 || m_record.sampleIndex == -1) {
        m_record.onData = 0;
        notifyChangedFields(before, ChangedFields::Derived);
        return;
    }
    m_record.onData = 1;
    try {
        const SourceScan scan(*LayerProperties::fileNodeOf(this));
        if (scan.scanKind() == cursorpositioning::kSingleBeamKind)
            throw cursorpositioning::noSingleBeamGeometry(scan);
        const QVector<SourceScan::Beam> beams = scan.beams();
        if (beams.isEmpty())
            throw cursorpositioning::noBeams(scan);
        // A free point may hold a beam index below 0: no beam gives it an angle.
        if (m_record.beamIndex >= 0 && m_record.beamIndex < beams.size())
            m_record.angle = qRadiansToDegrees(beams.at(m_record.beamIndex).angle);
        // A kind-5 structure without a TFM region has only the scan's range.
        const std::optional<cursorreadingsetters::FmcAxis> axis =
            scan.scanKind() == FmcScanKind ? cursorreadingsetters::fmcAxisOf(scan) : std::nullopt;
        if (axis) {
            m_record.path = axis->start + m_record.sampleIndex * axis->step;
        } else {
            const int count = scan.sampleCount();
            m_record.path = count > 0
                ? m_record.sampleIndex * scan.rangeValue() / double(unsigned(count)) + scan.startValue()
                : scan.startValue();
        }
    } catch (const HException &e) {
        cursorpositioning::logPlacementError(*this, e);
    }
    notifyChangedFields(before, ChangedFields::Derived);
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
