// The path by which a cursor's found points reach its layer: at once into
// the live points, and through the pending records and the flush timer
// into the committed points.
#include "views/cursors/hviewcursor.h"

#include "views/cursors/foundpointreport.h"
#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configmodenode.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <cmath>

using hmi::param::ParamLocker;

namespace {

// The live and the committed point of the second found point: the current
// and the held crossing of a two-point layer.
CursorMeasurements *liveSecondOf(TwoPointCursorProperties &layer)
{
    // Both points returned by these two helpers belong to the second found point. The layer's
    // secondPoint() is the live one, and its firstPoint() is the committed one, not the place of
    // the first found point, which goes to currentPeak() and heldPeak().
    return layer.secondPoint();
}

CursorMeasurements *committedSecondOf(TwoPointCursorProperties &layer)
{
    return layer.firstPoint();
}

// Expects a valid record. commitRecord handles an invalid one itself by setting zero coordinates,
// so this function never looks at the valid flag.
void placeRecord(CursorMeasurements &point, const FoundPointRecord &record)
{
    if (record.hasCoordinates)
        point.setCoordinates(record.coord1, record.coord2, record.coord3);
    else
        point.setIndexes(record.index1, record.index2);
}

} // namespace

// Both branches end in reportFoundRecord. They differ only in whether the point is later placed by
// coordinates or by its two indexes, which hasCoordinates carries along in the record.
void HViewCursor::reportFoundPoint(const bool &isSecond, CursorMeasurements *point, const FoundPointReport &report)
{
    if (report.hasCoordinates)
        reportFoundCoordinates(isSecond, report.found, point, report.coord1, report.coord2, report.coord3, report.stepX,
                               report.stepY, report.amplitude, report.secondValue);
    else
        reportFoundIndexes(isSecond, report.found, point, report.index1, report.index2, report.stepX, report.stepY,
                           report.amplitude, report.secondValue);
}

void HViewCursor::reportFoundIndexes(const bool &isSecond, const bool &found, CursorMeasurements *point,
                                     const int &index1, const int &index2, const int &stepX, const int &stepY,
                                     const double &amplitude, const double &secondValue)
{
    // hasCoordinates is left at the record's default here, while the coordinate variant sets it
    // explicitly.
    FoundPointRecord reported;
    reported.valid = found;
    reported.index1 = index1;
    reported.index2 = index2;
    reported.stepX = stepX;
    reported.stepY = stepY;
    reported.amplitude = amplitude;
    reported.secondValue = secondValue;
    reportFoundRecord(isSecond, point, reported);
}

void HViewCursor::reportFoundCoordinates(const bool &isSecond, const bool &found, CursorMeasurements *point,
                                         const double &coord1, const double &coord2, const double &coord3,
                                         const int &stepX, const int &stepY, const double &amplitude,
                                         const double &secondValue)
{
    FoundPointRecord reported;
    reported.valid = found;
    reported.hasCoordinates = true;
    reported.coord1 = coord1;
    reported.coord2 = coord2;
    reported.coord3 = coord3;
    reported.stepX = stepX;
    reported.stepY = stepY;
    reported.amplitude = amplitude;
    reported.secondValue = secondValue;
    reportFoundRecord(isSecond, point, reported);
}

// Translates a PointRecord into the same record the other report functions build. Its kind decides
// between coordinates and indexes, and no second value is copied because none is taken from this
// source.
void HViewCursor::setPointRecord(bool isSecond, CursorMeasurements *group, const PointRecord &record)
{
    FoundPointRecord reported;
    reported.valid = record.valid;
    if (record.kind == PointRecord::positionAndDepth) {
        reported.hasCoordinates = true;
        reported.coord1 = record.position[0];
        reported.coord2 = record.position[1];
        reported.coord3 = record.depth;
    } else {
        reported.index1 = record.values[0];
        reported.index2 = record.values[1];
    }
    // These two fields serve as axis steps: writeFoundPoint and commitRecord multiply them by the
    // step value of the index and scan axis. The scan index is narrowed to int to fit the record.
    reported.stepX = record.sampleField;
    reported.stepY = int(record.scanPositionIndex);
    reported.amplitude = record.amplitude;
    reportFoundRecord(isSecond, group, reported);
}

