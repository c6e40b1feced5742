/*
 * Builds the parameters of one scan and answers questions about them. Construction looks up the
 * configuration's sections, then adds the members as children of the scan's element, inputs ahead
 * of the members that follow them; four members come from factories that a caller may supply. From
 * then on changes travel along those links, while the methods read the members to fill records for
 * the computations, check the probe references and search the beam table, which is brought up to
 * date before a search. The scan owns its members, and its destructor deletes them in a set order.
 */
#include "config/scan/scanconfig.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/filters/scanconfigmemberbeta.h"
#include "config/fmc/fmcscanparams.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/inspectionresetswitch.h"
#include "config/inspection/lawdatafile.h"
#include "config/inspection/probepulsewidthparam.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/part/partgeometryleaves.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/probe/proberecord.h"
#include "config/processing/dgsnode.h"
#include "config/processing/processingnodea.h"
#include "config/processing/processingnodeb.h"
#include "config/productprofilenode.h"
#include "config/registeredtypes.h"
#include "config/scan/acquisitionlockedparam.h"
#include "config/scan/activatedelementsparam.h"
#include "config/scan/beamcountparam.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/correctionoffsetparam.h"
#include "config/scan/deviceratelimitparam.h"
#include "config/scan/elementcountparam.h"
#include "config/scan/esbtfilenameparam.h"
#include "config/scan/gainoffsetparam.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/inspectionboundscanvalue.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/lastelementparam.h"
#include "config/scan/lawrecordtimes.h"
#include "config/scan/manualprfparam.h"
#include "config/scan/modetwoflagparam.h"
#include "config/scan/originrestrictedflagparam.h"
#include "config/scan/poweroftwocountparam.h"
#include "config/scan/prf.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/probepairrecord.h"
#include "config/scan/probeparamref.h"
#include "config/scan/probepathflagparam.h"
#include "config/scan/profilequadrilaterals.h"
#include "config/scan/profilesamplepoints.h"
#include "config/scan/receiverfirstelementparam.h"
#include "config/scan/recordtablederivedlist.h"
#include "config/scan/recordvectorleaf.h"
#include "config/scan/resettozerochoiceparam.h"
#include "config/scan/scancommandnode.h"
#include "config/scan/scancommandtag.h"
#include "config/scan/scanconfigmemberdelta.h"
#include "config/scan/scandependentcountparam.h"
#include "config/scan/scanelementlimits.h"
#include "config/scan/scanformulas.h"
#include "config/scan/scangainparam.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scankindrules.h"
#include "config/scan/scanrecord.h"
#include "config/scan/scansoundvelocity.h"
#include "config/scan/scanstoppath.h"
#include "config/scan/scantraitsdoubles.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scan/scanvelocityrate.h"
#include "config/scan/scanwavemodeparam.h"
#include "config/scan/segmentfieldextremeleaves.h"
#include "config/scan/sequencenumberparam.h"
#include "config/scan/sequencereadernode.h"
#include "config/scan/singleentrychoiceparam.h"
#include "config/scan/skippositionlists.h"
#include "config/scan/startpathparam.h"
#include "config/scan/versionedchoiceleaf.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "config/scan/processingconfiggroup.h"
#include "config/scan/scansubgroupgamma.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/core/findconfigroot.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/pathwatchregistry.h"
#include "param/enums/scankind.h"
#include "param/enums/wedgetype.h"
#include "param/values/compressedblobnode.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/fileboundleaf.h"
#include "param/values/grandparentwatcher.h"
#include "param/values/prevalidation.h"

#include "param/enums/enumvaluename.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

// The catalogue applies this macro to each of its entries, which gives the definitions of the
// classes nested in ScanConfig. The macro is undefined directly afterwards, so the name is free
// again for the rest of the file.
#define QUILLON_SCAN_MEMBER_DEFINITION(Name, Parent, members)                                                          \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanConfig, Name, Parent, members)
QUILLON_SCAN_ENTRIES(QUILLON_SCAN_MEMBER_DEFINITION)
#undef QUILLON_SCAN_MEMBER_DEFINITION

ScanConfig::MemberFactory::~MemberFactory() = default;

namespace {

using hmi::param::Param;
using ScanIntLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;
using ScanStoredDouble = hmi::param::DoubleValueLeafCharlie;

// The context under which Qt looks up the translated messages of the probe checks. Changing the
// text detaches them from their existing translations.
const char kScanConfigContext[] = "ScanConfig";

// Times in microseconds give rates in hertz; the sound goes and comes back.
constexpr double kRateMicrosecondsPerSecond = 1.0e6;
constexpr double kRateRoundTrip = 2.0;
// The listening share is in percent.
constexpr double kRateShareOfPercent = 1.0 / InspectionBoundScanValue::kWholePeriod;

// The plain scan's member classes of the four factory slots.
class ScanDefaultRangeFactory final : public ScanConfig::MemberFactory
{
public:
    Param *create(Param *parent, const QString &name, ScanConfig *) override
    {
        hmi::param::ParamLocker locker;
        auto *range = new ScanConfig::ScanBoundDoubleParam(parent, name);
        // The default is written only where the range does not already hold it. The mark on the
        // file comes before the write, while the range still has its initial value.
        if (!hmi::param::fileboundleaf::sameValue(range->value(), range->defaultValue())) {
            hmi::param::fileboundleaf::markFileOfInitialValue(*range);
            range->setValue(range->defaultValue());
        }
        return range;
    }
};

class ScanDefaultLawRecordFactory final : public ScanConfig::MemberFactory
{
public:
    Param *create(Param *parent, const QString &name, ScanConfig *scan) override
    {
        return new RecordVectorLeaf(parent, name, scan);
    }
};

class ScanDefaultBeamRecordFactory final : public ScanConfig::MemberFactory
{
public:
    Param *create(Param *parent, const QString &name, ScanConfig *scan) override
    {
        return new BeamRecordTable(parent, name, scan);
    }
};

class ScanDefaultAmplitudeCountFactory final : public ScanConfig::MemberFactory
{
public:
    Param *create(Param *parent, const QString &name, ScanConfig *scan) override
    {
        // The final true tells this count apart from the member dependentCount, which build makes
        // from the same class with false.
        return new ScanDependentCountParam(parent, name, scan, true);
    }
};

// Tells at compile time whether T has an addDependency that accepts a null pointer. The primary
// template answers false; the specialization is preferred when the call in its decltype is well
// formed, and drops out without an error when it is not.
template <typename T, typename = void>
struct ScanConfigIsComputedLeaf : std::false_type
{
};
template <typename T>
struct ScanConfigIsComputedLeaf<T, std::void_t<decltype(std::declval<T &>().addDependency(nullptr))>> : std::true_type
{
};

// The member follows the inputs: a computed leaf through its trigger, a
// computed node as its inputs, any other member by watching them.
template <typename T>
void scanMemberDependOn(T *member, std::initializer_list<Param *> inputs)
{
    for (Param *input : inputs) {
        // The test for addDependency comes first, so a class that has it and also derives from
        // ComputedParam is linked through the dependency and not as a node with inputs. The
        // branches not taken are never instantiated, which lets one template call methods that
        // only some member classes have. The inputs are passed on without a null test; an optional
        // node goes through scanWatchIfPresent instead.
        if constexpr (ScanConfigIsComputedLeaf<T>::value)
            member->addDependency(input);
        else if constexpr (std::is_base_of<hmi::param::ComputedParam, T>::value)
            member->addInput(input);
        else
            member->watch(input);
    }
}

// The member watches the node, when the configuration has it.
void scanWatchIfPresent(Param *member, Param *node)
{
    if (node)
        member->watch(node);
}

// The probe list of the configuration that holds the node; null outside one.
Param *scanProbeListOf(Param *node)
{
    // Only the direct children of the configuration are searched, and the first ProbeList ends the
    // search. An HException from the lookup of the root is turned into the null result, so a scan
    // can be built outside a configuration.
    try {
        Param *configuration = hmi::param::findConfigRoot(node);
        for (Param *child : configuration->children()) {
            if (dynamic_cast<ProbeList *>(child))
                return child;
        }
    } catch (const HException &) {
    }
    return nullptr;
}

} // namespace

// Creates a member under the scan's element and enters it in m_members. The name is the one by
// which child() finds the member later, here and in other classes, so a renamed member needs the
// same change at each place that asks for it. The order of the calls is the order of the list,
// which the destructor walks backwards.
template <typename T, typename... Args>
T *ScanConfig::add(const char *name, Args &&...args)
{
    T *member = new T(m_element, QString::fromLatin1(name), std::forward<Args>(args)...);
    m_members.append(member);
    return member;
}

