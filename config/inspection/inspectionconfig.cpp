#include "config/inspection/inspectionconfig.h"
#include "config/inspection/acquisitionfigures.h"
#include "config/inspection/datafilenameparam.h"
#include "config/inspection/devicefeatureselections.h"
#include "config/inspection/elementlimitparam.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/encoderflagchoice.h"
#include "config/inspection/featureselectiontext.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/gpiooutputlist.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/lawdatafile.h"
#include "config/inspection/probepulsewidthparam.h"
#include "config/inspection/pulservoltageparam.h"
#include "config/inspection/referenceslotlist.h"
#include "config/inspection/scansumparam.h"
#include "config/inspection/secondaryprofileflag.h"
#include "config/inspection/secondaryprofileref.h"
#include "config/inspection/startindexparam.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configmodenode.h"
#include "config/encoders/encodersconfig.h"
#include "config/productidleaf.h"
#include "config/productprofilenode.h"

#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/values/compressedblobnode.h"

#include "support/hexception.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

// The element limit of scans of kinds 1 and 6, which the hardware does not
// change.
class InspectionKindOneSixLimit final : public Parameter::InspectionKindOneSixElementLimit
{
public:
    using InspectionKindOneSixElementLimit::InspectionKindOneSixElementLimit;

protected:
    bool recompute() override
    {
        setComputedValue(InspectionConfig::kKindOneSixElementLimit);
        return true;
    }
};

template <typename List>
List *inspectionSiblingList(hmi::param::Param *parent, const char *what)
{
    if (parent) {
        for (hmi::param::Param *child : parent->children()) {
            if (auto *list = dynamic_cast<List *>(child))
                return list;
        }
    }
    throw HException(QStringLiteral("%1: the inspection settings need the %2 of their configuration.")
                         .arg(parent ? parent->path() : QString(), QLatin1String(what)),
                     HException::MissingElement);
}

// A node of the configuration that the section follows when it is there.
template <typename Node>
Node *optionalInspectionSibling(hmi::param::Param *parent)
{
    for (hmi::param::Param *child : parent->children()) {
        if (auto *node = dynamic_cast<Node *>(child))
            return node;
    }
    return nullptr;
}

template <typename Member>
Member *inspectionMember(hmi::param::Param *section, const char *key)
{
    return new Member(section, QLatin1String(key));
}

} // namespace

