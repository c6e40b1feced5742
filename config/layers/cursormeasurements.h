#pragma once

#include "config/layers/coordinateplacement.h" // the last placement is held by value
#include "config/layers/cursorpointrecord.h"   // the records are held by value
#include "param/catalogue/cursorentries.h"     // the point's base row
#include "param/catalogue/measurementgroup.h"  // the catalogue's view of a point

class AmplitudeReading;
class BeamAngleReading;
class BeamIndexReading;
class CursorFrame;
class DataIndexReading;
class DepthReading;
class IndexPositionReading;
class IndexStepReading;
class LegReading;
class OnDataReading;
class ProbeIndexOffsetReading;
class ProbeScanOffsetReading;
class SampleIndexReading;
class SecondValueReading;
class ScanPositionReading;
class ScanStepReading;
class SourceScan;
class TripleParam;
class UltrasoundPositionReading;

// The parameter node of one cursor point: a place on the data of a view,
// held in its record as data indexes, view positions, data coordinates and
// what the indexes give, with the readings that show them as its members.
// Every layer keeps its points in its point list; the cursor property
// structures hold further points as fixed members. The record takes part in
// the transactions: a rejected transaction restores the point's place.
class CursorMeasurements : public CursorMeasurementsEntry, public MeasurementGroup
{
public:
    // The places of the members in the construction order, counted from 1.
    enum Member {
        BeamIndexMember = 1,
        SampleIndexMember,
        AmplitudeMember,
        IndexPositionMember,
        ScanPositionMember,
        IndexStepMember,
        ScanStepMember,
        DataCoordinatesMember,
        UltrasoundPositionMember,
        BeamAngleMember,
        OnDataMember,
        CursorFrameMember,
        PartCoordinatesMember,
        ProbeCoordinatesMember,
        ProbeIndexOffsetMember,
        ProbeScanOffsetMember,
        DepthMember,
        LegTextMember,
        DataIndexMember,
        ReferenceCoordinatesMember,
        SecondValueMember,
        MemberCount = SecondValueMember
    };
    // The axis indexes of the coordinate triples.
    enum TripleKind {
        DataTriple = 0,
        PartTriple = 1,
        ProbeTriple = 2,
        ReferenceTriple = 3
    };

    // Under the lock held by the caller or taken here. A point outside every
    // layer has no source to follow and subscribes to nothing.
    CursorMeasurements(hmi::param::Param *parent, const QString &name);
    ~CursorMeasurements() override;

    // The point counts as not yet placed until a position setter derives it.
    void clearInitFlag();
    bool positionsComputed() const { return m_positionsComputed; }

    // The current record; the caller holds the lock.
    const CursorPointRecord &record() const { return m_record; }
    const CursorPointRecord &committedRecord() const { return m_committedRecord; }

    // Places the point by its positions on the view's index and scan axes,
    // each clamped into the limits of its reading, inside the layer's edit
    // scope: point 0 moves the whole cursor, a later point is edited under
    // the layer's ordering rules, a point outside the layer's points raw. A
    // point of a locked layer still follows its source view.
    void setPosition(double indexPosition, double scanPosition);
    // Places the point by its data coordinates inside the layer's edit
    // scope, and derives its data indexes from the beam it lies on; a point
    // of a layer that snaps to data is moved onto the data, one of a layer
    // that projects directly onto the beams only across them. Nothing for a
    // point that is not editable. Needs the beams of the source scan: without
    // them the failure is logged and the indexes stay. On a single-beam
    // (TOFD) scan the depth alone gives the sample, and the point lies below
    // the point midway between the probes; a scan whose time range gives
    // depths no place is logged the same way.
    // True when the beams (or the single beam's depths) placed it.
    // A placement on many beams that finds every input and the point's
    // place as the last one read and left them keeps the place: it tells no
    // reading and answers as that one did.
    bool setCoordinates(double x, double y, double z);
    // Places the point by its data indexes (sample first) and derives the
    // rest of the record; nothing when either is -1 or the point is not
    // editable. Needs the beams of the source scan, and on a single-beam scan
    // its depth map: without them the failure is logged and the indexes stay.
    // True when the beams (or the single beam's depths) placed it.
    bool setIndexes(int sampleIndex, int beamIndex);
    // One placement gives both points the same place and view positions:
    // they lie in one layer, outside its points, so that one set of rules
    // binds both and neither is ever locked. What a placement derives then
    // depends on its input and the layer alone, but for the index form's
    // use of whether the point was derived before.
    bool placedAlike(const CursorMeasurements &other) const;
    // Takes the place and view positions of a point placed alike by a
    // placement that the beams made, as that placement would give this
    // point, telling each reading that changed once.
    void takePlaceOf(const CursorMeasurements &placed);
    // Stores the amplitude at the point; the reading's setter calls it.
    void setRecordAmplitude(double amplitude);
    // Stores the found point's second value; the reading's setter calls it.
    void setRecordSecondValue(double secondValue);