// With this and the next two functions a caller of the constructor with four factories can replace
// one slot and keep the plain scan's class in the others. The caller owns the returned factory and
// must keep it alive until the constructor has returned.
std::unique_ptr<ScanConfig::MemberFactory> ScanConfig::defaultLawRecordFactory()
{
    return std::make_unique<ScanDefaultLawRecordFactory>();
}

std::unique_ptr<ScanConfig::MemberFactory> ScanConfig::defaultBeamRecordFactory()
{
    return std::make_unique<ScanDefaultBeamRecordFactory>();
}

std::unique_ptr<ScanConfig::MemberFactory> ScanConfig::defaultAmplitudeCountFactory()
{
    return std::make_unique<ScanDefaultAmplitudeCountFactory>();
}

ScanConfig::ScanConfig(KindTaggedNode *element, bool isExtended)
    : m_isExtended(isExtended)
    , m_element(element)
{
    // The factories can live on the stack because build takes them by reference, uses them while
    // it runs and keeps none of them.
    ScanDefaultRangeFactory one;
    ScanDefaultLawRecordFactory two;
    ScanDefaultBeamRecordFactory three;
    ScanDefaultAmplitudeCountFactory four;
    build(one, two, three, four);
}

// The first factory makes rangePath, the second lawRecordTable, the third beamRecords and the
// fourth amplitudesPerBeamPulser. They all have the same base class, so two arguments in the wrong
// order still compile and put a member of the wrong class under a name. The numbers are not the
// order of use: build calls the first, the fourth, the third and then the second.
ScanConfig::ScanConfig(KindTaggedNode *element, bool isExtended, MemberFactory &factoryOne, MemberFactory &factoryTwo,
                       MemberFactory &factoryThree, MemberFactory &factoryFour)
    : m_isExtended(isExtended)
    , m_element(element)
{
    build(factoryOne, factoryTwo, factoryThree, factoryFour);
}

// The rows in order; the comments name what the rows' rules follow.
void ScanConfig::findSections()
{
    Param *configuration = nullptr;
    try {
        // Outside a configuration the method returns with the section links unset and the build
        // goes on. Code that reads the inspection, the part, the device properties or the
        // inspection link therefore has to expect null.
        configuration = hmi::param::findConfigRoot(m_element);
    } catch (const HException &) {
        return;
    }
    for (Param *child : configuration->children()) {
        // The inspection is recorded twice: by its object name for the leaves that
        // inspectionMember looks up by name, and by its class for its typed members. A child with
        // the right name but another class sets only the first of the two.
        if (child->objectName() == QLatin1String("inspection"))
            m_inspectionNode = child;
        if (auto *inspection = dynamic_cast<InspectionConfig *>(child))
            m_inspection = inspection;
        else if (auto *part = dynamic_cast<PartConfig *>(child))
            m_part = part;
    }
    if (auto *root = dynamic_cast<ConfigRoot *>(configuration))
        m_deviceProperties = root->productProfile();
    // This relies on the loop above having seen the inspection. Without one, the link stays null
    // and inspectionLink returns null.
    if (m_inspection)
        m_inspectionLink = m_isExtended ? m_inspection->probePulseWidthPA() : m_inspection->probePulseWidthMono();
}