// The order matters: the live point is placed first, then the pending record is updated, then
// notePlacement combines both results, and writeFoundPoint uses that note when it commits straight
// away.
void HViewCursor::reportFoundRecord(bool isSecond, CursorMeasurements *point, const FoundPointRecord &reported)
{
    bool placed = false;
    bool derivedBefore = false;
    {
        ParamLocker locker;
        if (CursorMeasurements *target = liveTarget(isSecond, point)) {
            // Must be read before placeLive, which works on the same point. placedLive needs to
            // know whether the live point had been derived before this placement.
            derivedBefore = target->record().path != CursorPointRecord::unsetValue;
            placed = placeLive(*target, reported);
        }
    }
    // A report that names its own point skips storePending, so the pending record stays as it was.
    // current is then false, and a commit cannot take its place from the live point.
    const bool current = !point && storePending(isSecond, reported);
    notePlacement(isSecond, placed, current, derivedBefore);
    writeFoundPoint(isSecond, reported.valid, point, reported.stepX, reported.stepY, reported.amplitude,
                    reported.secondValue);
}

bool HViewCursor::placeLive(CursorMeasurements &target, const FoundPointRecord &reported)
{
    // A point that was not found is put at the origin, and the result of that call counts as the
    // placement result like any other.
    if (!reported.valid)
        return target.setCoordinates(0.0, 0.0, 0.0);
    if (reported.hasCoordinates)
        return target.setCoordinates(reported.coord1, reported.coord2, reported.coord3);
    return target.setIndexes(reported.index1, reported.index2);
}

void HViewCursor::notePlacement(bool isSecond, bool placed, bool current, bool derivedBefore)
{
    // The placement may stand in for the pending record only if both describe the same report. If
    // a pending amplitude of 80 is followed by a report of 50, the live point shows the 50 while
    // the record keeps the 80, so valid becomes false and the commit places from the record.
    LivePlacement &placement = m_livePlacement[isSecond ? 1 : 0];
    placement.valid = placed && current;
    placement.derivedBefore = derivedBefore;
}

// Decides whether a report replaces the pending record and returns true if it did. With nothing
// pending, any report is taken, even one that found nothing. While a first point is pending, only
// a found point at least as strong replaces it. For the second point the latest found one wins,
// whatever its amplitude, and a report without a find is dropped.
bool HViewCursor::storePending(bool isSecond, const FoundPointRecord &reported)
{
    FoundPointRecord &record = isSecond ? m_pendingSecond : m_pendingFirst;
    const bool pending = isSecond ? m_secondPending : m_firstPending;
    bool valid = reported.valid;
    if (isSecond) {
        if (pending && !reported.valid)
            return false;
        valid = pending || reported.valid;
    } else if (pending && !(reported.valid && isStrongerThanPending(reported.amplitude))) {
        return false;
    }
    const double keptSecondValue = record.secondValue;
    record = reported;
    record.valid = valid;
    if (reported.secondValue == FoundPointReport::noSecondValue)
        record.secondValue = keptSecondValue;
    return true;
}

