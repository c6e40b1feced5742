// Writing a reading of a cursor point moves the point: each setter turns
// the written value into one position operation of the point, and the
// reading mirrors the point again at its next read.

#include "config/layers/cursorreadingsetters.h"

#include "config/layers/cursorreadings.h"
#include "config/layers/layereditscope.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/values/boolvalueleaf.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <limits>

using hmi::param::ParamLocker;

namespace cursorreadingsetters {

// The common frame of the setters: false, storing nothing, for a point of a
// locked layer, a value that is no finite number, a reading another
// transaction holds or a value equal to the current one. Otherwise the
// reading takes a new stamp and is marked changed, and the move runs inside
// the layer's edit scope; its answer is the setter's. An equal write opens
// no scope, so that the closing rules of the layer do not run for nothing.
template <typename Reading, typename Value, typename Same, typename Move>
bool writeReading(Reading &reading, const Value &value, Same same, Move move)
{
    ParamLocker locker;
    CursorMeasurements *point = reading.point();
    if (!LayerProperties::isPointEditable(point))
        return false;
    if (!std::isfinite(double(value)) || reading.isLockedByOtherTransaction() || same(value, reading.value()))
        return false;
    LayerEditScope scope(*LayerProperties::enclosing(point), LayerProperties::indexInLayer(point));
    reading.invalidate();
    return move(*point);
}

bool sameInt(int a, int b)
{
    return a == b;
}

template <typename Reading>
auto sameDouble(const Reading &reading)
{
    return [&reading](double a, double b) { return fuzzyEqual(a, b, reading.constants.tolerance); };
}

template <typename Reading>
auto atOrBelow(const Reading &reading)
{
    return [&reading](double a, double b) { return a < b || fuzzyEqual(a, b, reading.constants.tolerance); };
}

// sign(q) x floor(|q| + h), within the int range; 0 for no number.
int roundedSample(double q)
{
    if (std::isnan(q))
        return 0;
    const double rounded = std::copysign(std::floor(std::abs(q) + UltrasoundPositionReading::roundingOffset), q);
    return int(
        std::max(double(std::numeric_limits<int>::min()), std::min(rounded, double(std::numeric_limits<int>::max()))));
}

// Moves the point along the beam to the depth, keeping its y; on a point
// that snaps to the data of a scan of another kind than 3 the depth and the
// place stay on the beam. A beam without depth extent puts the point at its
// start. HException code 2 when the scan has no beams; logged, false, when
// the point's beam or the beam lies beyond them.
bool slideAlongBeam(CursorMeasurements &point, int beam, double z)
{
    const SourceScan scan(*LayerProperties::fileNodeOf(&point));
    const QVector<SourceScan::Beam> beams = scan.beams();
    if (beams.isEmpty())
        throw HException(QStringLiteral("%1 cannot slide along a beam: the scan %2 has no beams")
                             .arg(point.path(), scan.element().path()),
                         HException::TreeAccess);
    if (point.record().beamIndex >= beams.size() || beam >= beams.size()) {
        logError(QStringLiteral("Cannot slide %1 along its beam: the scan %2 has %3 beams")
                     .arg(point.path(), scan.element().path())
                     .arg(beams.size()));
        return false;
    }
    const SourceScan::Beam &along = beams.at(beam);
    const bool bounded = scan.scanKind() != TofdScanKind && LayerProperties::snapToDataOf(&point);
    if (bounded)
        z = std::max(along.startZ, std::min(along.endZ, z));
    const double extent = along.endZ - along.startZ;
    double f = extent == 0.0 ? 0.0 : (z - along.startZ) / extent;
    if (bounded)
        f = std::max(lowerFractionBound, std::min(1.0, f));
    point.setCoordinates(along.startX + (along.endX - along.startX) * f, point.record().y, z);
    return true;
}

} // namespace cursorreadingsetters

std::optional<cursorreadingsetters::FmcAxis> cursorreadingsetters::fmcAxisOf(const SourceScan &scan)
{
    const auto *fmc = dynamic_cast<const FmcScanParams *>(&scan.config());
    if (!fmc)
        return std::nullopt;
    const TfmConfig *tfm = fmc->tfm();
    return FmcAxis{tfm->roiMinDepth()->variantValue().toDouble(), tfm->roiMaxDepth()->variantValue().toDouble(),
                   tfm->roiDepthResolution()->variantValue().toDouble()};
}

bool BeamIndexReading::setValue(const int &value)
{
    ParamLocker locker;
    const int bounded = std::max(minimum(), std::min(value, maximum()));
    return cursorreadingsetters::writeReading(
        *this, bounded, cursorreadingsetters::sameInt, [bounded](CursorMeasurements &point) {
            if (LayerProperties::usesThirdCoordinate(LayerProperties::enclosing(&point)))
                return cursorreadingsetters::slideAlongBeam(point, bounded, point.record().z);
            point.setIndexes(point.record().sampleIndex, bounded);
            return true;
        });
}

bool SampleIndexReading::setValue(const int &value)
{
    if (value == -1)
        return false;
    return cursorreadingsetters::writeReading(*this, value, cursorreadingsetters::sameInt,
                                              [value](CursorMeasurements &point) {
                                                  point.setIndexes(value, point.beamIndex()->value());
                                                  return true;
                                              });
}

