/*
 * Builds one cursor point with its readings and keeps their shared numbers in a record, with a
 * second copy for undoing. The constructor creates the readings first, then subscribes the point
 * to its layer's source, since the subscription watches two of them. A change of the source comes
 * in through watchedParamChanged(), which either follows the view's position or derives the point
 * again from the scan. After the record has been altered, notifyChangedFields() compares it with
 * an earlier copy and tells just the readings whose numbers differ. commit() and reject() copy the
 * record one way or the other.
 */
#include "config/layers/cursormeasurements.h"

#include "config/layers/coordinatereadings.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layercast.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace cursormeasurements {

const char *const kContext = "CursorMeasurements";
// The source text of a layer that reads no view: its points follow no scan.
const char *const kNoSourceText = "none";

// The layer that holds the point, the point itself not counted; null when
// none does.
LayerProperties *layerAbove(const CursorMeasurements &point)
{
    for (Param *at = point.parentParam(); at; at = at->parentParam()) {
        if (LayerProperties *layer = LayerCast::of(at))
            return layer;
    }
    return nullptr;
}

} // namespace cursormeasurements

CursorMeasurements::CursorMeasurements(Param *parent, const QString &name)
    : CursorMeasurementsEntry(parent, name)
{
    ParamLocker locker;
    m_beamIndex = new BeamIndexReading(this, QStringLiteral("beamIndex"));
    m_sampleIndex = new SampleIndexReading(this, QStringLiteral("sampleIndex"));
    m_amplitude = new AmplitudeReading(this, QStringLiteral("amplitude"));
    m_indexPosition = new IndexPositionReading(this, QStringLiteral("indexPosition"));
    m_scanPosition = new ScanPositionReading(this, QStringLiteral("scanPosition"));
    m_indexStep = new IndexStepReading(this, QStringLiteral("indexStep"));
    m_scanStep = new ScanStepReading(this, QStringLiteral("scanStep"));
    m_dataCoordinates = makeCoordinateTriple(this, DataTriple);
    m_ultrasoundPosition = new UltrasoundPositionReading(this, QStringLiteral("ultrasoundPosition"));
    m_beamAngle = new BeamAngleReading(this, QStringLiteral("beamAngle"));
    m_onData = new OnDataReading(this, QStringLiteral("onData"));
    m_cursorFrame = new CursorFrame(this, QStringLiteral("cursorFrame"));
    m_partCoordinates = makeCoordinateTriple(this, PartTriple);
    m_probeCoordinates = makeCoordinateTriple(this, ProbeTriple);
    m_probeIndexOffset = new ProbeIndexOffsetReading(this, QStringLiteral("probeIndexOffset"));
    m_probeScanOffset = new ProbeScanOffsetReading(this, QStringLiteral("probeScanOffset"));
    m_depth = new DepthReading(this, QStringLiteral("depth"));
    m_legText = new LegReading(this, QStringLiteral("legText"));
    m_dataIndex = new DataIndexReading(this, QStringLiteral("dataIndex"));
    // Has to come after the part triple, whose pointer is handed over here.
    m_referenceCoordinates = makeReferenceTriple(this, ReferenceTriple, m_partCoordinates);
    m_secondValue = new SecondValueReading(this, QStringLiteral("secondValue"));

    // A point with no layer above it is left unsubscribed, with its record as initialised.
    if (LayerProperties *layer = cursormeasurements::layerAbove(*this)) {
        subscribeToSource();
        if (LayerProperties::snapToDataOf(this)) {
            // The layer's link flag is read before the first placement and written back after it,
            // so that creating a point leaves the flag as it was.
            const bool moved = LayerProperties::linkFlag(layer);
            setIndexes(0, 0);
            LayerProperties::setLinkFlag(layer, moved);
        }
    }
}

CursorMeasurements::~CursorMeasurements() = default;