    // Invalid, naming the point and its layer, while the point is not placed.
    int preValidate(QString *message) override;
    void reject() override;
    void commit() override;
    void watchedParamChanged(hmi::param::Param *source) override;
    // Outside the full dumps a point of its layer's points is one element
    // of its coordinates, amplitude and, unless the layer follows its
    // source, its view positions; any other point writes nothing.
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    // Places the point from those attributes, even on a locked layer.
    void readXml(const QDomElement &element) override;

    // MeasurementGroup.
    const hmi::param::Param *memberAt(int position) const override;
    const hmi::param::Param *coordinateReading(int axis, int index) const override;

    BeamIndexReading *beamIndex() const { return m_beamIndex; }
    SampleIndexReading *sampleIndex() const { return m_sampleIndex; }
    AmplitudeReading *amplitude() const { return m_amplitude; }
    IndexPositionReading *indexPosition() const { return m_indexPosition; }
    ScanPositionReading *scanPosition() const { return m_scanPosition; }
    IndexStepReading *indexStep() const { return m_indexStep; }
    ScanStepReading *scanStep() const { return m_scanStep; }
    TripleParam *dataCoordinates() const { return m_dataCoordinates; }
    UltrasoundPositionReading *ultrasoundPosition() const { return m_ultrasoundPosition; }
    BeamAngleReading *beamAngle() const { return m_beamAngle; }
    OnDataReading *onData() const { return m_onData; }
    CursorFrame *cursorFrame() const { return m_cursorFrame; }
    TripleParam *partCoordinates() const { return m_partCoordinates; }
    TripleParam *probeCoordinates() const { return m_probeCoordinates; }
    ProbeIndexOffsetReading *probeIndexOffset() const { return m_probeIndexOffset; }
    ProbeScanOffsetReading *probeScanOffset() const { return m_probeScanOffset; }
    DepthReading *depth() const { return m_depth; }
    LegReading *legText() const { return m_legText; }
    DataIndexReading *dataIndex() const { return m_dataIndex; }
    TripleParam *referenceCoordinates() const { return m_referenceCoordinates; }
    SecondValueReading *secondValue() const { return m_secondValue; }

private:
    void subscribeToSource();
    // After a change of the scan: a point bound to the data keeps its
    // indexes, or on a scan of kind 0 its beam angle; any other keeps its
    // data coordinates.
    void rederiveFromScan();
    // Derives the on-data flag, the ultrasound position and the beam angle
    // from the indexes on the point's source scan, into the record; tells
    // nobody. False when the scan could not give them (logged).
    bool deriveFromIndexes(const SourceScan &scan);
    // The record fields that a setter tells of: the view positions, or the
    // place (coordinates, indexes) with what the indexes give. Each reading
    // is told once a placement, however many of its fields changed.
    enum class ChangedFields {
        Positions,
        Place,
        PositionsAndPlace
    };
    // Stamps and marks the point and the readings whose record fields
    // differ from the copy taken before a change.
    void notifyChangedFields(const CursorPointRecord &before, ChangedFields fields);

    BeamIndexReading *m_beamIndex;
    SampleIndexReading *m_sampleIndex;
    AmplitudeReading *m_amplitude;
    IndexPositionReading *m_indexPosition;
    ScanPositionReading *m_scanPosition;
    IndexStepReading *m_indexStep;
    ScanStepReading *m_scanStep;
    TripleParam *m_dataCoordinates;
    UltrasoundPositionReading *m_ultrasoundPosition;
    BeamAngleReading *m_beamAngle;
    OnDataReading *m_onData;
    CursorFrame *m_cursorFrame;
    TripleParam *m_partCoordinates;
    TripleParam *m_probeCoordinates;
    ProbeIndexOffsetReading *m_probeIndexOffset;
    ProbeScanOffsetReading *m_probeScanOffset;
    DepthReading *m_depth;
    LegReading *m_legText;
    DataIndexReading *m_dataIndex;
    TripleParam *m_referenceCoordinates;
    SecondValueReading *m_secondValue;

    CursorPointRecord m_record;
    CursorPointRecord m_committedRecord;
    // What the last placement by coordinates read and gave.
    CoordinatePlacement m_lastPlacement;
    bool m_positionsComputed = true;
};