// Creates the members in an order set by their links: a member is handed pointers to the ones it
// follows, so moving a row above one of its inputs would pass a pointer that is not set yet. The
// order also decides the place of a member among the element's children and, for those outside the
// list of owned names, the order of deletion.
void ScanConfig::build(MemberFactory &factoryOne, MemberFactory &factoryTwo, MemberFactory &factoryThree,
                       MemberFactory &factoryFour)
{
    // The lock is held for the whole build. The range factory and other methods called from here
    // take it again on the same thread, so the build relies on the locker being able to nest.
    hmi::param::ParamLocker locker;
    findSections();
    Param *const probes = scanProbeListOf(m_element);
    // Null when there is no inspection or it has no such leaf. That is why the rows below watch
    // this leaf and the next through scanWatchIfPresent and do not list them among the inputs of
    // scanMemberDependOn.
    Param *const focalLawsSource = inspectionMember(QStringLiteral("focalLawsSource"));
    Param *const customFocalLaws = inspectionMember(QStringLiteral("customFocalLawsFilename"));
    // The lambda is called on the spot, so the constant holds the flag and not a function. It is
    // null outside a configuration or under a root of another class, and fmcPropagationModes is
    // then built without that watch.
    Param *const acquisitionData = [this]() -> Param * {
        try {
            auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(m_element));
            return root ? root->acquisitionDataFlag() : nullptr;
        } catch (const HException &) {
            return nullptr;
        }
    }();
    const int probeTag = m_isExtended ? 8 : 7;
    // Enters a factory's member in m_members, as add does for the members it creates itself, so
    // the list keeps the whole order of building.
    auto made = [this](Param *member) {
        m_members.append(member);
        return member;
    };

    add<hmi::param::GrandparentWatcher>("scanListWatch");
    m_scanKind = add<ScanKindParam>("scanKind");
    auto *intSettingA = add<ScanIntLeaf>("intSettingA");
    auto *intSettingB = add<PowerOfTwoCountParam>("intSettingB", intSettingA);
    intSettingB->setInitialValue(1);
    auto *computedIntA = add<ScanSetChoice>("computedIntA", this);
    scanMemberDependOn(computedIntA, {intSettingA, intSettingB});
    computedIntA->watch(intSettingA);
    computedIntA->watch(intSettingB);
    m_intSettingA = intSettingA;
    m_computedIntA = computedIntA;
    // The switch comes before the two references because both are handed it, and the transmitting
    // reference comes before the receiving one because the latter is handed the former as well.
    m_separateRxProbe = add<FlagLeaf>("separateRxProbe");
    m_probeNameTx = add<FirstProbeRef>("probeNameTx", probes, probeTag, this, m_separateRxProbe);
    m_probeNameRx = add<SecondProbeRef>("probeNameRx", probes, probeTag, this, m_separateRxProbe, m_probeNameTx);
    auto *computedFlagA = add<ProbePathFlagParam>("computedFlagA", this);
    scanMemberDependOn(computedFlagA, {m_probeNameTx, m_probeNameRx});
    m_probePathFlag = computedFlagA;
    m_kindVariantFlag = add<FlagLeaf>("kindVariantFlag");
    // Both inspection leaves are watched, so a change of the law source or of the custom file
    // reaches this switch. The members userType, areDelaysImported, sequence, importSequence and
    // clearSequence follow the switch in their turn.
    m_sequenceImportedFlag = add<InspectionResetSwitch<FileBoundBoolLeaf>>("sequenceImportedFlag");
    scanWatchIfPresent(m_sequenceImportedFlag, focalLawsSource);
    scanWatchIfPresent(m_sequenceImportedFlag, customFocalLaws);
    m_userType = add<ScanUserTypeParam>("userType", this);
    scanMemberDependOn(m_userType,
                       {m_sequenceImportedFlag, m_separateRxProbe, computedFlagA, m_scanKind, m_kindVariantFlag});
    scanWatchIfPresent(m_userType, m_deviceProperties);
    auto *acquisitionFreqSelect = add<SingleEntryChoiceParam>("acquisitionFreqSelect", this);
    auto *samplingRate = add<ScanSamplingRate>("samplingRate", this);
    scanMemberDependOn(samplingRate, {acquisitionFreqSelect});
    auto *waveMode = add<ScanWaveModeParam>("waveMode", this);
    scanMemberDependOn(waveMode, {m_probeNameTx, m_probeNameRx});
    // The velocity gets the wave mode and the part's two velocity leaves. When the configuration
    // has no part section, null is passed for both leaves.
    auto *soundVelocity = add<ScanSoundVelocity>("soundVelocity", waveMode,
                                                 m_part ? m_part->child(QStringLiteral("longWaveVelocity")) : nullptr,
                                                 m_part ? m_part->child(QStringLiteral("shearWaveVelocity")) : nullptr);
    auto *choiceSettingB = add<KindBoundChoiceParam>("choiceSettingB", this);
    scanMemberDependOn(choiceSettingB, {m_scanKind});
    auto *choiceSettingC =
        add<hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<FourWayChoiceG>>>("choiceSettingC", FourWayChoiceG(1));
    auto *choiceSettingE = add<ScanIntLeaf>("choiceSettingE");
    choiceSettingE->setValue(3);
    scanMemberDependOn(choiceSettingE, {m_userType});
    add<ScanConfigMemberBeta>("filtersSelections");
    auto *gainRef = add<ScanConfigMemberDelta>("gainRef", this, m_isExtended);
    auto *gain = add<ScanGainParam>("gain", gainRef);
    gain->setValue(gain->defaultValue());
    scanMemberDependOn(gain, {gainRef});
    auto *computedValueD = add<ScanGainAboveReference>("computedValueD", this);
    scanMemberDependOn(computedValueD, {gainRef, gain});
    auto *valueSettingA = add<GainOffsetParam>("valueSettingA", gain, gainRef);
    auto *computedTextA = add<ScanGainText>("computedTextA", this);
    scanMemberDependOn(computedTextA, {gainRef, computedValueD, valueSettingA});
    add<ScanTraitsDoubleA>("storedValueA");
    add<ResetToZeroChoiceParam>("choiceSettingD", choiceSettingC);
    auto *intSettingC = add<ScanIntLeaf>("intSettingC");
    add<ModeTwoFlagParam>("flagSettingB", intSettingC);
    auto *valueSettingB = add<ScanStoredDouble>("valueSettingB");
    scanMemberDependOn(valueSettingB, {intSettingC});
    auto *flagSettingC = add<OriginRestrictedFlagParam>("flagSettingC", this, choiceSettingC);
    auto *valueSettingC = add<ScanStoredDouble>("valueSettingC");
    scanMemberDependOn(valueSettingC, {flagSettingC});
    m_followsPart = add<FlagLeaf>("flagSettingD", true);
    add<ScanCommandNode>("commandNodeA", ScanCommandTag::CommandNodeA, this);
    auto *loadEsbtFile = add<ScanCommandNode>("loadESBTFile", ScanCommandTag::LoadEsbtFile, this);
    scanMemberDependOn(loadEsbtFile, {m_scanKind});
    scanWatchIfPresent(loadEsbtFile, focalLawsSource);
    auto *sequenceBlob = add<CompressedBlobNode>("sequenceBlob", kMostLawDataBytes);
    auto *esbtFilename = add<EsbtFilenameParam>("esbtFilename", this);
    scanWatchIfPresent(esbtFilename, focalLawsSource);
    // The trigger switch is built ahead of the members that hang on it: startPath is handed it in
    // the next row, and computedValueF, storedValueB, storedValueC and computedChoiceA further
    // down.
    m_iftActive = add<InterfaceTriggerSwitch>("iftActive", this);
    scanMemberDependOn(m_iftActive, {m_separateRxProbe, m_scanKind});
    m_startPath = add<StartPathParam>("startPath", m_iftActive);
    auto *autoFitAScan = add<FlagLeaf>("autoFitAScan");
    scanMemberDependOn(autoFitAScan, {m_userType});
    auto *fmcPropagationModes = add<SwitchGatedChoiceParam>("fmcPropagationModes", autoFitAScan);
    scanMemberDependOn(fmcPropagationModes, {m_userType, autoFitAScan});
    scanWatchIfPresent(fmcPropagationModes, acquisitionData);
    auto *manualSampleCount = add<AcquisitionLockedParam<ScanIntLeaf>>("manualSampleCount");
    // An import passes through a chain that starts here: the blob and the file name feed this
    // reader, the reader feeds sequenceNumber, and sequence takes both. The law records join the
    // chain at the end of the build, when sequence becomes one of their inputs.
    auto *areDelaysImported = add<SequenceReaderNode>("areDelaysImported", this, sequenceBlob, esbtFilename);
    scanMemberDependOn(areDelaysImported, {sequenceBlob, esbtFilename, m_sequenceImportedFlag});
    // The custom pair's name and texts, where the inspection keeps them.
    for (Param *input : {focalLawsSource, customFocalLaws,
                         static_cast<Param *>(inspectionMember(QStringLiteral("customFocalLawsData"))),
                         static_cast<Param *>(inspectionMember(QStringLiteral("customFocalLawsDataSecond")))}) {
        // An inspection may lack some of these leaves, or there may be no inspection at all, so
        // only the ones found become inputs.
        if (input)
            areDelaysImported->addInput(input);
    }
    auto *sequenceNumber = add<SequenceNumberParam>("sequenceNumber", this, areDelaysImported);
    scanMemberDependOn(sequenceNumber, {areDelaysImported, m_scanKind});
    scanWatchIfPresent(sequenceNumber, focalLawsSource);
    scanWatchIfPresent(sequenceNumber, customFocalLaws);
    m_sequence = add<ImportedSequenceNode>("sequence", this, areDelaysImported, sequenceNumber);
    scanMemberDependOn(m_sequence,
                       {areDelaysImported, sequenceNumber, m_sequenceImportedFlag, m_scanKind, m_probeNameTx,
                        m_probeNameRx, soundVelocity, computedFlagA});
    if (Param *limitA = elementLimitA())
        m_sequence->addInput(limitA);
    auto *importSequence = add<ScanCommandNode>("importSequence", ScanCommandTag::ImportSequence, this);
    scanMemberDependOn(importSequence, {m_sequenceImportedFlag, m_scanKind});
    scanWatchIfPresent(importSequence, focalLawsSource);
    scanWatchIfPresent(importSequence, customFocalLaws);
    // Remembered because the destructor has to recognise this one member and leave it to the
    // element.
    m_importSequence = importSequence;
    auto *clearSequence = add<ScanCommandNode>("clearSequence", ScanCommandTag::ClearSequence, this);
    scanMemberDependOn(clearSequence, {m_sequenceImportedFlag});
    auto *firstActiveElementTx = add<ScanIntLeaf>("firstActiveElementTx");
    auto *lastActiveElementTx =
        add<LastElementParam>("lastActiveElementTx", this, false, m_probeNameTx, firstActiveElementTx);
    // The receive side follows the transmit side and so is built after it: its first element is
    // handed the transmitting first element and the switch for a separate receiving probe, and its
    // last element is handed the transmitting last element.
    auto *firstActiveElementRx =
        add<ReceiverFirstElementParam>("firstActiveElementRx", firstActiveElementTx, m_separateRxProbe);
    auto *lastActiveElementRx = add<LastElementParam>("lastActiveElementRx", this, true, m_probeNameRx,
                                                      firstActiveElementRx, lastActiveElementTx);
    auto *usableElementCountTx =
        add<ElementCountParam>("usableElementCountTx", this, firstActiveElementTx, lastActiveElementTx, true);
    auto *usableElementCountRx =
        add<ElementCountParam>("usableElementCountRx", this, firstActiveElementRx, lastActiveElementRx, false);
    auto *activatedElements = add<ActivatedElementsParam>("activatedElements", m_isExtended ? 8 : 1, this,
                                                          usableElementCountTx, usableElementCountRx);
    m_rangePath = made(factoryOne.create(m_element, QStringLiteral("rangePath"), this));
    auto *stopPath = add<ScanStopPath>("stopPath", this);
    scanMemberDependOn(stopPath, {m_rangePath, m_startPath});
    add<TriggerZeroedDoubleParam>("computedValueF", m_iftActive);
    auto *storedValueB = add<ScanTraitsDoubleB>("storedValueB");
    scanMemberDependOn(storedValueB, {m_iftActive});
    auto *storedValueC = add<ScanTraitsDoubleC>("storedValueC");
    scanMemberDependOn(storedValueC, {m_iftActive, choiceSettingC});
    add<ThresholdChoiceParam>("computedChoiceA", this, m_iftActive, choiceSettingC, storedValueC);
    auto *dependentCount = add<ScanDependentCountParam>("dependentCount", this, false);
    auto *autoSubSamplingFactor = add<ScanComputedIntParamF>("autoSubSamplingFactor", this);
    // Not the factor as well: the factor follows the count, and watches both
    // ways would tell each other of a change without end.
    scanMemberDependOn(dependentCount, {samplingRate, soundVelocity, m_rangePath, manualSampleCount});
    scanMemberDependOn(autoSubSamplingFactor, {dependentCount, m_rangePath, m_scanKind});
    auto *subSamplingSelector = add<VersionedChoiceLeaf>("subSamplingSelector", autoSubSamplingFactor);
    // The starting choice depends on the kind the scan has at this moment of the build. A later
    // change of kind reaches the selector through the dependency made in the next row and does not
    // run this line again.
    subSamplingSelector->setInitialValue(m_scanKind->currentKind() == FmcScanKind ? EverySampleSubSampling
                                                                                  : AutomaticSubSampling);
    scanMemberDependOn(subSamplingSelector, {m_scanKind, autoSubSamplingFactor});
    auto *effectiveSubSamplingFactor = add<ScanComputedIntParamG>("effectiveSubSamplingFactor", this);
    scanMemberDependOn(effectiveSubSamplingFactor, {subSamplingSelector, autoSubSamplingFactor});
    add<KindDependentFlagParam>("computedFlagB", this, subSamplingSelector);
    auto *roundTripStop = add<ScanRoundTripStop>("roundTripStop", this);
    scanMemberDependOn(roundTripStop, {stopPath});
    auto *roundTripRange = add<ScanRoundTripRange>("roundTripRange", this);
    scanMemberDependOn(roundTripRange, {m_rangePath});
    add<hmi::param::ValueLeaf<hmi::param::RealKindF>>("valueLeafA");
    Param *amplitudes = made(factoryFour.create(m_element, QStringLiteral("amplitudesPerBeamPulser"), this));
    // The aligned count of a full-matrix capture follows its own table.
    auto *sampleCount = dynamic_cast<ScanDependentCountParam *>(amplitudes);
    // The plain inputs are given only to a ScanDependentCountParam that is not the aligned count.
    // When the fourth factory made a member of another class, sampleCount is null and this method
    // links it to nothing, so its links are the factory's business.
    if (sampleCount && !dynamic_cast<FmcAlignedSampleCount *>(amplitudes))
        scanMemberDependOn(sampleCount,
                           {samplingRate, effectiveSubSamplingFactor, soundVelocity, m_rangePath, manualSampleCount});
    auto *computedIntH = add<ScanComputedIntParamH>("computedIntH", this);
    scanMemberDependOn(computedIntH, {amplitudes, m_scanKind, m_userType});
    auto *computedIntI = add<ScanComputedIntParamI>("computedIntI", this);
    scanMemberDependOn(computedIntI, {amplitudes, effectiveSubSamplingFactor});
    auto *samplesPerMm = add<ScanSamplesPerMm>("samplesPerMm", this);
    scanMemberDependOn(samplesPerMm, {amplitudes, m_rangePath});
    // The beam table has to exist before the law records: the constructor of RecordVectorLeaf asks
    // the scan for its beam records and adds them as an input. With the two rows exchanged it
    // would get the pointer before this assignment has set it.
    m_beamRecords = made(factoryThree.create(m_element, QStringLiteral("beamRecords"), this));
    Param *lawRecordTable = made(factoryTwo.create(m_element, QStringLiteral("lawRecordTable"), this));
    m_beamQty = add<BeamCountParam>("beamQty", this, m_beamRecords, usableElementCountTx, activatedElements);
    auto *dataBlockSize = add<ScanComputedDoubleParamL>("dataBlockSize", this, true);
    scanMemberDependOn(dataBlockSize, {m_beamQty, amplitudes, m_scanKind});
    // Four later members are handed this table and so must stay below it: nearestDepth,
    // farthestDepth, recordQuadrilaterals and recordSamplePoints.
    auto *beamGeometryTable = add<ProbeDependentArrayParam>("beamGeometryTable", this);
    scanMemberDependOn(beamGeometryTable,
                       {m_beamRecords, m_probeNameRx, m_probeNameTx, m_startPath, stopPath, m_scanKind});
    add<SegmentFieldMinimumLeaf>("nearestDepth", beamGeometryTable);
    add<SegmentFieldMaximumLeaf>("farthestDepth", beamGeometryTable);
    add<RecordTableDerivedList>("pathPolylinesRx", this, RecordTableDerivedList::ReceiveSide);
    add<RecordTableDerivedList>("pathPolylinesTx", this, RecordTableDerivedList::TransmitSide);
    add<ScanTraitsDoubleD>("storedValueD");
    add<ScanTraitsDoubleE>("storedValueE");
    auto *computedValueR = add<ScanVelocityRate>("computedValueR", this);
    scanMemberDependOn(computedValueR, {stopPath, soundVelocity});
    // The limit, the control and the manual rate are built before prf, which takes all three as
    // inputs together with computedValueR and the scan kind. A change in one of them thus reaches
    // prf, and through prf the repetitionPeriod that follows it.
    auto *prfLimit = add<DeviceRateLimitParam>("prfLimit", this);
    m_prfLimit = prfLimit;
    auto *prfControl = add<ScanIntLeaf>("prfControl");
    prfControl->setValue(0);
    auto *manualPrf = add<ManualPrfParam>("manualPrf", this, prfControl, prfLimit);
    auto *prf = add<Parameter::Prf>("prf", this);
    scanMemberDependOn(prf, {prfLimit, prfControl, computedValueR, manualPrf, m_scanKind});
    auto *repetitionPeriod = add<ScanComputedDoubleParamT>("repetitionPeriod", this);
    scanMemberDependOn(repetitionPeriod, {m_beamQty, prf, intSettingB});
    add<ScanSubgroupGamma>("subgroupA");
    waveMode->followChosenVelocity();
    auto *tcgGroup = add<ScanMemberGroup>("tcgGroup");
    // Names and classes cross in these rows: the members processingNodeA and processingNodeB are
    // of the class ProcessingNodeB, while processingNodeC and processingNodeD are of the class
    // ProcessingNodeA. A cast of a child found by name has to use the class given here.
    auto *processingNodeA = add<ProcessingNodeB>("processingNodeA");
    add<ProcessingNodeB>("processingNodeB");
    auto *dacParams = add<ScanConfigMemberAlpha>("dacParams");
    auto *processingNodeC = add<ProcessingNodeA>("processingNodeC");
    add<ProcessingNodeA>("processingNodeD");
    auto *dgsParams = add<ProcessingConfigGroup>("dgsParams");
    dgsParams->followScan(this);
    auto *processingNodeE = add<DgsNode>("processingNodeE");
    // The flag has single switches of the groups as inputs next to the groups themselves:
    // showPeaks, the two main flags, linear and split. The members processingNodeB and
    // processingNodeD are not among its inputs.
    auto *computedFlagC = add<ScanCorrectionFlag>("computedFlagC", this);
    scanMemberDependOn(computedFlagC,
                       {tcgGroup, tcgGroup->showPeaks(), dacParams, dacParams->mainFlag(), dacParams->linear(),
                        dgsParams, dgsParams->mainFlag(), dgsParams->split(), processingNodeA, processingNodeC,
                        processingNodeE});
    auto *convertDacToTcg = add<ScanCommandNode>("convertDacToTcg", ScanCommandTag::ConvertDacToTcg, this);
    scanMemberDependOn(convertDacToTcg, {dacParams});
    auto *convertTcgToDac = add<ScanCommandNode>("convertTcgToDac", ScanCommandTag::ConvertTcgToDac, this);
    scanMemberDependOn(convertTcgToDac, {tcgGroup, choiceSettingC, m_scanKind});
    // Kept in a field because effectiveRateLimit asks this member for its maximum.
    m_listeningShare = add<InspectionBoundScanValue>("computedNodeC", this, m_rangePath, soundVelocity, prf);
    add<CorrectionOffsetParam>("valueSettingD", this, gain);
    // Last, so that the members before them keep their places.
    m_iftGateStart = add<InterfaceGateTime>("iftGateStart", iftGateStartDefault);
    m_iftGateRange = add<InterfaceGateTime>("iftGateRange", iftGateRangeDefault);
    m_iftGateThreshold = add<InterfaceGateLevel>("iftGateThreshold", iftGateThresholdDefault);
    add<SkipPositionLists>("skipPositions", this);
    // How far the laws reach in time, on the sample clock.
    add<LawRecordEndTime>("recordEndTime", this);
    add<LawRecordCountTime>("recordCountTime", this);
    // The area of the part each beam covers.
    add<ProfileQuadrilaterals>("recordQuadrilaterals", this, beamGeometryTable);
    // Where each beam's stored samples lie.
    add<ProfileSamplePoints>("recordSamplePoints", beamGeometryTable, computedIntH);

    // The rule of the law records reads the imported sequence too.
    if (auto *records = dynamic_cast<hmi::param::ComputedParam *>(lawRecordTable))
        records->addInput(m_sequence);
    else
        lawRecordTable->watch(m_sequence);

    // Deleted first, in this order; the rest go in reverse order of building.
    const char *const ownedNames[] = {"computedNodeC",
                                      "convertDacToTcg",
                                      "convertTcgToDac",
                                      "processingNodeE",
                                      "dgsParams",
                                      "processingNodeD",
                                      "processingNodeC",
                                      "dacParams",
                                      "processingNodeB",
                                      "processingNodeA",
                                      "tcgGroup",
                                      "subgroupA",
                                      "prf",
                                      "manualPrf",
                                      "prfControl",
                                      "prfLimit",
                                      "computedValueR",
                                      "sequence",
                                      "pathPolylinesRx",
                                      "pathPolylinesTx",
                                      "beamGeometryTable",
                                      "beamRecords",
                                      "lawRecordTable",
                                      "autoSubSamplingFactor",
                                      "rangePath",
                                      "lastActiveElementRx",
                                      "firstActiveElementRx",
                                      "lastActiveElementTx",
                                      "firstActiveElementTx",
                                      "manualSampleCount",
                                      "valueSettingC",
                                      "flagSettingC",
                                      "valueSettingB",
                                      "intSettingC",
                                      "choiceSettingD",
                                      "gainRef",
                                      "filtersSelections",
                                      "choiceSettingE",
                                      "waveMode",
                                      "samplingRate",
                                      "acquisitionFreqSelect",
                                      "computedFlagA",
                                      "probeNameRx",
                                      "probeNameTx",
                                      "computedIntA",
                                      "separateRxProbe",
                                      "intSettingB",
                                      "intSettingA",
                                      "amplitudesPerBeamPulser"};
    // The names are resolved after the last member has been built, and each must match the name
    // given at its creation. Within the list a dependent stands before what it was built on, for
    // example prf before manualPrf, manualPrf before prfControl and prfLimit, and probeNameRx
    // before probeNameTx. A new entry should keep to that.
    for (const char *name : ownedNames)
        m_ownedMembers.append(m_element->child(QString::fromLatin1(name)));
}