InspectionConfig::InspectionConfig(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    using namespace Parameter;
    hmi::param::ParamLocker locker;
    EncodersConfig *encoders = inspectionSiblingList<EncodersConfig>(parent, "encoders");
    ProbeList *probes = inspectionSiblingList<ProbeList>(parent, "probe list");
    ScanList *scans = inspectionSiblingList<ScanList>(parent, "scan list");
    auto *acquisitionData = optionalInspectionSibling<AcquisitionDataFlag>(parent);
    auto *properties = optionalInspectionSibling<ProductProfileNode>(parent);
    auto *analysisState = optionalInspectionSibling<AnalysisStateLeaf>(parent);
    auto *configurationMode = optionalInspectionSibling<ConfigModeNode>(parent);

    m_ptrHardwareProfile = new HardwareProfileRef(this, QStringLiteral("hardwareProfile"), properties, acquisitionData);
    m_ptrSecondaryProfile = new SecondaryProfileRef(this, QStringLiteral("secondaryProfile"), acquisitionData);
    m_ptrSecondaryProfileFlag =
        new SecondaryProfileFlag(this, QStringLiteral("secondaryProfileFlag"), m_ptrSecondaryProfile, analysisState);
    m_ptrDataFilename = inspectionMember<DataFilenameParam>(this, "dataFilename");
    m_ptrDataFilename->setValue(m_ptrDataFilename->defaultValue());
    m_ptrIncrementType = new IncrementTypeParam(this, QStringLiteral("incrementType"), encoders);
    m_ptrIncrementType->setValue(1);
    m_ptrFocalLawsSource = new FocalLawSourceParam(this, QStringLiteral("focalLawsSource"), scans);
    m_ptrCustomFocalLawsFilename =
        new FocalLawFilenameParam(this, QStringLiteral("customFocalLawsFilename"), m_ptrFocalLawsSource);
    m_ptrCustomFocalLawsData = new CompressedBlobNode(this, QStringLiteral("customFocalLawsData"), kMostLawDataBytes);
    m_ptrCustomFocalLawsData->watch(m_ptrFocalLawsSource);
    m_ptrCustomFocalLawsDataSecond =
        new CompressedBlobNode(this, QStringLiteral("customFocalLawsDataSecond"), kMostLawDataBytes);
    m_ptrCustomFocalLawsDataSecond->watch(m_ptrFocalLawsSource);
    m_ptrCustomFocalLawsFilename->addLawData(m_ptrCustomFocalLawsData);
    m_ptrCustomFocalLawsFilename->addLawData(m_ptrCustomFocalLawsDataSecond);
    m_ptrStartIndex = inspectionMember<StartIndexParam>(this, "startIndex");
    m_ptrStartIndex->watch(m_ptrIncrementType);
    m_ptrJobCustomerName = inspectionMember<InspectionJobCustomerName>(this, "jobCustomerName");
    m_ptrSite = inspectionMember<InspectionSite>(this, "site");
    m_ptrOperatorName = inspectionMember<InspectionOperatorName>(this, "operatorName");
    m_ptrOperatorQualification = inspectionMember<InspectionOperatorQualification>(this, "operatorQualification");
    m_ptrProcedureRef = inspectionMember<InspectionProcedureRef>(this, "procedureRef");
    m_ptrCouplantName = inspectionMember<InspectionCouplantName>(this, "couplantName");
    m_ptrProbeCount = new InspectionProbeCount(this, QStringLiteral("probeCount"), probes);
    m_ptrScanCount = new InspectionScanCount(this, QStringLiteral("scanCount"), scans);
    m_ptrProbePulseWidthPA = new ProbePulseWidthParam(this, QStringLiteral("probePulseWidthPA"), probes, true);
    m_ptrProbePulseWidthMono = new ProbePulseWidthParam(this, QStringLiteral("probePulseWidthMono"), probes, false);
    m_ptrDeviceFeaturesSelections = new DeviceFeatureSelections(this, QStringLiteral("deviceFeaturesSelections"),
                                                                m_ptrHardwareProfile, configurationMode);
    m_ptrVoltagePA = new PulserVoltageParam<InspectionVoltagePA>(this, QStringLiteral("voltagePA"), true,
                                                                 m_ptrHardwareProfile, m_ptrProbePulseWidthPA,
                                                                 m_ptrDeviceFeaturesSelections, configurationMode);
    m_ptrVoltagePA->setValue(m_ptrVoltagePA->defaultValue());
    m_ptrVoltageMono = new PulserVoltageParam<InspectionVoltageMono>(this, QStringLiteral("voltageMono"), false,
                                                                     m_ptrHardwareProfile, m_ptrProbePulseWidthMono,
                                                                     m_ptrDeviceFeaturesSelections, configurationMode);
    m_ptrVoltageMono->setValue(m_ptrVoltageMono->defaultValue());
    m_ptrEncoderTrigger = inspectionMember<InspectionEncoderTrigger>(this, "encoderTrigger");
    m_ptrEncodedAxisReference = inspectionMember<InspectionEncodedAxisReference>(this, "encodedAxisReference");
    m_ptrAnnotationZoneLevel =
        new InspectionAnnotationZoneLevel(this, QStringLiteral("annotationZoneLevel"), 0.0, true);
    m_ptrAnnotationZoneLevel->setValue(m_ptrAnnotationZoneLevel->defaultValue());
    m_ptrAnnotationMinDepth = inspectionMember<InspectionAnnotationMinDepth>(this, "annotationMinDepth");
    m_ptrAnnotationMaxDepth = inspectionMember<InspectionAnnotationMaxDepth>(this, "annotationMaxDepth");
    m_ptrAnnotationMaxDepth->setValue(m_ptrAnnotationMaxDepth->defaultValue());
    m_ptrAnnotationMinDepth->boundBy(m_ptrAnnotationMaxDepth);
    m_ptrAnnotationMaxDepth->boundBy(m_ptrAnnotationMinDepth);
    m_ptrAnnotationAmplDetectionMode =
        inspectionMember<InspectionAnnotationAmplDetectionMode>(this, "annotationAmplDetectionMode");
    m_ptrAnnotationMinAmpl = inspectionMember<InspectionAnnotationMinAmpl>(this, "annotationMinAmpl");
    m_ptrAnnotationMaxAmpl = inspectionMember<InspectionAnnotationMaxAmpl>(this, "annotationMaxAmpl");
    m_ptrAnnotationMaxAmpl->setValue(m_ptrAnnotationMaxAmpl->defaultValue());
    m_ptrAnnotationMinAmpl->boundBy(m_ptrAnnotationMaxAmpl);
    m_ptrAnnotationMaxAmpl->boundBy(m_ptrAnnotationMinAmpl);
    m_ptrAnnotationAmplAbsolute = inspectionMember<InspectionAnnotationAmplAbsolute>(this, "annotationAmplAbsolute");
    m_ptrAnnotationDbAtt = new InspectionAnnotationDbAtt(this, QStringLiteral("annotationdbAtt"), 0.0, true);
    m_ptrAnnotationDbAtt->setUnit(Unit::Decibel);
    m_ptrAnnotationDbAtt->setValue(m_ptrAnnotationDbAtt->defaultValue());
    m_ptrAnnotationDbInverted = inspectionMember<InspectionAnnotationDbInverted>(this, "annotationDbInverted");
    m_ptrLockSetup = inspectionMember<InspectionLockSetup>(this, "lockSetup");
    m_ptrShortMenu = inspectionMember<InspectionShortMenu>(this, "shortMenu");
    m_ptrMaxFrameRate = new MaxFrameRateParam(this, QStringLiteral("maxFrameRate"), encoders, properties,
                                              configurationMode, optionalInspectionSibling<ProductIdLeaf>(parent));
    m_ptrFrameDataSize = new ScanSumParam<InspectionFrameDataSize>(this, QStringLiteral("frameDataSize"), scans,
                                                                   QStringLiteral("dataBlockSize"));
    m_ptrEncodedFrameCount = new EncodedOnlyParam(this, QStringLiteral("encodedFrameCount"), encoders, acquisitionData);
    m_ptrAcquisitionCycleTime = new ScanSumParam<InspectionAcquisitionCycleTime>(
        this, QStringLiteral("acquisitionCycleTime"), scans, QStringLiteral("repetitionPeriod"));
    m_ptrEffectiveFrameRate = new EffectiveFrameRateParam(this, QStringLiteral("effectiveFrameRate"), m_ptrMaxFrameRate,
                                                          m_ptrAcquisitionCycleTime, encoders);
    m_ptrDataRate = new DataRateParam(this, QStringLiteral("dataRate"), scans, m_ptrEffectiveFrameRate);
    m_ptrReferenceSlotList = new ReferenceSlotList(this, QStringLiteral("referenceSlotList"), properties);
    m_ptrEncodingSpeedPhysicMax =
        new EncodingSpeedParam(this, QStringLiteral("encodingSpeedPhysicMax"), encoders, m_ptrEffectiveFrameRate);
    m_ptrEncodedFileSize =
        new EncodedFileSizeParam(this, QStringLiteral("encodedFileSize"), encoders, m_ptrFrameDataSize);
    m_ptrEncoderFlagChoice = new EncoderFlagChoice(this, QStringLiteral("encoderFlagChoice"), encoders, scans);
    m_ptrGpioConfigPreset = inspectionMember<InspectionGpioConfigPreset>(this, "gpioConfigPreset");
    m_ptrGpioOutput = new GpioOutputList(this, QStringLiteral("gpioOutput"), m_ptrHardwareProfile);
    m_ptrMaxActiveElements = new ElementLimitParam(this, QStringLiteral("maxActiveElements"), m_ptrHardwareProfile);
    m_ptrMaxActiveElementsKindOneSix =
        new InspectionKindOneSixLimit(this, QStringLiteral("maxActiveElementsKindOneSix"));
    m_ptrFeatureSelectionText =
        new FeatureSelectionText(this, QStringLiteral("featureSelectionText"), m_ptrDeviceFeaturesSelections);
}

// The members go with the node's children, last first.
InspectionConfig::~InspectionConfig() = default;

void InspectionConfig::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored >= version()) {
        readChildrenXml(element);
        return;
    }
    // The stored document is never changed: the copy is upgraded and read.
    QDomElement copy = element.cloneNode(true).toElement();
    // Version 1 knew no device features: read as an empty selection.
    QDomElement features = copy.ownerDocument().createElement(QStringLiteral("deviceFeaturesSelections"));
    hmi::param::setXmlVersionAttribute(features, 1);
    copy.appendChild(features);
    readChildrenXml(copy);
}

bool InspectionConfig::isLawChoice(const hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    auto *section = node ? dynamic_cast<const InspectionConfig *>(node->parentParam()) : nullptr;
    return section && (node == section->focalLawsSource() || node == section->customFocalLawsFilename());
}