bool IndexPositionReading::setValue(const double &value)
{
    return cursorreadingsetters::writeReading(*this, value, cursorreadingsetters::sameDouble(*this),
                                              [value](CursorMeasurements &point) {
                                                  point.setPosition(value, point.record().scanPosition);
                                                  return true;
                                              });
}

bool ScanPositionReading::setValue(const double &value)
{
    return cursorreadingsetters::writeReading(*this, value, cursorreadingsetters::sameDouble(*this),
                                              [value](CursorMeasurements &point) {
                                                  point.setPosition(point.record().indexPosition, value);
                                                  return true;
                                              });
}

bool DataCoordinateReading::setValue(const double &value)
{
    const int axis = m_index;
    return cursorreadingsetters::writeReading(
        *this, value, cursorreadingsetters::sameDouble(*this), [value, axis](CursorMeasurements &point) {
            const CursorPointRecord &record = point.record();
            if (axis == 0) {
                point.setCoordinates(value, record.y, record.z);
            } else if (axis == 1) {
                point.setCoordinates(record.x, value, record.z);
            } else if (LayerProperties::needsDirectProjection(LayerProperties::enclosing(&point))
                       && record.beamIndex != -1) {
                return cursorreadingsetters::slideAlongBeam(point, record.beamIndex, value);
            } else {
                point.setCoordinates(record.x, record.y, value);
            }
            return true;
        });
}

bool UltrasoundPositionReading::setValue(const double &value)
{
    ParamLocker locker;
    CursorMeasurements *at = point();
    if (!LayerProperties::isPointEditable(at))
        return false;
    const SourceScan scan(*LayerProperties::fileNodeOf(at));
    const auto atOrBelow = cursorreadingsetters::atOrBelow(*this);
    const double start = scan.startValue();
    const double current = this->value();
    if (atOrBelow(current, start) && value < current)
        return false;
    return cursorreadingsetters::writeReading(
        *this, value, cursorreadingsetters::sameDouble(*this), [&](CursorMeasurements &point) {
            const int count = scan.sampleCount();
            int sample = 0;
            if (scan.scanKind() == FmcScanKind) {
                const std::optional<cursorreadingsetters::FmcAxis> region = cursorreadingsetters::fmcAxisOf(scan);
                if (!region)
                    throw HException(
                        QStringLiteral("the scan %1 of kind 5 has no TFM region").arg(scan.element().path()),
                        HException::MissingObject);
                const cursorreadingsetters::FmcAxis axis = *region;
                if (atOrBelow(axis.end, value)) {
                    point.setIndexes(count, point.record().beamIndex);
                    return true;
                }
                // A step read from a file may be none: the first sample then.
                if (!atOrBelow(value, axis.start) && axis.step > 0.0)
                    sample = cursorreadingsetters::roundedSample((value - axis.start) / axis.step);
            } else {
                const double range = scan.rangeValue();
                if (atOrBelow(start + range, value))
                    sample = count;
                else if (!atOrBelow(value, start))
                    sample = cursorreadingsetters::roundedSample((value - start) * double(unsigned(count)) / range);
            }
            point.setIndexes(sample, point.record().beamIndex);
            return true;
        });
}

bool BeamAngleReading::setValue(const double &value)
{
    ParamLocker locker;
    CursorMeasurements *at = point();
    if (!LayerProperties::isPointEditable(at) || !std::isfinite(value))
        return false;
    // The beam's own setter opens the layer's edit scope when the beam changes.
    try {
        const SourceScan scan(*LayerProperties::fileNodeOf(at));
        const auto *sweep = dynamic_cast<const BeamScanParams *>(&scan.config());
        if (!sweep)
            throw HException(QStringLiteral("the scan %1 has no angle limits").arg(scan.element().path()),
                             HException::MissingObject);
        const auto atOrBelow = cursorreadingsetters::atOrBelow(*this);
        const double first = sweep->effectiveStart()->value();
        const double last = sweep->effectiveStop()->value();
        const double angle = atOrBelow(value, first) ? first : atOrBelow(last, value) ? last : value;
        const double step = angle - at->record().angle;
        KindTaggedNode &element = scan.element();
        int beam = 0;
        if (scan.flagMember()->value()) {
            if (std::abs(step) < sweep->angularResolution()->value())
                return false;
            beam = step > cursorreadingsetters::directionThreshold
                ? element.firstRecordIndexAbove(angle, cursorreadingsetters::receivingColumn)
                : element.lastRecordIndexBelow(angle, cursorreadingsetters::receivingColumn);
        } else {
            beam = element.nearestRecordIndex(angle, cursorreadingsetters::receivingColumn);
        }
        if (isLockedByOtherTransaction() || fuzzyEqual(angle, this->value(), constants.tolerance))
            return false;
        invalidate();
        if (beam == at->record().beamIndex)
            return false;
        at->beamIndex()->setValue(beam);
        return true;
    } catch (const std::exception &) {
        logError(QStringLiteral("Cannot choose the beam of %1 by its angle: the angle and the beam go back to 0")
                     .arg(at->path()));
    }
    if (isLockedByOtherTransaction() || fuzzyEqual(0.0, this->value(), constants.tolerance))
        return false;
    invalidate();
    at->beamIndex()->setValue(0);
    return true;
}
