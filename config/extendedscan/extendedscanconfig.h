#pragma once

#include "config/extendedscan/calibrationgate.h" // held by value
#include "config/extendedscan/extendedscancontext.h"
#include "config/scan/scanconfig.h"

#include "param/catalogue/catalogueparents.h"

#include <memory>

class DualArrayModeLeaf;
class ExtendedScanMembers;
class FileBoundChoiceLeaf;
class FocalDistanceLeaf;
class PartDependentParam;
class CalibrationPeakList;
class SensitivityCorrection;
class SensitivityGateModeLeaf;
class ToleranceWindowBound;
class WedgeDelayCorrection;
class WedgeDelayGateModeLeaf;

// The scan structure of the scan types that focus, calibrate their
// sensitivity and their wedge delay: the scan structure built in its
// extended mode, with the focusing members, the calibrations' settings,
// peaks and corrections, three calibration gates and a wedge measurement
// after the scan's own members, as children of the same scan element. It answers its members'
// questions about the scan. The scan's reference amplitude, which the
// sensitivity calibration aims at, is its valueSettingC.
class ExtendedScanConfig : public ScanConfig, public ExtendedScanContext
{
public:
    // The fixed focal distance a scan record gets while the focalisation is 5.
    static constexpr double fixedFocalDistance = 0.0;
    static constexpr double initialSensitivityTolerance = CalibrationGate::initialRange;
    static constexpr double initialWedgeDelayTolerance = 1.0;
    static constexpr double wedgeDelayWindowMaximum = 1000.0;
    // The reference amplitude is a percentage of the full scale.
    static constexpr double sensitivityWindowMaximum = 100.0;

    // The calibration settings that are lengths.
    using CalibrationLength = LengthLeaf;
    using SampleCountLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;

    // With the scan structure's default member factories.
    explicit ExtendedScanConfig(KindTaggedNode *element);
    // The scan structure makes four of its members with the factories, which
    // are deleted as soon as it is built.
    ExtendedScanConfig(KindTaggedNode *element, std::unique_ptr<MemberFactory> factoryOne,
                       std::unique_ptr<MemberFactory> factoryTwo, std::unique_ptr<MemberFactory> factoryThree,
                       std::unique_ptr<MemberFactory> factoryFour);
    // Deletes its own members, last first, then the scan structure's.
    ~ExtendedScanConfig() override;

    // The scan record with the focusing: the focalisation code, and the focal
    // distance, fixed while the focalisation is 5. False while the scan's
    // record or a focusing member is invalid.
    bool fillScanRecord(ScanRecord &record) override;
    // The probe-pair record with the wedge-delay correction of every beam
    // and the dual-array mode. False while the scan's record is, and when the
    // correction does not hold one value per beam of the scan; an empty
    // correction passes.
    bool fillProbePairRecord(ProbePairRecord &record) override;

    // Whether the focalisation holds 1 to 5; derived structures may answer
    // otherwise.
    virtual bool isFocalisationOne() const;
    virtual bool isFocalisationTwo() const;
    virtual bool isFocalisationThree() const;
    bool isFocalisationFour() const override;
    virtual bool isFocalisationFive() const;

    // Whether the receiving, respectively transmitting, probe reference
    // resolves; when not, the reason goes to the message when one is given.
    bool checkReceiverProbe(QString *message) const;
    bool checkTransmitterProbe(QString *message) const;

    // The scan's answers to its members.
    int computedScanKind() const override;
    bool hasProbePair() const override;
    bool curvedPartFlag() const override;
    bool hasImportedSequence() const override;
    bool isPartCurved() const override;
    bool probeWedgesAreRoofed() const override;
    hmi::param::Leaf *startPathLeaf() const override;
    hmi::param::Leaf *stopPathLeaf() const override { return m_stopPath; }
    hmi::param::Leaf *beamCountLeaf() const override;
    hmi::param::Leaf *curvedPartFlagLeaf() const override;
    hmi::param::Leaf *referenceAmplitudeLeaf() const override { return m_referenceAmplitude; }
    hmi::param::Leaf *soundVelocityLeaf() const override { return m_soundVelocity; }
    hmi::param::Param *beamGeometryTable() const override { return m_beamGeometryTable; }
    // The scan's geometry table is brought up to date; its beam records
    // are the ray-path computation's, and the plain table holds none.
    bool beamGeometry(BeamGeometryList *beams) const override;
    // A TFM structure answers its own count; this structure has the scan's.
    int tfmBeamCount() const override;
    double partRadius() const override;
    bool wedgeMeasurementInputs(WedgeMeasurementInputs *inputs) const override;

    using ScanConfig::isFlaggedBeamSecondaryTfmOrOmegaScan;
    using ScanConfig::isSecondaryTfmOrOmegaScan;