// Deletes the members in two passes under one lock: first the owned ones in their listed order,
// then the others from the last built to the first. Members of the first pass are still in
// m_members, so the second pass compares pointers with the owned list to avoid deleting one twice;
// it reads nothing from the deleted objects.
ScanConfig::~ScanConfig()
{
    hmi::param::ParamLocker locker;
    for (Param *member : qAsConst(m_ownedMembers))
        delete member;
    for (int i = m_members.size() - 1; i >= 0; --i) {
        Param *member = m_members.at(i);
        // The element deletes the import command with its other children.
        if (member != m_importSequence && !m_ownedMembers.contains(member))
            delete member;
    }
}

// Null when the first factory made a range of a class other than ScanBoundDoubleParam, so callers
// have to test the result. Methods that need only the number, such as pathTime, read m_rangePath
// as a general value.
ScanConfig::ScanBoundDoubleParam *ScanConfig::scanExtentValue() const
{
    return dynamic_cast<ScanBoundDoubleParam *>(m_rangePath);
}

bool ScanConfig::isBeamScan() const
{
    return m_scanKind->currentKind() == BeamScanKind;
}

bool ScanConfig::isSecondaryTfmScan() const
{
    return m_scanKind->currentKind() == SecondaryTfmScanKind;
}

bool ScanConfig::isPlainScan() const
{
    return m_scanKind->currentKind() == PlainScanKind;
}

