#pragma once

#include "config/extendedscan/extendedscanconfig.h" // base class
#include "config/scantypes/beamscansetting.h"       // the member classes
#include "config/scantypes/beamsweep.h"             // the sweep it answers

class BeamSelectionLeaf;
class BeamSweepValue;
class ScanSubgroupEpsilon;

// The structure of a beam scan: the extended scan structure and the sweep of
// its beams over a range of angles (start, stop, resolution), a depth
// resolution and an offset, the values computed from them and the table of
// beams, the current beam and the range shown, and a sub-group of lengths.
// In table mode (the table flag set, kind 0, 1 or 6) the beams come from the
// table; otherwise they are start + index × resolution.
class BeamScanParams : public ExtendedScanConfig
{
public:
    static constexpr double initialAngularResolution = 0.5;
    static constexpr double initialDepthResolution = 0.5;
    static constexpr double initialStartAngle = 40.0;
    static constexpr double initialStopAngle = 70.0;
    // Degrees to the radians of the scan record.
    static constexpr double angleMultiplier = 3.14159265358979323846;
    static constexpr double angleDivisor = 180.0;

    explicit BeamScanParams(KindTaggedNode *element);
    // Deletes its own members, last first, then the extended structure's.
    ~BeamScanParams() override;

    // The extended record with the sweep in radians and its offset; in table
    // mode also the part's radius and thickness and, for the fourth
    // focalisation, the wedge's arc on the part and the depth grid. False at
    // the first invalid member or failed step, with part of it written.
    bool fillScanRecord(ScanRecord &record) override;

    // The smallest step between beams of the table while the table flag is
    // set, else the angular resolution.
    double effectiveStep();

    // The sweep of the settings as they stand, over the table of beams
    // brought up to date when withTable is set (an empty one otherwise).
    BeamSweep sweep(bool withTable) const;
    // The table flag with the kind 0, 1 or 6; the table flag alone.
    bool isTableMode() const;
    bool tableFlag() const;
    // The focalisation's value.
    int focalisationValue() const;
    // The part's thickness; 0 outside a configuration with a part.
    double partThickness() const;
    // The records of the table, brought up to date.
    int beamTableSize() const;

    BeamScanOffset *offsetLength() const { return m_offsetLength; }
    BeamScanAngle *angularResolution() const { return m_angularResolution; }
    BeamScanDepth *depthResolution() const { return m_depthResolution; }
    BeamScanAngle *startAngle() const { return m_startAngle; }
    BeamScanAngle *stopAngleUser() const { return m_stopAngleUser; }
    BeamSweepValue *roundedStop() const { return m_roundedStop; }
    BeamSweepValue *effectiveStart() const { return m_effectiveStart; }
    BeamSweepValue *effectiveStop() const { return m_effectiveStop; }
    BeamSweepValue *currentBeamValue() const { return m_currentBeamValue; }
    BeamSweepValue *beamRange() const { return m_beamRange; }
    BeamSelectionLeaf *beamIndex() const { return m_beamIndex; }
    BeamSelectionLeaf *beamCount() const { return m_beamCount; }
    ScanSubgroupEpsilon *lengthSubgroup() const { return m_lengthSubgroup; }

private:
    BeamScanOffset *m_offsetLength = nullptr;
    BeamScanAngle *m_angularResolution = nullptr;
    BeamScanDepth *m_depthResolution = nullptr;
    BeamScanAngle *m_startAngle = nullptr;
    BeamScanAngle *m_stopAngleUser = nullptr;
    BeamSelectionLeaf *m_beamIndex = nullptr;
    BeamSelectionLeaf *m_beamCount = nullptr;
    BeamSweepValue *m_roundedStop = nullptr;
    BeamSweepValue *m_effectiveStart = nullptr;
    BeamSweepValue *m_effectiveStop = nullptr;
    BeamSweepValue *m_currentBeamValue = nullptr;
    BeamSweepValue *m_beamRange = nullptr;
    ScanSubgroupEpsilon *m_lengthSubgroup = nullptr;
    // Every member in the order of building; deleted in reverse.
    QList<hmi::param::Param *> m_beamMembers;
};
