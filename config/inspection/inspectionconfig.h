#pragma once

#include "param/catalogue/inspectionsettingsentries.h" // the member classes
#include "param/core/param.h"                          // base class

class BlobNode;
class DataFilenameParam;
class DeviceFeatureSelections;
class DataRateParam;
class EffectiveFrameRateParam;
class ElementLimitParam;
class EncoderFlagChoice;
class EncodedFileSizeParam;
class EncodedOnlyParam;
class EncodingSpeedParam;
class FeatureSelectionText;
class FocalLawFilenameParam;
class FocalLawSourceParam;
class GpioOutputList;
class HardwareProfileRef;
class IncrementTypeParam;
class MaxFrameRateParam;
class ProbePulseWidthParam;
template <typename Row>
class PulserVoltageParam;
class ReferenceSlotList;
class SecondaryProfileFlag;
class SecondaryProfileRef;
template <typename Row>
class ScanSumParam;

// The inspection section "inspection" of a configuration: what belongs to
// the inspection as a whole (hardware profile, pulser voltages, automatic
// file naming, focal-law source, report texts, annotation limits, frame
// rate, GPIO preset). Its members are built in a fixed order, which is
// also the order of its children and of their XML elements; members whose
// default is not their class's zero store it through their own setter, so
// that the first commit validates and notifies them. XML version 2; older
// elements are upgraded on a copy before they are read.
class InspectionConfig : public hmi::param::Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(InspectionConfig, hmi::param::Param)