bool ScanConfig::isTofdScan() const
{
    return m_scanKind->currentKind() == TofdScanKind;
}

bool ScanConfig::isTfmScan() const
{
    return m_scanKind->currentKind() == TfmScanKind;
}

bool ScanConfig::isFmcScan() const
{
    return m_scanKind->currentKind() == FmcScanKind;
}

bool ScanConfig::isOmegaScan() const
{
    return m_scanKind->currentKind() == ScanTypeOmegaKind;
}

bool ScanConfig::isSecondaryTfmOrOmegaScan() const
{
    return isSecondaryTfmScan() || isOmegaScan();
}

bool ScanConfig::isPlainOrTofdScan() const
{
    return isPlainScan() || isTofdScan();
}

bool ScanConfig::isBeamSecondaryTfmOrOmegaScan() const
{
    return isBeamScan() || isSecondaryTfmScan() || isOmegaScan();
}

// Names its five kinds one by one and does not negate isPlainOrTofdScan. A kind that none of these
// tests knows gives false in both methods, so a new kind has to be entered in one of them.
bool ScanConfig::isNeitherPlainNorTofdScan() const
{
    return isBeamSecondaryTfmOrOmegaScan() || isTfmScan() || isFmcScan();
}

bool ScanConfig::isFlaggedBeamSecondaryTfmOrOmegaScan() const
{
    return m_probePathFlag->value() && isBeamSecondaryTfmOrOmegaScan();
}

// Compares the probes the references lead to and not the stored names, so two different texts that
// reach one probe count as the same. An exception from a reference that does not resolve passes to
// the caller.
bool ScanConfig::probeRefsDesignateSameProbe() const
{
    hmi::param::ParamLocker locker;
    return m_probeNameTx->target() == m_probeNameRx->target();
}

// The watch goes on both references even when they lead to the same probe, since either can later
// be pointed at another one.
void ScanConfig::registerPathWatchesOnProbeRefs(Param *watcher, const QList<QStringList> &paths)
{
    hmi::param::ParamLocker locker;
    Param::registerPathWatches(m_probeNameTx, watcher, paths);
    Param::registerPathWatches(m_probeNameRx, watcher, paths);
}

// The path is split once and the same list of steps is entered in the registry for each reference.
// The matching removal is unregisterPathWatchOnProbeRefs, which also covers both.
void ScanConfig::registerPathWatchOnProbeRefs(Param *watcher, const QString &path)
{
    hmi::param::ParamLocker locker;
    const QList<QStringList> paths{hmi::param::splitWatchPath(path)};
    hmi::param::PathWatchRegistry::instance().add(m_probeNameTx, watcher, paths);
    hmi::param::PathWatchRegistry::instance().add(m_probeNameRx, watcher, paths);
}

void ScanConfig::unregisterPathWatchOnProbeRefs(Param *watcher)
{
    hmi::param::ParamLocker locker;
    hmi::param::unregisterPathWatch(m_probeNameTx, watcher);
    hmi::param::unregisterPathWatch(m_probeNameRx, watcher);
}

bool ScanConfig::boolChildValue() const
{
    return m_separateRxProbe->value();
}

namespace {

// The record takes the acquisition frequency in megahertz.
constexpr double kScanHertzPerMegahertz = 1.0e6;

// This helper and the next use an unchecked cast: the name must be that of an existing child whose
// class derives from Leaf, otherwise the behaviour is undefined. They read the current value and
// do not ask whether it is valid.
double scanLeafNumber(Param *element, const char *name)
{
    return static_cast<hmi::param::Leaf *>(element->child(QString::fromLatin1(name)))->variantValue().toDouble();
}

int scanLeafInteger(Param *element, const char *name)
{
    return static_cast<hmi::param::Leaf *>(element->child(QString::fromLatin1(name)))->integerValue();
}

} // namespace

// Fills the record from the members and tells whether it may be used. There are two ways to false:
// an invalid leaf among the six tested first ends the method before anything is written, while an
// invalid probe reference is noticed only after the whole record has been filled. Callers must go
// by the result and not by the record's contents.
bool ScanConfig::fillScanRecord(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    for (const char *name : {"scanKind", "soundVelocity", "firstActiveElementTx", "lastActiveElementTx",
                             "firstActiveElementRx", "lastActiveElementRx"}) {
        if (!m_element->child(QString::fromLatin1(name))->isValid())
            return false;
    }
    record.kind = m_scanKind->currentKind();
    record.rxProbeName = m_probeNameRx->value();
    record.txProbeName = m_probeNameTx->value();
    record.velocity = scanLeafNumber(m_element, "soundVelocity");
    record.firstElementTx = scanLeafInteger(m_element, "firstActiveElementTx");
    record.lastElementTx = scanLeafInteger(m_element, "lastActiveElementTx");
    record.firstElementRx = scanLeafInteger(m_element, "firstActiveElementRx");
    record.lastElementRx = scanLeafInteger(m_element, "lastActiveElementRx");
    record.startPath = m_startPath->value();
    record.storedValueD = scanLeafNumber(m_element, "storedValueD");
    record.subSamplingFactor = scanLeafInteger(m_element, "effectiveSubSamplingFactor");
    // Without a part section the two wave velocities keep whatever the caller had put into the
    // record.
    if (PartConfig *section = m_part.data()) {
        record.longWaveVelocity = scanLeafNumber(section, "longWaveVelocity");
        record.shearWaveVelocity = scanLeafNumber(section, "shearWaveVelocity");
    }
    const int frequency = scanLeafInteger(m_element, "acquisitionFreqSelect");
    // The leaf holds a choice, not a rate: samplingRateOf turns it into hertz first. A rate of
    // 100000000 Hz, for instance, is stored as 100.0.
    record.frequency = scanformulas::samplingRateOf(frequency) / kScanHertzPerMegahertz;
    QString message;
    return m_probeNameTx->isValid(&message) && m_probeNameRx->isValid(&message);
}