// Watches the layer's source, the two values that change at every reading, and the scan. An
// HException on the way is logged and goes no further: the point still exists, with the watches
// made up to then.
void CursorMeasurements::subscribeToSource()
{
    try {
        LayerProperties *layer = LayerProperties::enclosing(this);
        watch(layer->source());
        watch(m_amplitude);
        watch(m_secondValue);
        LayerProperties::watchSourceScanFlag(this, this);
        if (layer->source()->value() != QLatin1String(cursormeasurements::kNoSourceText))
            LayerProperties::watchSourceScan(this);
        DataViewParams *view = layer->sourceView();
        // The starting positions go straight into the record, without notice to the readings. The
        // committed copy gets them too, so a reject() before the first commit() returns to these
        // positions and not to the initial ones.
        if (layer->followSource()->value() && view) {
            m_record.indexPosition = view->dataPosition()->rawIndexPosition()->value();
            m_record.scanPosition = view->dataPosition()->rawScanPosition()->value();
            m_committedRecord = m_record;
        }
    } catch (const HException &e) {
        logError(QStringLiteral("%1 does not follow its source: %2").arg(path(), e.message()));
    }
}

// True only for two points of the same layer that both have a negative point index in it. Two
// points without a layer are not alike, although their null layers compare equal: the first test
// rules them out.
bool CursorMeasurements::placedAlike(const CursorMeasurements &other) const
{
    ParamLocker locker;
    const LayerProperties *layer = cursormeasurements::layerAbove(*this);
    // Siblings have the same layer above them: one walk finds it for both.
    const LayerProperties *otherLayer =
        other.parentParam() == parentParam() ? layer : cursormeasurements::layerAbove(other);
    return layer && layer == otherLayer && layer->pointIndex(this) < 0 && layer->pointIndex(&other) < 0;
}

void CursorMeasurements::clearInitFlag()
{
    m_positionsComputed = false;
}

// Changes the working record alone: no stamp is set and nobody is told here. Until commit() the
// committed copy holds the earlier amplitude, which reject() brings back.
void CursorMeasurements::setRecordAmplitude(double amplitude)
{
    ParamLocker locker;
    m_record.amplitude = amplitude;
}

void CursorMeasurements::setRecordSecondValue(double secondValue)
{
    ParamLocker locker;
    m_record.secondValue = secondValue;
}

// Valid as long as the positions count as computed; after clearInitFlag() the answer is Invalid.
int CursorMeasurements::preValidate(QString *message)
{
    if (m_positionsComputed)
        return hmi::param::PreValidation::Valid;
    // The text is written only into a string that is not null. A default-constructed QString is
    // null and stays untouched, so a caller who wants the reason passes an empty but non-null one.
    if (message && !message->isNull()) {
        const LayerProperties *layer = cursormeasurements::layerAbove(*this);
        *message = QCoreApplication::translate(cursormeasurements::kContext, "The point %1 of %2 is not placed.")
                       .arg(objectName(),
                            layer               ? layer->pathText()
                                : parentParam() ? parentParam()->pathText()
                                                : QString());
    }
    return hmi::param::PreValidation::Invalid;
}

void CursorMeasurements::commit()
{
    CursorMeasurementsEntry::commit();
    m_committedRecord = m_record;
}

// Undoes the record changes since the last commit(): with an index position of 10 committed and 12
// set since, the record holds 10 again.
void CursorMeasurements::reject()
{
    CursorMeasurementsEntry::reject();
    m_record = m_committedRecord;
}

// A position without a case gives null. A new reading needs its case here besides its creation in
// the constructor.
const Param *CursorMeasurements::memberAt(int position) const
{
    switch (position) {
    case BeamIndexMember:
        return m_beamIndex;
    case SampleIndexMember:
        return m_sampleIndex;
    case AmplitudeMember:
        return m_amplitude;
    case IndexPositionMember:
        return m_indexPosition;
    case ScanPositionMember:
        return m_scanPosition;
    case IndexStepMember:
        return m_indexStep;
    case ScanStepMember:
        return m_scanStep;
    case DataCoordinatesMember:
        return m_dataCoordinates;
    case UltrasoundPositionMember:
        return m_ultrasoundPosition;
    case BeamAngleMember:
        return m_beamAngle;
    case OnDataMember:
        return m_onData;
    case CursorFrameMember:
        return m_cursorFrame;
    case PartCoordinatesMember:
        return m_partCoordinates;
    case ProbeCoordinatesMember:
        return m_probeCoordinates;
    case ProbeIndexOffsetMember:
        return m_probeIndexOffset;
    case ProbeScanOffsetMember:
        return m_probeScanOffset;
    case DepthMember:
        return m_depth;
    case LegTextMember:
        return m_legText;
    case DataIndexMember:
        return m_dataIndex;
    case ReferenceCoordinatesMember:
        return m_referenceCoordinates;
    case SecondValueMember:
        return m_secondValue;
    default:
        return nullptr;
    }
}