public:
    // The parent must hold the encoders, the probe list and the scan list
    // already, which members watch; throws HException code 3 naming the
    // missing one. The property map, the recorded-data flag and the
    // analysis state are followed when the parent holds them.
    InspectionConfig(hmi::param::Param *parent, const QString &name);
    ~InspectionConfig() override;

    unsigned version() const override { return 2; }
    void readXml(const QDomElement &element) override;

    HardwareProfileRef *hardwareProfile() const { return m_ptrHardwareProfile; }
    SecondaryProfileRef *secondaryProfile() const { return m_ptrSecondaryProfile; }
    SecondaryProfileFlag *secondaryProfileFlag() const { return m_ptrSecondaryProfileFlag; }
    DataFilenameParam *dataFilename() const { return m_ptrDataFilename; }
    IncrementTypeParam *incrementType() const { return m_ptrIncrementType; }
    FocalLawSourceParam *focalLawsSource() const { return m_ptrFocalLawsSource; }
    FocalLawFilenameParam *customFocalLawsFilename() const { return m_ptrCustomFocalLawsFilename; }
    BlobNode *customFocalLawsData() const { return m_ptrCustomFocalLawsData; }
    BlobNode *customFocalLawsDataSecond() const { return m_ptrCustomFocalLawsDataSecond; }
    Parameter::InspectionStartIndex *startIndex() const { return m_ptrStartIndex; }
    Parameter::InspectionJobCustomerName *jobCustomerName() const { return m_ptrJobCustomerName; }
    Parameter::InspectionSite *site() const { return m_ptrSite; }
    Parameter::InspectionOperatorName *operatorName() const { return m_ptrOperatorName; }
    Parameter::InspectionOperatorQualification *operatorQualification() const { return m_ptrOperatorQualification; }
    Parameter::InspectionProcedureRef *procedureRef() const { return m_ptrProcedureRef; }
    Parameter::InspectionCouplantName *couplantName() const { return m_ptrCouplantName; }
    Parameter::InspectionProbeCount *probeCount() const { return m_ptrProbeCount; }
    Parameter::InspectionScanCount *scanCount() const { return m_ptrScanCount; }
    ProbePulseWidthParam *probePulseWidthPA() const { return m_ptrProbePulseWidthPA; }
    ProbePulseWidthParam *probePulseWidthMono() const { return m_ptrProbePulseWidthMono; }
    DeviceFeatureSelections *deviceFeaturesSelections() const { return m_ptrDeviceFeaturesSelections; }
    PulserVoltageParam<Parameter::InspectionVoltagePA> *voltagePA() const { return m_ptrVoltagePA; }
    PulserVoltageParam<Parameter::InspectionVoltageMono> *voltageMono() const { return m_ptrVoltageMono; }
    Parameter::InspectionEncoderTrigger *encoderTrigger() const { return m_ptrEncoderTrigger; }
    Parameter::InspectionEncodedAxisReference *encodedAxisReference() const { return m_ptrEncodedAxisReference; }
    Parameter::InspectionAnnotationZoneLevel *annotationZoneLevel() const { return m_ptrAnnotationZoneLevel; }
    Parameter::InspectionAnnotationMinDepth *annotationMinDepth() const { return m_ptrAnnotationMinDepth; }
    Parameter::InspectionAnnotationMaxDepth *annotationMaxDepth() const { return m_ptrAnnotationMaxDepth; }
    Parameter::InspectionAnnotationAmplDetectionMode *annotationAmplDetectionMode() const
    {
        return m_ptrAnnotationAmplDetectionMode;
    }
    Parameter::InspectionAnnotationMinAmpl *annotationMinAmpl() const { return m_ptrAnnotationMinAmpl; }
    Parameter::InspectionAnnotationMaxAmpl *annotationMaxAmpl() const { return m_ptrAnnotationMaxAmpl; }
    Parameter::InspectionAnnotationAmplAbsolute *annotationAmplAbsolute() const { return m_ptrAnnotationAmplAbsolute; }
    Parameter::InspectionAnnotationDbAtt *annotationdbAtt() const { return m_ptrAnnotationDbAtt; }
    Parameter::InspectionAnnotationDbInverted *annotationDbInverted() const { return m_ptrAnnotationDbInverted; }
    Parameter::InspectionLockSetup *lockSetup() const { return m_ptrLockSetup; }
    Parameter::InspectionShortMenu *shortMenu() const { return m_ptrShortMenu; }
    MaxFrameRateParam *maxFrameRate() const { return m_ptrMaxFrameRate; }
    ScanSumParam<Parameter::InspectionFrameDataSize> *frameDataSize() const { return m_ptrFrameDataSize; }
    EncodedOnlyParam *encodedFrameCount() const { return m_ptrEncodedFrameCount; }
    ScanSumParam<Parameter::InspectionAcquisitionCycleTime> *acquisitionCycleTime() const
    {
        return m_ptrAcquisitionCycleTime;
    }
    EffectiveFrameRateParam *effectiveFrameRate() const { return m_ptrEffectiveFrameRate; }
    DataRateParam *dataRate() const { return m_ptrDataRate; }
    ReferenceSlotList *referenceSlotList() const { return m_ptrReferenceSlotList; }
    EncodingSpeedParam *encodingSpeedPhysicMax() const { return m_ptrEncodingSpeedPhysicMax; }
    EncodedFileSizeParam *encodedFileSize() const { return m_ptrEncodedFileSize; }
    EncoderFlagChoice *encoderFlagChoice() const { return m_ptrEncoderFlagChoice; }
    Parameter::InspectionGpioConfigPreset *gpioConfigPreset() const { return m_ptrGpioConfigPreset; }
    GpioOutputList *gpioOutput() const { return m_ptrGpioOutput; }
    ElementLimitParam *maxActiveElements() const { return m_ptrMaxActiveElements; }
    Parameter::InspectionKindOneSixElementLimit *maxActiveElementsKindOneSix() const
    {
        return m_ptrMaxActiveElementsKindOneSix;
    }
    FeatureSelectionText *featureSelectionText() const { return m_ptrFeatureSelectionText; }

    // The most active elements a scan of kind 1 or 6 may use.
    static constexpr unsigned kKindOneSixElementLimit = 128;

    // Whether the node chooses an inspection's focal laws: its law source
    // or its custom law file.
    static bool isLawChoice(const hmi::param::Param *node);