// Adds the element blocks and the two probe records to the plain scan record. The caller provides
// the memory behind record.elementBlocks, two blocks of kElementBlockSize bytes, transmitter
// first. A null pointer there gives false, but only after the plain part has been filled.
bool ScanConfig::fillScanRecord(ScanRecord &record, ProbeRecord &transmitter, ProbeRecord &receiver)
{
    hmi::param::ParamLocker locker;
    if (!fillScanRecord(record) || !record.elementBlocks)
        return false;
    try {
        ProbeConfig *sending = m_probeNameTx->target();
        ProbeConfig *receiving = m_probeNameRx->target();
        // Both blocks are gathered in a local buffer and copied in one step once both probes have
        // delivered, so a receiver that fails leaves the caller's blocks as they were. With blocks
        // of N bytes the transmitter has bytes 0 to N - 1 and the receiver N to 2N - 1.
        unsigned char blocks[2 * ScanRecord::kElementBlockSize];
        if (!sending->fillElementBlock(blocks) || !receiving->fillElementBlock(blocks + ScanRecord::kElementBlockSize))
            return false;
        std::memcpy(record.elementBlocks, blocks, sizeof(blocks));
        // The element blocks are already with the caller at this point, and a failing receiver
        // also leaves the transmitter's record filled. A false result therefore makes all three
        // records unusable together.
        if (!sending->fillProbeRecord(transmitter) || !sending->wedge()->fillGeometryRecord(transmitter.wedge))
            return false;
        return receiving->fillProbeRecord(receiver) && receiving->wedge()->fillGeometryRecord(receiver.wedge);
    } catch (const HException &error) {
        // A reference that does not resolve is reported in the log with the scan's path and
        // becomes a plain false, so callers of this overload need no handler for it.
        logError(QStringLiteral("%1: the probe records of the scan are not filled: ").arg(m_element->path())
                 + error.message());
        return false;
    }
}

// Unlike fillScanRecord with its three records, this method lets an HException from a probe
// through. RecordVectorLeaf depends on the difference: it takes the exception as a scan without
// laws, but a false result, which comes from an invalid sound velocity, as a failed computation.
bool ScanConfig::fillProbePairRecord(ProbePairRecord &record)
{
    hmi::param::ParamLocker locker;
    Param *velocity = m_element->child(QStringLiteral("soundVelocity"));
    if (!velocity->isValid())
        return false;
    WedgeParams *receiving = m_probeNameRx->target()->wedge();
    WedgeParams *transmitting = m_probeNameTx->target()->wedge();
    record.rxHasWedge = receiving->type()->value() != NoWedgeType;
    record.txHasWedge = transmitting->type()->value() != NoWedgeType;
    // A side without a wedge stores 0.0 in place of the wedge's lwVelocity. The matching flag says
    // whether the number comes from a wedge, so it should be tested before the value is used.
    record.rxWedgeValue = record.rxHasWedge ? receiving->lwVelocity()->value() : 0.0;
    record.txWedgeValue = record.txHasWedge ? transmitting->lwVelocity()->value() : 0.0;
    record.velocity = scanLeafNumber(m_element, "soundVelocity");
    record.isTfmScan = isTfmScan();
    return true;
}

namespace {

// The skew of the position group turns the probe about the vertical axis;
// the computations measure it from a quarter turn the other way, in radians.
constexpr double kPlacementHalfTurn = 180.0;
constexpr double kPlacementReferenceAngle = 90.0;
constexpr double kPlacementPi = 3.14159265358979323846;

void scanFillPlacement(ProbeConfig *probe, ProbeRecord &placement)
{
    WedgePositionParams *position = probe->wedgePosition();
    const double skew = position->rotationZ()->value();
    placement.rotationX = 0.0;
    placement.rotationY = 0.0;
    // Reduces to 90 degrees minus the skew, in radians: a skew of 90 gives 0, a skew of 0 gives
    // about 1.5708 and a skew of 180 gives about -1.5708.
    placement.rotationZ = (kPlacementHalfTurn - skew - kPlacementReferenceAngle) * kPlacementPi / kPlacementHalfTurn;
    // X and Y change their sign and Z keeps it, so a probe at (10, 5, 2) gets the offsets (-10,
    // -5, 2).
    placement.offsetX = -position->positionX()->value();
    placement.offsetY = -position->positionY()->value();
    placement.offsetZ = position->positionZ()->value();
}

} // namespace

// Writes only the rotations and offsets of the two records and leaves their other fields alone, so
// it can be combined with fillScanRecord in either order as far as this method goes. An unresolved
// reference throws to the caller, possibly after the transmitter has been written.
void ScanConfig::fillProbePlacements(ProbeRecord &transmitter, ProbeRecord &receiver)
{
    hmi::param::ParamLocker locker;
    scanFillPlacement(m_probeNameTx->target(), transmitter);
    scanFillPlacement(m_probeNameRx->target(), receiver);
}

// Looks at every record, so the positions need not be sorted. An empty table and a table of
// another class both give 0, the same as a hit on the first record; a caller has to know that
// records exist before it uses the index.
int ScanConfig::nearestRecordIndex(double x, int column)
{
    hmi::param::ParamLocker locker;
    auto *table = dynamic_cast<BeamRecordTable *>(m_beamRecords);
    if (!table)
        return 0;
    table->updateIfNeeded();
    double best = std::numeric_limits<double>::max();
    int index = 0;
    const BeamRecords &records = table->records();
    for (int i = 0; i < records.size(); ++i) {
        const double d = std::abs(x - records.at(i).column(column).position());
        // The strict comparison keeps the first of several equally near records. With positions 0,
        // 10 and 20 and x at 15, the records at 10 and 20 are both 5 away and the result is index
        // 1.
        if (best > d) {
            best = d;
            index = i;
        }
    }
    return index;
}

namespace {

// The positions of the table's records in the column, the table brought up
// to date first; none for a table of another class.
QVector<double> scanRecordPositions(Param *beamRecords, int column)
{
    QVector<double> positions;
    auto *table = dynamic_cast<BeamRecordTable *>(beamRecords);
    if (!table)
        return positions;
    table->updateIfNeeded();
    const BeamRecords &records = table->records();
    positions.reserve(records.size());
    for (const BeamRecord &record : records)
        positions.append(record.column(column).position());
    return positions;
}

// A side's probe for the channel test: its element count and first element.
struct ScanChannelSide
{
    unsigned int elements = 0;
    unsigned int first = 0;
};

// A target that is not a ProbeConfig gives a side with no elements, for which scanMarkChannels
// then marks nothing and finds no conflict.
ScanChannelSide scanChannelSide(hmi::param::ParamRef *ref)
{
    ScanChannelSide side;
    auto *probe = dynamic_cast<ProbeConfig *>(ref->target());
    if (!probe)
        return side;
    side.elements = probe->elementTotal();
    // A negative first element is raised to 0 before the conversion, because as an unsigned number
    // it would become a very large one. Without the leaf the first element stays 0.
    if (auto *first = dynamic_cast<hmi::param::Leaf *>(probe->findChild(QStringLiteral("firstElement"))))
        side.first = static_cast<unsigned int>(std::max(0, first->integerValue()));
    return side;
}

// Marks the channels one side's active elements use; false when two of them
// fall on one channel.
bool scanMarkChannels(const QVector<BeamElementEntry> &entries, const ScanChannelSide &side, QVector<int> &channels)
{
    // The number of channels is used as a divisor below and must be at least 1. The caller,
    // hasChannelConflict, returns before it gets here when its limit is smaller.
    const unsigned int n = static_cast<unsigned int>(channels.size());
    // Entries beyond the probe's elements are ignored: 64 entries on a probe of 32 elements give
    // 32 rounds. The bound at INT_MAX keeps a large unsigned total from becoming negative in the
    // conversion to int.
    const int count = std::min<int>(entries.size(), static_cast<int>(std::min<unsigned int>(side.elements, INT_MAX)));
    for (int e = 0; e < count; ++e) {
        if (!entries.at(e).isUsed())
            continue;
        // Elements past the last channel start again at the first. With 32 channels and a first
        // element of 16, entry 20 has k = 36 and falls on channel 4 with the quotient 1; entry 52
        // has k = 68 and falls on channel 4 too, so using both in one beam is a conflict.
        const unsigned int k = side.first + static_cast<unsigned int>(e);
        const unsigned int channel = k % n;
        // A free channel holds -1, and the quotients stored for taken ones start at 0, so the two
        // cannot be confused. The method stops at the first clash and leaves the array partly
        // marked.
        if (channels.at(channel) != -1)
            return false;
        channels[channel] = static_cast<int>(k / n);
    }
    return true;
}

} // namespace