// Writes everything about the live point except its place, then marks the record as pending and
// perhaps commits it. The second value has three cases, for the first point only: a find with a
// value writes it, a find without one leaves the old value, and no find writes 0.0.
void HViewCursor::writeFoundPoint(const bool &isSecond, const bool &found, CursorMeasurements *point, const int &stepX,
                                  const int &stepY, const double &amplitude, const double &secondValue)
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            throw HException(QStringLiteral("the layer %1 is gone").arg(m_id), HException::MissingObject);
        // Only the first point drives the layer's found flag. If another transaction holds the
        // leaf, the flag is skipped and the rest of the report is still written. An unchanged
        // value is not written again.
        if (!isSecond) {
            hmi::param::BoolValueLeaf *foundFlag = own->peakFound();
            if (!foundFlag->isLockedByOtherTransaction() && foundFlag->value() != found)
                foundFlag->setValue(found);
        }
        // The report logged a missing second point already.
        if (CursorMeasurements *target = liveTarget(isSecond, point, true)) {
            const EncodersConfig *encoders = viewFile()->configRoot()->encoders();
            const EncoderAxisConfig *indexAxis = encoders->indexAxis();
            const EncoderAxisConfig *scanAxis = encoders->scanAxis();
            // Converts steps to axis positions: step 4 on an axis starting at 10 with a step value
            // of 0.5 gives 4 * 0.5 + 10 = 12.
            target->setPosition(stepX * indexAxis->stepValue() + indexAxis->startValue(),
                                stepY * scanAxis->stepValue() + scanAxis->startValue());
            // The snapshot has to follow setPosition, because placedLive also compares the index
            // and scan positions. Taken earlier, it could differ from a point that nobody else had
            // moved.
            LivePlacement &placement = m_livePlacement[isSecond ? 1 : 0];
            if (placement.valid)
                placement.record = target->record();
            if (found) {
                target->amplitude()->setValue(amplitude);
            } else {
                target->amplitude()->setValue(0.0);
                target->clearInitFlag();
            }
        }
        // The layer's own live point carries the second value, also when
        // the report named another point.
        if (!isSecond && !(found && secondValue == FoundPointReport::noSecondValue))
            own->currentPeak()->secondValue()->setValue(found ? secondValue : 0.0);
    } catch (const HException &error) {
        // After a failure the snapshot may be missing or outdated, so the commit must place from
        // the record. The point is still marked as pending below.
        m_livePlacement[isSecond ? 1 : 0].valid = false;
        logError(QStringLiteral("Cursor %1 of file %2 cannot write its found point: %3")
                     .arg(m_id, m_ptrView->fileKey(), error.message()));
    }
    (isSecond ? m_secondPending : m_firstPending) = true;
    // Held until the function ends, so it also covers the commit below.
    ParamLocker locker;
    const FileNode *file = viewFile();
    // In this mode, or once the file has acquisition data, the points are committed at once.
    // Otherwise they stay pending, and later reports can still replace them under the rules of
    // storePending.
    const bool conventionalOnly = file->configRoot()->configMode()->integerValue() == ConventionalOnlyConfigMode;
    if (conventionalOnly || file->hasAcquisitionData())
        commitPendingPoints();
    // A later commit places the committed points from their records: what
    // moved the live points meanwhile is not theirs to take.
    m_livePlacement[0].valid = false;
    m_livePlacement[1].valid = false;
}

// Returns the live point if its place can be copied to the committed one, or nullptr if the record
// must be placed afresh. As writeFoundPoint resets both placements at its end, only the point just
// reported can qualify.
const CursorMeasurements *HViewCursor::placedLive(bool isSecond, const FoundPointRecord &record,
                                                  const CursorMeasurements &committed,
                                                  const CursorMeasurements *live) const
{
    const LivePlacement &placement = m_livePlacement[isSecond ? 1 : 0];
    if (!placement.valid || !live || !committed.placedAlike(*live))
        return nullptr;
    const CursorPointRecord &now = live->record();
    const CursorPointRecord &then = placement.record;
    // Exact comparison suits this check, since the snapshot is a copy of the same record and any
    // difference means a change. A mismatch only costs placing the point again.
    const bool unmoved = now.beamIndex == then.beamIndex && now.sampleIndex == then.sampleIndex
        && now.indexPosition == then.indexPosition && now.scanPosition == then.scanPosition && now.x == then.x
        && now.y == then.y && now.z == then.z && now.path == then.path && now.angle == then.angle
        && now.onData == then.onData;
    // Placed by its indexes, a point that was never derived keeps its
    // coordinates: the two points must agree on that.
    const bool sameStart = !record.valid || record.hasCoordinates
        || placement.derivedBefore == (committed.record().path != CursorPointRecord::unsetValue);
    // Example: a valid record placed by indexes, a live point derived before, and a committed
    // point whose path is still unset. The comparison is true == false, so sameStart is false and
    // the committed point is placed from its record.
    return unmoved && sameStart ? live : nullptr;
}

// The place comes from the live point or from the record, but the amplitude is taken from the
// record in both cases. Callers hold a ParamLocker around the call.
void HViewCursor::commitRecord(const FoundPointRecord &record, CursorMeasurements *committed,
                               const CursorMeasurements *placed)
{
    if (placed) {
        // The live point was placed from this record a moment ago, by the
        // same rules: its place is what placing again would give.
        committed->takePlaceOf(*placed);
    } else {
        const EncodersConfig *encoders = viewFile()->configRoot()->encoders();
        const EncoderAxisConfig *indexAxis = encoders->indexAxis();
        const EncoderAxisConfig *scanAxis = encoders->scanAxis();
        committed->setPosition(record.stepX * indexAxis->stepValue() + indexAxis->startValue(),
                               record.stepY * scanAxis->stepValue() + scanAxis->startValue());
        if (record.valid)
            placeRecord(*committed, record);
        else
            committed->setCoordinates(0.0, 0.0, 0.0);
    }
    if (record.valid) {
        committed->amplitude()->setValue(record.amplitude);
    } else {
        committed->amplitude()->setValue(0.0);
        committed->clearInitFlag();
    }
}