private:
    HardwareProfileRef *m_ptrHardwareProfile;
    SecondaryProfileRef *m_ptrSecondaryProfile;
    SecondaryProfileFlag *m_ptrSecondaryProfileFlag;
    DataFilenameParam *m_ptrDataFilename;
    IncrementTypeParam *m_ptrIncrementType;
    FocalLawSourceParam *m_ptrFocalLawsSource;
    FocalLawFilenameParam *m_ptrCustomFocalLawsFilename;
    BlobNode *m_ptrCustomFocalLawsData;
    BlobNode *m_ptrCustomFocalLawsDataSecond;
    Parameter::InspectionStartIndex *m_ptrStartIndex;
    Parameter::InspectionJobCustomerName *m_ptrJobCustomerName;
    Parameter::InspectionSite *m_ptrSite;
    Parameter::InspectionOperatorName *m_ptrOperatorName;
    Parameter::InspectionOperatorQualification *m_ptrOperatorQualification;
    Parameter::InspectionProcedureRef *m_ptrProcedureRef;
    Parameter::InspectionCouplantName *m_ptrCouplantName;
    Parameter::InspectionProbeCount *m_ptrProbeCount;
    Parameter::InspectionScanCount *m_ptrScanCount;
    ProbePulseWidthParam *m_ptrProbePulseWidthPA;
    ProbePulseWidthParam *m_ptrProbePulseWidthMono;
    DeviceFeatureSelections *m_ptrDeviceFeaturesSelections;
    PulserVoltageParam<Parameter::InspectionVoltagePA> *m_ptrVoltagePA;
    PulserVoltageParam<Parameter::InspectionVoltageMono> *m_ptrVoltageMono;
    Parameter::InspectionEncoderTrigger *m_ptrEncoderTrigger;
    Parameter::InspectionEncodedAxisReference *m_ptrEncodedAxisReference;
    Parameter::InspectionAnnotationZoneLevel *m_ptrAnnotationZoneLevel;
    Parameter::InspectionAnnotationMinDepth *m_ptrAnnotationMinDepth;
    Parameter::InspectionAnnotationMaxDepth *m_ptrAnnotationMaxDepth;
    Parameter::InspectionAnnotationAmplDetectionMode *m_ptrAnnotationAmplDetectionMode;
    Parameter::InspectionAnnotationMinAmpl *m_ptrAnnotationMinAmpl;
    Parameter::InspectionAnnotationMaxAmpl *m_ptrAnnotationMaxAmpl;
    Parameter::InspectionAnnotationAmplAbsolute *m_ptrAnnotationAmplAbsolute;
    Parameter::InspectionAnnotationDbAtt *m_ptrAnnotationDbAtt;
    Parameter::InspectionAnnotationDbInverted *m_ptrAnnotationDbInverted;
    Parameter::InspectionLockSetup *m_ptrLockSetup;
    Parameter::InspectionShortMenu *m_ptrShortMenu;
    MaxFrameRateParam *m_ptrMaxFrameRate;
    ScanSumParam<Parameter::InspectionFrameDataSize> *m_ptrFrameDataSize;
    EncodedOnlyParam *m_ptrEncodedFrameCount;
    ScanSumParam<Parameter::InspectionAcquisitionCycleTime> *m_ptrAcquisitionCycleTime;
    EffectiveFrameRateParam *m_ptrEffectiveFrameRate;
    DataRateParam *m_ptrDataRate;
    ReferenceSlotList *m_ptrReferenceSlotList;
    EncodingSpeedParam *m_ptrEncodingSpeedPhysicMax;
    EncodedFileSizeParam *m_ptrEncodedFileSize;
    EncoderFlagChoice *m_ptrEncoderFlagChoice;
    Parameter::InspectionGpioConfigPreset *m_ptrGpioConfigPreset;
    GpioOutputList *m_ptrGpioOutput;
    ElementLimitParam *m_ptrMaxActiveElements;
    Parameter::InspectionKindOneSixElementLimit *m_ptrMaxActiveElementsKindOneSix;
    FeatureSelectionText *m_ptrFeatureSelectionText;
};