// Gives the last index whose position lies strictly below x, or -1 when there is none, which
// includes an empty table.
int ScanConfig::lastRecordIndexBelow(double x, int column)
{
    hmi::param::ParamLocker locker;
    const QVector<double> positions = scanRecordPositions(m_beamRecords, column);
    int i = positions.size() - 1;
    // A record exactly at x is passed over. With positions 0, 10 and 20, x at 10 gives index 0, x
    // at 25 gives index 2 and x at 0 gives -1. The bound on i is tested first, so the positions
    // are never read at -1.
    while (i >= 0 && positions.at(i) >= x)
        --i;
    return i;
}

// Gives the first index whose position lies strictly above x, the counterpart of
// lastRecordIndexBelow for the other side.
int ScanConfig::firstRecordIndexAbove(double x, int column)
{
    hmi::param::ParamLocker locker;
    const QVector<double> positions = scanRecordPositions(m_beamRecords, column);
    // The first record is handled here because the loop below starts at 1. An empty table also
    // gives 0, which equals its size and so is no valid index.
    if (positions.isEmpty() || x < positions.first())
        return 0;
    for (int i = 1; i < positions.size(); ++i) {
        if (positions.at(i) > x)
            return i;
    }
    // One past the last record when none lies above x. With positions 0, 10 and 20, x at 10 gives
    // 2 and x at 20 gives 3, so the result has to be compared with the number of records before it
    // is used as an index.
    return positions.size();
}

// Looks for a beam that cannot have its channels to itself: two used elements of one side on the
// same channel, or, where sharing counts as a conflict, one channel used by both sides. The
// records are the caller's and are taken as they are, without bringing a table up to date.
bool ScanConfig::hasChannelConflict(const BeamRecords &records, bool sharedChannelsAllowed)
{
    hmi::param::ParamLocker locker;
    try {
        // A limit below 1 ends the test with no conflict, which also keeps a zero divisor out of
        // scanMarkChannels.
        const int n = static_cast<int>(ScanElementLimits(*this).limitA());
        if (n < 1 || records.isEmpty())
            return false;
        const ScanChannelSide transmit = scanChannelSide(m_probeNameTx);
        const ScanChannelSide receive = scanChannelSide(m_probeNameRx);
        // One channel used for both sending and receiving counts only when the caller does not
        // allow it, the scan is neither plain nor TOFD, and a separate receiving probe is switched
        // on. In the other cases only clashes within a side are looked for.
        const bool sharedConflicts =
            !sharedChannelsAllowed && isNeitherPlainNorTofdScan() && m_separateRxProbe->value();
        QVector<int> transmitChannels(n);
        QVector<int> receiveChannels(n);
        for (const BeamRecord &record : records) {
            // Each record is judged alone. Without this reset the marks of the record before would
            // be taken for this one's, and two beams using the same channel would be reported.
            transmitChannels.fill(-1);
            receiveChannels.fill(-1);
            if (!scanMarkChannels(record.transmit.elements, transmit, transmitChannels)
                || !scanMarkChannels(record.receive.elements, receive, receiveChannels))
                return true;
            if (!sharedConflicts)
                continue;
            for (int channel = 0; channel < n; ++channel) {
                if (transmitChannels.at(channel) != -1 && receiveChannels.at(channel) != -1)
                    return true;
            }
        }
    } catch (const HException &) {
        // A probe that cannot be resolved finds no conflict.
    }
    return false;
}

bool ScanConfig::beamRecordsHaveChannelConflict()
{
    hmi::param::ParamLocker locker;
    auto *table = dynamic_cast<BeamRecordTable *>(m_beamRecords);
    if (!table)
        return false;
    table->updateIfNeeded();
    // Passing false makes a channel shared by both sides count as a conflict, within the
    // conditions that hasChannelConflict sets.
    return hasChannelConflict(table->records(), false);
}

bool ScanConfig::hasImportedSequence() const
{
    hmi::param::ParamLocker locker;
    // A switch that is on but fails its own validity check counts as no imported sequence. The
    // check is asked only while the switch is on.
    return m_sequenceImportedFlag->value() && m_sequenceImportedFlag->isValid();
}

ImportedSequenceNode *ScanConfig::importedSequence() const
{
    return m_sequence;
}

// Gives the transmitting probe's nbElementsDim1, and 0 for no override. Zero covers several cases
// that a caller cannot tell apart: the manual count is absent or 0, the reference does not resolve
// or leads to another class, the leaf is absent, or its number is not positive.
unsigned int ScanConfig::elementOverride() const
{
    hmi::param::ParamLocker locker;
    auto *manual = dynamic_cast<hmi::param::Leaf *>(m_element->findChild(QStringLiteral("manualSampleCount")));
    // The manual count serves only as a switch here: whether it is 1 or 500, the returned number
    // comes from the probe.
    if (!manual || manual->integerValue() == 0)
        return 0;
    try {
        auto *probe = dynamic_cast<ProbeConfig *>(m_probeNameTx->target());
        auto *along =
            probe ? dynamic_cast<hmi::param::Leaf *>(probe->findChild(QStringLiteral("nbElementsDim1"))) : nullptr;
        return along ? static_cast<unsigned int>(std::max(0, along->integerValue())) : 0u;
    } catch (const HException &) {
        return 0;
    }
}

InspectionConfig *ScanConfig::inspection() const
{
    return m_inspection.data();
}

PartConfig *ScanConfig::part() const
{
    return m_part.data();
}

Param *ScanConfig::deviceProperties() const
{
    return m_deviceProperties.data();
}

hmi::param::Leaf *ScanConfig::inspectionMember(const QString &name) const
{
    // A section made after the scan is found when it is first asked for.
    if (!m_inspectionNode) {
        // The link is stored even though the method is const, and a failed search leaves it null,
        // so the search is repeated at the next call until the section exists. An HException from
        // the root lookup is swallowed and leads to the null result below.
        try {
            m_inspectionNode = hmi::param::findConfigRoot(m_element)->findChild(QStringLiteral("inspection"));
        } catch (const HException &) {
        }
    }
    Param *section = m_inspectionNode.data();
    // Null has three causes: no section, no child of that name, or a child that is not a Leaf.
    // Callers have to test for it.
    return section ? dynamic_cast<hmi::param::Leaf *>(section->findChild(name)) : nullptr;
}

hmi::param::Leaf *ScanConfig::elementLimitA() const
{
    return inspectionMember(QStringLiteral("maxActiveElements"));
}

hmi::param::Leaf *ScanConfig::elementLimitB() const
{
    return inspectionMember(QStringLiteral("maxActiveElementsKindOneSix"));
}

int ScanConfig::focalLawsSource() const
{
    hmi::param::ParamLocker locker;
    hmi::param::Leaf *source = inspectionMember(QStringLiteral("focalLawsSource"));
    // A configuration without the leaf is reported as source 0, the same as one whose leaf holds
    // 0. The value 1 is the one that usesCustomLaws and the law records treat as custom laws.
    return source ? source->integerValue() : 0;
}

bool ScanConfig::usesCustomLaws() const
{
    hmi::param::ParamLocker locker;
    hmi::param::Leaf *name = inspectionMember(QStringLiteral("customFocalLawsFilename"));
    // The null test guards the calls after it, and the validity of the name is asked only when the
    // name is not empty. The source is tested last, so a file name left over while another source
    // is chosen does not count.
    return name && !name->variantValue().toString().isEmpty() && name->isValid(nullptr) && focalLawsSource() == 1;
}

Param *ScanConfig::inspectionLink() const
{
    return m_inspectionLink.data();
}

void ScanConfig::registerWatcherWithProbeRefsByPath(Param *watcher, const QString &path)
{
    // No lock is taken here because the method called takes it before it touches the references.
    registerPathWatchesOnProbeRefs(watcher, {hmi::param::splitWatchPath(path)});
}