    FileBoundChoiceLeaf *focalisation() const { return m_focalisation; }
    FocalDistanceLeaf *focalDistance() const { return m_focalDistance; }
    DualArrayModeLeaf *dlaMode() const { return m_dlaMode; }
    PartDependentParam *sensitivityPartWatch() const { return m_sensitivityPartWatch; }
    SensitivityGateModeLeaf *sensitivityGateMode() const { return m_sensitivityGateMode; }
    PlainDoubleLeaf *sensitivityTolerance() const { return m_sensitivityTolerance; }
    ToleranceWindowBound *sensitivityToleranceLow() const { return m_sensitivityToleranceLow; }
    ToleranceWindowBound *sensitivityToleranceHigh() const { return m_sensitivityToleranceHigh; }
    CalibrationPeakList *sensitivityPeaks() const { return m_sensitivityPeaks; }
    SensitivityCorrection *sensitivityCorrection() const { return m_sensitivityCorrection; }
    const CalibrationGate &sensitivityGate() const { return *m_sensitivityGate; }
    PartDependentParam *wedgeDelayPartWatch() const { return m_wedgeDelayPartWatch; }
    WedgeDelayGateModeLeaf *wedgeDelayGateMode() const { return m_wedgeDelayGateMode; }
    PlainDoubleLeaf *wedgeDelayReference() const { return m_wedgeDelayReference; }
    CalibrationLength *wedgeDelayTolerance() const { return m_wedgeDelayTolerance; }
    ToleranceWindowBound *wedgeDelayToleranceLow() const { return m_wedgeDelayToleranceLow; }
    ToleranceWindowBound *wedgeDelayToleranceHigh() const { return m_wedgeDelayToleranceHigh; }
    SampleCountLeaf *wedgeDelaySampleCount() const { return m_wedgeDelaySampleCount; }
    CalibrationLength *wedgeDelayStart() const { return m_wedgeDelayStart; }
    CalibrationLength *wedgeDelayRange() const { return m_wedgeDelayRange; }
    CalibrationPeakList *wedgeDelayPeaks() const { return m_wedgeDelayPeaks; }
    WedgeDelayCorrection *wedgeDelayCorrection() const { return m_wedgeDelayCorrection; }
    const CalibrationGate &wedgeDelayGate() const { return *m_wedgeDelayGate; }
    // Its mode is the first member of the scan's member group, while the
    // group has one.
    const CalibrationGate &auxiliaryGate() const { return *m_auxiliaryGate; }
    ExtendedScanMembers *extendedScanMembers() const { return m_extendedScanMembers; }
    // Every child of the element the extended structure built, in the order
    // it built them: its members, then the wedge measurement's list.
    const QList<hmi::param::Param *> &extendedMembers() const { return m_extendedMembers; }

private:
    void buildExtendedMembers();
    template <typename T, typename... Args>
    T *addExtended(const char *name, Args &&...args);
    std::unique_ptr<CalibrationGate> addGate(const char *prefix, GateBeamPolicy policy, hmi::param::Leaf *modeSource);
    hmi::param::Leaf *memberGroupGateMode() const;

    QList<hmi::param::Param *> m_extendedMembers;
    FileBoundChoiceLeaf *m_focalisation = nullptr;
    FocalDistanceLeaf *m_focalDistance = nullptr;
    DualArrayModeLeaf *m_dlaMode = nullptr;
    PartDependentParam *m_sensitivityPartWatch = nullptr;
    SensitivityGateModeLeaf *m_sensitivityGateMode = nullptr;
    PlainDoubleLeaf *m_sensitivityTolerance = nullptr;
    ToleranceWindowBound *m_sensitivityToleranceLow = nullptr;
    ToleranceWindowBound *m_sensitivityToleranceHigh = nullptr;
    CalibrationPeakList *m_sensitivityPeaks = nullptr;
    SensitivityCorrection *m_sensitivityCorrection = nullptr;
    std::unique_ptr<CalibrationGate> m_sensitivityGate;
    PartDependentParam *m_wedgeDelayPartWatch = nullptr;
    WedgeDelayGateModeLeaf *m_wedgeDelayGateMode = nullptr;
    PlainDoubleLeaf *m_wedgeDelayReference = nullptr;
    CalibrationLength *m_wedgeDelayTolerance = nullptr;
    ToleranceWindowBound *m_wedgeDelayToleranceLow = nullptr;
    ToleranceWindowBound *m_wedgeDelayToleranceHigh = nullptr;
    SampleCountLeaf *m_wedgeDelaySampleCount = nullptr;
    CalibrationLength *m_wedgeDelayStart = nullptr;
    CalibrationLength *m_wedgeDelayRange = nullptr;
    CalibrationPeakList *m_wedgeDelayPeaks = nullptr;
    WedgeDelayCorrection *m_wedgeDelayCorrection = nullptr;
    std::unique_ptr<CalibrationGate> m_wedgeDelayGate;
    std::unique_ptr<CalibrationGate> m_auxiliaryGate;
    ExtendedScanMembers *m_extendedScanMembers = nullptr;
    // The scan members the calibrations read.
    hmi::param::Leaf *m_stopPath = nullptr;
    hmi::param::Leaf *m_referenceAmplitude = nullptr;
    hmi::param::Leaf *m_soundVelocity = nullptr;
    hmi::param::Param *m_beamGeometryTable = nullptr;
};