// The first argument picks the triple (0 data, 1 part, 2 probe, 3 reference) and the second the
// coordinate in it, so (1, 2) is the third part coordinate. Only the first is range-checked here.
const Param *CursorMeasurements::coordinateReading(int axis, int index) const
{
    const TripleParam *triples[] = {m_dataCoordinates, m_partCoordinates, m_probeCoordinates, m_referenceCoordinates};
    return axis >= 0 && axis < 4 ? triples[axis]->reading(index) : nullptr;
}

// The record must already hold the new numbers, and the argument the ones from before the change.
// Place leaves out the two positions, Positions stops after them, and another value covers both
// groups.
void CursorMeasurements::notifyChangedFields(const CursorPointRecord &before, ChangedFields fields)
{
    if (m_record == before)
        return;
    // The point takes its new stamp before any reading is told, so a reading that compares stamps
    // in reaction already sees the newer one.
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged(false);
    if (fields != ChangedFields::Place) {
        if (m_record.indexPosition != before.indexPosition)
            m_indexPosition->invalidate();
        if (m_record.scanPosition != before.scanPosition) {
            m_scanPosition->invalidate();
            m_scanPosition->watchedParamChanged(this);
        }
        if (fields == ChangedFields::Positions)
            return;
    }
    if (m_record.onData != before.onData)
        m_onData->invalidate();
    if (m_record.path != before.path)
        m_ultrasoundPosition->watchedParamChanged(this);
    if (m_record.angle != before.angle)
        m_beamAngle->invalidate();
    // The coordinate readings watch their triple: its change tells them.
    // A suspended triple tells nobody, so the changed ones are told here.
    const double coordinates[] = {m_record.x, m_record.y, m_record.z};
    const double previous[] = {before.x, before.y, before.z};
    bool coordinateChanged = false;
    for (int index = 0; index < 3; ++index) {
        // Going from (1, 2, 3) to (1, 5, 3), only the reading at index 1 is told directly, and
        // only if the triple is suspended; the triple itself is marked once after the loop.
        if (coordinates[index] != previous[index]) {
            if (m_dataCoordinates->isSuspended())
                static_cast<DataCoordinateReading *>(m_dataCoordinates->reading(index))->watchedParamChanged(this);
            coordinateChanged = true;
        }
    }
    if (coordinateChanged)
        m_dataCoordinates->markChanged(false);
    if (m_record.beamIndex != before.beamIndex)
        m_beamIndex->watchedParamChanged(this);
    if (m_record.sampleIndex != before.sampleIndex)
        m_sampleIndex->watchedParamChanged(this);
}

// Sorts the change by its sender. The amplitude and the second value are merely passed on, the
// layer's source parameter is ignored, a raw position of the view moves the point along, and
// anything else derives it again from the scan.
void CursorMeasurements::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    // The amplitude and the second value change at every reading: they are
    // told apart before the layer is looked up, which their own members
    // never are.
    if (source == m_amplitude || source == m_secondValue) {
        // The change is told here, once.
        if (source->modificationStamp() > modificationStamp())
            setStamp(hmi::param::ParamSys::nextStamp());
        notifyChanged();
        return;
    }
    LayerProperties *layer = cursormeasurements::layerAbove(*this);
    if (layer && source == layer->source())
        return;
    if (layer) {
        DataViewParams *view = layer->sourceView();
        // The change is announced by the value leaf inside the raw position, so the sender is
        // compared with that leaf and not with the position. Without a view the test is false and
        // the point is derived again.
        const bool viewPosition = view
            && (source == view->dataPosition()->rawScanPosition()->valueLeaf()
                || source == view->dataPosition()->rawIndexPosition()->valueLeaf());
        if (viewPosition)
            LayerProperties::followSourcePosition(this);
        else
            rederiveFromScan();
    }
    // Reached without a layer as well: the point's own watchers are told even when there was
    // nothing to derive.
    notifyChanged();
}
