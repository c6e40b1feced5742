#pragma once

#include "config/extendedscan/extendedscancontext.h"
#include "config/scanconfig.h"

#include "param/catalogue/catalogueparents.h"

#include <memory>

class DualArrayModeLeaf;
class FileBoundChoiceLeaf;
class FocalDistanceLeaf;
class PartConfig;
class SensitivityGateModeLeaf;
class ToleranceWindowBound;
class WedgeDelayGateModeLeaf;

// The scan structure of the scan types that focus, calibrate their
// sensitivity and their wedge delay: the scan structure built in its
// extended mode, with the focusing members and the calibrations' settings
// after the scan's own members, as children of the same scan element. It
// answers its members' questions about the scan.
class ExtendedScanConfig : public ScanConfig, public ExtendedScanContext
{
public:
    // The fixed focal distance a scan record gets while the focalisation is 5.
    static constexpr double fixedFocalDistance = 0.0;
    static constexpr double initialSensitivityTolerance = 2.0;
    static constexpr double initialWedgeDelayTolerance = 1.0;
    static constexpr double wedgeDelayWindowMaximum = 1000.0;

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

    // Whether the focalisation holds 1 to 5; derived structures may answer
    // otherwise.
    virtual bool isFocalisationOne() const;
    virtual bool isFocalisationTwo() const;
    virtual bool isFocalisationThree() const;
    virtual bool isFocalisationFour() const;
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

    using ScanConfig::isFlaggedKindZeroOneOrSix;
    using ScanConfig::isKindOneOrSix;

    FileBoundChoiceLeaf *focalisation() const { return m_focalisation; }
    FocalDistanceLeaf *focalDistance() const { return m_focalDistance; }
    DualArrayModeLeaf *dlaMode() const { return m_dlaMode; }
    SensitivityGateModeLeaf *sensitivityGateMode() const { return m_sensitivityGateMode; }
    PlainDoubleLeaf *sensitivityTolerance() const { return m_sensitivityTolerance; }
    WedgeDelayGateModeLeaf *wedgeDelayGateMode() const { return m_wedgeDelayGateMode; }
    PlainDoubleLeaf *wedgeDelayReference() const { return m_wedgeDelayReference; }
    CalibrationLength *wedgeDelayTolerance() const { return m_wedgeDelayTolerance; }
    ToleranceWindowBound *wedgeDelayToleranceLow() const { return m_wedgeDelayToleranceLow; }
    ToleranceWindowBound *wedgeDelayToleranceHigh() const { return m_wedgeDelayToleranceHigh; }
    SampleCountLeaf *wedgeDelaySampleCount() const { return m_wedgeDelaySampleCount; }
    CalibrationLength *wedgeDelayStart() const { return m_wedgeDelayStart; }
    CalibrationLength *wedgeDelayRange() const { return m_wedgeDelayRange; }
    // Every member the extended structure built, in the order it built them.
    const QList<hmi::param::Param *> &extendedMembers() const { return m_extendedMembers; }

private:
    void buildExtendedMembers();
    template <typename T, typename... Args>
    T *addExtended(const char *name, Args &&...args);
    PartConfig *part() const;

    QList<hmi::param::Param *> m_extendedMembers;
    FileBoundChoiceLeaf *m_focalisation = nullptr;
    FocalDistanceLeaf *m_focalDistance = nullptr;
    DualArrayModeLeaf *m_dlaMode = nullptr;
    SensitivityGateModeLeaf *m_sensitivityGateMode = nullptr;
    PlainDoubleLeaf *m_sensitivityTolerance = nullptr;
    WedgeDelayGateModeLeaf *m_wedgeDelayGateMode = nullptr;
    PlainDoubleLeaf *m_wedgeDelayReference = nullptr;
    CalibrationLength *m_wedgeDelayTolerance = nullptr;
    ToleranceWindowBound *m_wedgeDelayToleranceLow = nullptr;
    ToleranceWindowBound *m_wedgeDelayToleranceHigh = nullptr;
    SampleCountLeaf *m_wedgeDelaySampleCount = nullptr;
    CalibrationLength *m_wedgeDelayStart = nullptr;
    CalibrationLength *m_wedgeDelayRange = nullptr;
};