// Called for the first point only. The value may stem from an earlier report than the rest of the
// record, because storePending keeps it when a newer report brings none.
void HViewCursor::commitSecondValue(const FoundPointRecord &record, CursorMeasurements *committed)
{
    committed->secondValue()->setValue(record.valid ? record.secondValue : 0.0);
}

// Each point has its own try block, so a failure with the first does not keep the second from
// being committed.
void HViewCursor::commitPendingPoints()
{
    if (m_firstPending) {
        // Cleared before the work starts, so a failed commit is logged and not repeated until a
        // new report sets the flag again. From here on storePending also accepts the next report
        // without comparing amplitudes.
        m_firstPending = false;
        try {
            ParamLocker locker;
            LayerProperties *own = layer();
            if (!own)
                throw HException(QStringLiteral("the layer %1 is gone").arg(m_id), HException::MissingObject);
            // Either record is enough: with no first point but a valid second one, the flag is
            // still set to true.
            own->detectionHeld()->setValue(m_pendingFirst.valid || m_pendingSecond.valid);
            CursorMeasurements *held = own->heldPeak();
            commitRecord(m_pendingFirst, held, placedLive(false, m_pendingFirst, *held, own->currentPeak()));
            commitSecondValue(m_pendingFirst, held);
        } catch (const HException &error) {
            logError(QStringLiteral("Cursor %1 of file %2 cannot commit its first found point: %3")
                         .arg(m_id, m_ptrView->fileKey(), error.message()));
        }
    }
    if (m_secondPending) {
        m_secondPending = false;
        try {
            // A missing layer does not throw here as it does for the first point: dynamic_cast on
            // a null pointer yields null, and the block is skipped.
            ParamLocker locker;
            // A layer without a second point was named when the point was
            // reported.
            if (auto *twoPoint = dynamic_cast<TwoPointCursorProperties *>(layer())) {
                CursorMeasurements *held = committedSecondOf(*twoPoint);
                commitRecord(m_pendingSecond, held, placedLive(true, m_pendingSecond, *held, liveSecondOf(*twoPoint)));
            }
        } catch (const HException &error) {
            logError(QStringLiteral("Cursor %1 of file %2 cannot commit its second found point: %3")
                         .arg(m_id, m_ptrView->fileKey(), error.message()));
        }
    }
}

// A point named by the report takes precedence, and the layer is then not looked up at all.
// Callers must cope with nullptr. quiet silences only the message about a missing second point,
// not the one about a missing layer.
CursorMeasurements *HViewCursor::liveTarget(bool isSecond, CursorMeasurements *point, bool quiet) const
{
    if (point)
        return point;
    LayerProperties *own = layer();
    if (!own) {
        logError(QStringLiteral("Cursor %1 of file %2 has no layer to write its found point to")
                     .arg(m_id, m_ptrView->fileKey()));
        return nullptr;
    }
    if (!isSecond)
        return own->currentPeak();
    auto *twoPoint = dynamic_cast<TwoPointCursorProperties *>(own);
    if (!twoPoint) {
        if (!quiet)
            logError(QStringLiteral("Cursor %1 of file %2 has no second point to write a found point to")
                         .arg(m_id, m_ptrView->fileKey()));
        return nullptr;
    }
    return liveSecondOf(*twoPoint);
}

bool HViewCursor::firstPointValid() const
{
    // Until the commit, the pending record is newer than the layer and gives the answer.
    // Afterwards the layer's detectionHeld flag does, and a missing layer counts as not valid.
    if (m_firstPending)
        return m_pendingFirst.valid;
    ParamLocker locker;
    const LayerProperties *own = layer();
    return own && own->detectionHeld()->value();
}

// The sign is ignored and a tie goes to the new point: against a pending -60, an amplitude of 60
// passes and 50 does not.
bool HViewCursor::isStrongerThanPending(const double &amplitude) const
{
    return std::fabs(amplitude) >= std::fabs(m_pendingFirst.amplitude);
}

// Compares with whatever the first pending record holds, whether or not m_firstPending is set. The
// amplitude is not looked at when flag is false.
bool HViewCursor::isStrongerIfFound(const bool &flag, const double &amplitude) const
{
    return flag && isStrongerThanPending(amplitude);
}