void ScanConfig::registerWatcherWithProbeRefs(PartDependentParam *param, const QString &path)
{
    hmi::param::ParamLocker locker;
    const QList<QStringList> paths{hmi::param::splitWatchPath(path)};
    param->registerWithRef(m_probeNameTx, paths);
    param->registerWithRef(m_probeNameRx, paths);
}

void ScanConfig::registerWatcherWithProbeRefsVariant(PartDependentParam *param, const QString &path)
{
    hmi::param::ParamLocker locker;
    // The path is handed over whole here, while registerWatcherWithProbeRefs splits it into steps
    // first; the two are not interchangeable for a path of several steps.
    param->registerWithRefVariant(m_probeNameRx, {path});
    param->registerWithRefVariant(m_probeNameTx, {path});
}

void ScanConfig::unregisterWatcherFromProbeRefs(PartDependentParam *param)
{
    hmi::param::ParamLocker locker;
    param->unregisterFromRef(m_probeNameRx);
    param->unregisterFromRef(m_probeNameTx);
}

bool ScanConfig::isFmcScanCombiningModes() const
{
    hmi::param::ParamLocker locker;
    if (!isFmcScan())
        return false;
    // A cast to a reference throws std::bad_cast when it fails, so a scan of the FMC kind must
    // have been built as FmcScanParams. The kind is tested first to keep other scans away from the
    // cast. An FMC scan whose tfm() is null combines no modes.
    const auto &fmc = dynamic_cast<const FmcScanParams &>(*this);
    return fmc.tfm() && fmc.tfm()->intermodeToggle()->value();
}

bool ScanConfig::isChoiceSettingCOne() const
{
    hmi::param::ParamLocker locker;
    return static_cast<hmi::param::Leaf *>(m_element->child(QStringLiteral("choiceSettingC")))->integerValue() == 1;
}

bool ScanConfig::hasCurvedPart() const
{
    hmi::param::ParamLocker locker;
    PartConfig *section = m_part.data();
    // A scan without a part section counts as having no curved part.
    return section && isCurvedPartGeometry(*section->partGeometry());
}

// Uses the node alone and no member of a scan. A node outside a configuration, a root of another
// class and a root without the flag all give false, so the answer does not distinguish them from a
// flag that is off.
bool ScanConfig::holdsAcquisitionData(const Param *node)
{
    hmi::param::ParamLocker locker;
    try {
        auto *root = dynamic_cast<const ConfigRoot *>(hmi::param::findConfigRoot(node));
        return root && root->acquisitionDataFlag() && root->acquisitionDataFlag()->value();
    } catch (const HException &) {
        return false;
    }
}

double ScanConfig::unitFactorOfPreferences()
{
    hmi::param::ParamLocker locker;
    Param *prefs = hmi::param::ParamSys::root()->findChild(QStringLiteral("prefs"));
    auto *range = prefs
        ? dynamic_cast<hmi::param::AmplitudeRangeChoice *>(prefs->findChild(QStringLiteral("amplitudeRange")))
        : nullptr;
    // The normal factor stands in when the preferences or their amplitude range cannot be found,
    // so callers can multiply without a test.
    return range ? range->selectedFactor() : hmi::param::AmplitudeRangeChoice::kNormalFactor;
}

namespace {

void scanConfigReplaceMessage(QString *message, const QString &reason)
{
    // Writes the reason only into a string that is present and not null. A default-constructed
    // QString is null in Qt and stays as it is, so a caller that wants the text has to pass a
    // string that is not null; an empty one will do.
    if (message && !message->isNull())
        *message = reason;
}

// The probe the reference designates; null for a node of another class.
// A reference that does not resolve throws as its target does.
ProbeConfig *scanConfigProbeOf(hmi::param::ParamRef *reference)
{
    return dynamic_cast<ProbeConfig *>(reference->target());
}

// Computed first when it is out of date.
int scanConfigProbeType(ProbeConfig *probe)
{
    return static_cast<int>(probe->kindMember()->value());
}

} // namespace

// Asks for the quick pre-validation only, and an answer other than Invalid counts as usable, so a
// probe that is not yet known to be valid passes. A reference to a node of another class gives
// false, while one that does not resolve throws before a message is written.
bool ScanConfig::checkProbeUsable(hmi::param::ParamRef *reference, QString *message)
{
    hmi::param::ParamLocker locker;
    ProbeConfig *probe = scanConfigProbeOf(reference);
    // A probe with an invalid setting cannot be used.
    // The instrument must have a channel of the probe's kind. The probe's
    // full validity is not asked: computing it would tell every watcher of
    // the probe's computed members of a change.
    const bool usable = probe && probe->preValidate(nullptr) != hmi::param::PreValidation::Invalid;
    if (!usable) {
        // The message names the probe by its path when there is one, and otherwise by the text
        // stored in the reference.
        scanConfigReplaceMessage(message,
                                 QCoreApplication::translate(kScanConfigContext, "The probe %1 cannot be used.")
                                     .arg(probe ? probe->pathText() : reference->value()));
    }
    return usable;
}

// The usability test has to come first: it has already turned away a null probe, so the kind can
// be read from the target without another test. It also writes its own message, which the one
// about the kind must not replace.
bool ScanConfig::checkFirstProbeKind(QString *message)
{
    hmi::param::ParamLocker locker;
    if (!checkProbeUsable(m_probeNameTx, message))
        return false;
    const int type = scanConfigProbeType(scanConfigProbeOf(m_probeNameTx));
    if (type == 1 || type == 3)
        return true;
    scanConfigReplaceMessage(
        message,
        QCoreApplication::translate(kScanConfigContext, "The transmitting probe must be of type %1 or %2.")
            .arg(hmi::param::enumValueName<FiveWayChoiceD>(3), hmi::param::enumValueName<FiveWayChoiceD>(1)));
    return false;
}

// Tests the receiving probe by itself and then its fit with the transmitting one. Without a
// separate receiving probe the kind does not matter, and a usable probe is enough.
bool ScanConfig::checkSecondProbeKind(QString *message)
{
    hmi::param::ParamLocker locker;
    if (!checkProbeUsable(m_probeNameRx, message))
        return false;
    if (!m_separateRxProbe->value())
        return true;
    ProbeConfig *transmitter = scanConfigProbeOf(m_probeNameTx);
    const int type = transmitter ? scanConfigProbeType(transmitter) : 0;
    // A transmitter of type 1 takes a receiver of type 2, and the rest take type 4. As
    // checkFirstProbeKind admits only types 1 and 3, the second pairing is 3 with 4 in an accepted
    // scan. This method does not repeat that check: a transmitter of another class counts as type
    // 0 and also asks for a receiver of type 4.
    const int expected = type == 1 ? 2 : 4;
    if (scanConfigProbeType(scanConfigProbeOf(m_probeNameRx)) == expected)
        return true;
    scanConfigReplaceMessage(
        message,
        QCoreApplication::translate(kScanConfigContext,
                                    "A transmitting probe of type %1 takes a receiving probe "
                                    "of type %2.")
            .arg(hmi::param::enumValueName<FiveWayChoiceD>(type), hmi::param::enumValueName<FiveWayChoiceD>(expected)));
    return false;
}

// The time of one passage over the range, not there and back: a range of 50 at a velocity of 5
// gives 10. The caller adds the return and takes the result as microseconds.
double ScanConfig::pathTime()
{
    hmi::param::ParamLocker locker;
    const double range = m_rangePath->variantValue().toDouble();
    return range
        / static_cast<hmi::param::Leaf *>(m_element->child(QStringLiteral("soundVelocity")))->variantValue().toDouble();
}

// Gives the lower of two rates: the one at which the sound's way out and back still fits into the
// listening share of a period, and the limit of the instrument.
double ScanConfig::effectiveRateLimit()
{
    hmi::param::ParamLocker locker;
    const double a = pathTime();
    const double b = m_listeningShare->maximum();
    // The time out and back, divided by the listening share, is the shortest period. For a path
    // time of 10 microseconds and a share of 50 percent the sound needs 20 microseconds, the
    // period is 40 and the rate 25000 Hz. A range of 0 gives a period of 0 and an infinite rate,
    // which leaves the decision to the instrument's limit.
    const double x = kRateMicrosecondsPerSecond / (a * kRateRoundTrip / b / kRateShareOfPercent);
    // With a rate of 25000 from the listening, an instrument limit of 20000 gives 20000 and one of
    // 30000 gives 25000.
    const double s = m_prfLimit->variantValue().toDouble();
    // A NaN limit of the listening gives the instrument's.
    return std::isnan(x) || s <= x ? s : x;
}
