/*
 * Builds the members of a scan's configuration and links each to those it follows. Both
 * constructors end in build(), which creates the members under m_element in a fixed order, four of
 * them through factories so that another scan can supply its own classes. m_members keeps the
 * building order and m_ownedMembers the exceptions to it, and the destructor walks both lists. The
 * kind tests and probe-reference helpers work on members that build() has set, so they need a
 * finished build.
 */
#include "config/scanconfig.h"

#include "config/kindtaggednode.h"
#include "config/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanbytearraynode.h"
#include "config/scan/scancommandnode.h"
#include "config/scan/scancomputedmember.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scan/startpathparam.h"
#include "config/scandependentcountparam.h"

#include "param/catalogue/processingconfiggroup.h"
#include "param/catalogue/scanmembergroup.h"
#include "param/catalogue/scansubgroupgamma.h"
#include "param/core/findconfigroot.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/grandparentwatcher.h"

#include "support/hexception.h"

#include <type_traits>
#include <utility>

// Expanded once for each row of QUILLON_SCAN_ENTRIES, this defines the nested member classes of
// ScanConfig, so a new row there needs no further definition here.
#define QUILLON_SCAN_MEMBER_DEFINITION(Name, Parent, members)                                      \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ScanConfig, Name, Parent, members)
QUILLON_SCAN_ENTRIES(QUILLON_SCAN_MEMBER_DEFINITION)
#undef QUILLON_SCAN_MEMBER_DEFINITION

ScanConfig::MemberFactory::~MemberFactory() = default;

namespace {

using hmi::param::Param;
using IntLeaf = hmi::param::ValueLeaf<hmi::param::IntKindA>;
using ComputedInt = ScanComputedMember<hmi::param::ComputedLeaf<int>>;
using ComputedDouble = ScanComputedMember<hmi::param::ComputedLeaf<double>>;
using ComputedFlag = ScanComputedMember<ComputedFlagLeaf>;
using ComputedDoubleEcho = ScanComputedMember<hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafDelta>>;
using ComputedDoubleCharlie = ScanComputedMember<ComputedDoubleLeafCharlie>;
using ComputedDoubleBravo = ScanComputedMember<ComputedDoubleLeafBravo>;
using StoredDouble = hmi::param::DoubleValueLeafCharlie;

// The plain scan's member classes of the four factory slots.
class DefaultRangeFactory final : public ScanConfig::MemberFactory
{
public:
    Param *create(Param *parent, const QString &name, ScanConfig *) override
    {
        auto *range = new ScanConfig::ScanBoundDoubleParam(parent, name);
        range->setValue(range->defaultValue());
        return range;
    }
};

// build() casts what this slot returns: a computed param takes the sequence as an input, and any
// other class just watches it. A replacement can therefore be of either sort.
class DefaultLawRecordFactory final : public ScanConfig::MemberFactory
{
public:
    Param *create(Param *parent, const QString &name, ScanConfig *) override
    {
        return new ScanComputedNode(parent, name);
    }
};

// BeamRecordLawCount counts the children of whatever this slot returns, so a replacement decides
// the number of focal laws by the children it holds.
class DefaultBeamRecordFactory final : public ScanConfig::MemberFactory
{
public:
    Param *create(Param *parent, const QString &name, ScanConfig *) override
    {
        return new hmi::param::ParamList(parent, name, 0, hmi::param::ParamList::NoLimit);
    }
};

class DefaultAmplitudeCountFactory final : public ScanConfig::MemberFactory
{
public:
    // The same class as dependentCount, which build() creates with false where this passes true.
    Param *create(Param *parent, const QString &name, ScanConfig *scan) override
    {
        return new ScanComputedMember<ScanDependentCountParam>(parent, name, scan, true);
    }
};

// One focal law per beam record; the settings-group kinds fire one beam.
class BeamRecordLawCount final : public ScanConfig::FocalLawCount
{
public:
    BeamRecordLawCount(Param *parent, const QString &name, ScanKindParam *kind, Param *records)
        : FocalLawCount(parent, name)
        , m_kind(kind)
        , m_records(records)
    {
    }

protected:
    bool recompute() override
    {
        const int kind = m_kind->kind();
        // Kinds 2 and 3 give 1 whatever the list holds, even when it is empty. For the other
        // kinds, 16 records give 16 and an empty list gives 0.
        setComputedValue(kind == 2 || kind == 3 ? 1 : m_records->children().size());
        return true;
    }

private:
    ScanKindParam *m_kind;
    Param *m_records;
};

// The answer for a type without a usable addDependency(); the specialization below replaces it
// where that call compiles.
template <typename T, typename = void>
struct ScanConfigIsComputedLeaf : std::false_type
{
};
// The call inside decltype is checked by the compiler and never run, so the null argument does no
// harm. Where it does not compile, substitution fails silently and the primary template stays in
// force.
template <typename T>
struct ScanConfigIsComputedLeaf<T, std::void_t<decltype(std::declval<T &>().addDependency(nullptr))>>
    : std::true_type
{
};

// The member follows the inputs: a computed leaf through its trigger, a
// computed node as its inputs, any other member by watching them.
template <typename T>
void dependOn(T *member, std::initializer_list<Param *> inputs)
{
    // The static type T picks the link, not the object's real class: a computed member passed as a
    // plain Param pointer would merely be watched. The addDependency() test comes first, so a type
    // that fits both computed groups uses its trigger. Because of if constexpr, a member needs
    // only the call of its own group.
    for (Param *input : inputs) {
        if constexpr (ScanConfigIsComputedLeaf<T>::value)
            member->addDependency(input);
        else if constexpr (std::is_base_of<hmi::param::ComputedParam, T>::value)
            member->addInput(input);
        else
            member->watch(input);
    }
}

// The probe list of the configuration that holds the node; null outside one.
Param *probeListOf(Param *node)
{
    try {
        Param *configuration = hmi::param::findConfigRoot(node);
        // The first child of that type wins; a configuration without a probe list gives null too.
        for (Param *child : configuration->children()) {
            if (dynamic_cast<ProbeList *>(child))
                return child;
        }
    } catch (const HException &) {
    }
    return nullptr;
}

} // namespace

// Creates a member under m_element and records it in m_members, whose order the destructor uses.
// Extra arguments follow the parent and the name. The result keeps its concrete type, which
// dependOn() needs to choose the right link.
template <typename T, typename... Args>
T *ScanConfig::add(const char *name, Args &&...args)
{
    T *member = new T(m_element, QString::fromLatin1(name), std::forward<Args>(args)...);
    m_members.append(member);
    return member;
}

ScanConfig::ScanConfig(KindTaggedNode *element, bool isExtended)
    : m_isExtended(isExtended)
    , m_element(element)
{
    // Locals are enough here, because build() calls the factories while it runs and keeps no
    // reference to them.
    DefaultRangeFactory one;
    DefaultLawRecordFactory two;
    DefaultBeamRecordFactory three;
    DefaultAmplitudeCountFactory four;
    build(one, two, three, four);
}

// The caller keeps the factories. They run in the order one, four, three, two, and each create()
// gets a scan that is still being built: the probe references and the start path are set by then,
// m_beamRecords only for factory two, and m_beamQty for none of them.
ScanConfig::ScanConfig(KindTaggedNode *element, bool isExtended, MemberFactory &factoryOne,
                       MemberFactory &factoryTwo, MemberFactory &factoryThree, MemberFactory &factoryFour)
    : m_isExtended(isExtended)
    , m_element(element)
{
    build(factoryOne, factoryTwo, factoryThree, factoryFour);
}

// The rows in order; the comments name what the rows' rules follow.
void ScanConfig::build(MemberFactory &factoryOne, MemberFactory &factoryTwo, MemberFactory &factoryThree,
                       MemberFactory &factoryFour)
{
    hmi::param::ParamLocker locker;
    // Looked up once for both probe references. It is null when the scan is built outside a
    // configuration.
    Param *const probes = probeListOf(m_element);
    const int probeTag = m_isExtended ? 8 : 7;
    // Records a factory's product as add() does for the other members, and hands it back as a
    // plain Param because the factory chooses its class.
    auto made = [this](Param *member) {
        m_members.append(member);
        return member;
    };

    add<hmi::param::GrandparentWatcher>("scanListWatch");
    // Comes early because many later rows follow it, and the start value of subSamplingSelector
    // reads kind() during the build.
    m_scanKind = add<ScanKindParam>("scanKind");
    auto *intSettingA = add<IntLeaf>("intSettingA");
    auto *intSettingB = add<hmi::param::FileBoundLeaf<IntLeaf>>("intSettingB");
    intSettingB->setInitialValue(1);
    // As in every link below, the input must already exist, since dependOn() takes its pointer.
    // Moving a row above one of its inputs breaks that.
    dependOn(intSettingB, {intSettingA});
    auto *computedIntA = add<ComputedInt>("computedIntA");
    dependOn(computedIntA, {intSettingA, intSettingB});
    // Watched in addition to the trigger that dependOn() has just added for the same two inputs.
    computedIntA->watch(intSettingA);
    computedIntA->watch(intSettingB);
    m_separateRxProbe = add<FlagLeaf>("separateRxProbe");
    m_probeNameTx = add<FirstProbeRef>("probeNameTx", probes, probeTag, this, m_separateRxProbe);
    // Takes the flag and the first reference as arguments, so both must be built before it.
    m_probeNameRx = add<SecondProbeRef>("probeNameRx", probes, probeTag, this, m_separateRxProbe, m_probeNameTx);
    auto *computedFlagA = add<ComputedFlag>("computedFlagA");
    dependOn(computedFlagA, {m_probeNameTx, m_probeNameRx});
    // Kept as a member for isFlaggedKindZeroOneOrSix(), which reads it later.
    m_probePathFlag = computedFlagA;
    m_kindVariantFlag = add<FlagLeaf>("kindVariantFlag");
    m_sequenceImportedFlag = add<FileBoundBoolLeaf>("sequenceImportedFlag");
    m_userType = add<ScanUserTypeParam>("userType", this);
    dependOn(m_userType, {m_sequenceImportedFlag, m_separateRxProbe, computedFlagA, m_scanKind, m_kindVariantFlag});
    auto *acquisitionFreqSelect = add<hmi::param::EnumLeaf<SixWayChoiceA>>("acquisitionFreqSelect");
    auto *samplingRate = add<ComputedDoubleEcho>("samplingRate");
    dependOn(samplingRate, {acquisitionFreqSelect});
    auto *waveMode = add<hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<TwoWayChoiceN>>>("waveMode");
    dependOn(waveMode, {m_probeNameTx, m_probeNameRx});
    auto *soundVelocity = add<ScanComputedMember<ComputedDoubleLeafIota>>("soundVelocity");
    // Linked here to waveMode alone, which in turn follows the two probe references.
    dependOn(soundVelocity, {waveMode});
    auto *choiceSettingB = add<hmi::param::EnumLeaf<FourWayChoiceF>>("choiceSettingB");
    dependOn(choiceSettingB, {m_scanKind});
    auto *choiceSettingC =
        add<hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<FourWayChoiceG>>>("choiceSettingC", FourWayChoiceG(1));
    auto *choiceSettingE = add<IntLeaf>("choiceSettingE");
    choiceSettingE->setValue(3);
    dependOn(choiceSettingE, {m_userType});
    add<Param>("filtersSelections");
    auto *gainRef = add<PlainDoubleLeaf>("gainRef");
    auto *gain = add<ScanGainParam>("gain");
    gain->setValue(gain->defaultValue());
    dependOn(gain, {gainRef});
    auto *computedValueD = add<ComputedDouble>("computedValueD");
    dependOn(computedValueD, {gainRef, gain});
    auto *valueSettingA = add<PlainDoubleLeaf>("valueSettingA");
    auto *computedTextA = add<ScanComputedMember<ComputedTextLeaf>>("computedTextA");
    dependOn(computedTextA, {gainRef, computedValueD, valueSettingA});
    add<hmi::param::FileBoundLeaf<StoredDouble>>("storedValueA");
    // A value of 1 in choiceSettingC, the one it is built with above, gives 3 here; any other
    // gives 0.
    auto *choiceSettingD = add<hmi::param::EnumLeaf<FourWayChoiceF>>(
        "choiceSettingD", FourWayChoiceF(static_cast<int>(choiceSettingC->value()) == 1 ? 3 : 0));
    dependOn(choiceSettingD, {choiceSettingC});
    auto *intSettingC = add<IntLeaf>("intSettingC");
    // Seeded from intSettingC as it stands now, true just for 2. Later changes arrive through the
    // link below.
    auto *flagSettingB = add<FlagLeaf>("flagSettingB", intSettingC->value() == 2);
    dependOn(flagSettingB, {intSettingC});
    auto *valueSettingB = add<StoredDouble>("valueSettingB");
    dependOn(valueSettingB, {intSettingC});
    auto *flagSettingC = add<FlagLeaf>("flagSettingC");
    dependOn(flagSettingC, {choiceSettingC});
    auto *valueSettingC = add<StoredDouble>("valueSettingC");
    dependOn(valueSettingC, {flagSettingC});
    add<FlagLeaf>("flagSettingD", true);
    add<ScanCommandNode>("commandNodeA", 11, this);
    auto *loadEsbtFile = add<ScanCommandNode>("loadESBTFile", 122, this);
    dependOn(loadEsbtFile, {m_scanKind});
    auto *sequenceBlob = add<ScanByteArrayNode>("sequenceBlob", this);
    auto *esbtFilename = add<StringLeaf>("esbtFilename");
    m_iftActive = add<hmi::param::FileBoundLeaf<FlagLeaf>>("iftActive");
    dependOn(m_iftActive, {m_separateRxProbe, m_scanKind});
    // Watches the flag in its own constructor, so it needs no link here, but m_iftActive must be
    // built first.
    m_startPath = add<StartPathParam>("startPath", m_iftActive);
    auto *flagSettingF = add<FlagLeaf>("flagSettingF");
    dependOn(flagSettingF, {m_userType});
    auto *choiceSettingF = add<hmi::param::EnumLeaf<SeventeenWayChoiceC>>("choiceSettingF");
    dependOn(choiceSettingF, {m_userType, flagSettingF});
    auto *manualSampleCount = add<IntLeaf>("manualSampleCount");
    // Head of the import chain: the blob, its file name and the import flag feed this node, it
    // feeds sequenceNumber, and both feed sequence. The law record table joins as the last link,
    // near the end of the build.
    auto *areDelaysImported = add<ScanComputedNode>("areDelaysImported");
    dependOn(areDelaysImported, {sequenceBlob, esbtFilename, m_sequenceImportedFlag});
    auto *sequenceNumber = add<IntLeaf>("sequenceNumber");
    dependOn(sequenceNumber, {areDelaysImported, m_scanKind});
    auto *sequence = add<ScanComputedNode>("sequence");
    // Besides the import chain, the sequence follows both probes and the sound velocity, so a
    // change of either is not missed when no new file is imported.
    dependOn(sequence, {areDelaysImported, sequenceNumber, m_sequenceImportedFlag, m_scanKind, m_probeNameTx,
                        m_probeNameRx, soundVelocity, computedFlagA});
    auto *importSequence = add<ScanCommandNode>("importSequence", 119, this);
    dependOn(importSequence, {m_sequenceImportedFlag, m_scanKind});
    // Remembered so that the destructor can tell it apart and leave it to the element.
    m_importSequence = importSequence;
    auto *clearSequence = add<ScanCommandNode>("clearSequence", 120, this);
    dependOn(clearSequence, {m_sequenceImportedFlag});
    auto *firstActiveElementTx = add<IntLeaf>("firstActiveElementTx");
    auto *lastActiveElementTx = add<IntLeaf>("lastActiveElementTx");
    auto *firstActiveElementRx = add<IntLeaf>("firstActiveElementRx");
    // The link runs one way: the receive bounds hear of changes on the transmit side, and the
    // transmit bounds are not linked back to them.
    dependOn(firstActiveElementRx, {firstActiveElementTx});
    auto *lastActiveElementRx = add<IntLeaf>("lastActiveElementRx");
    dependOn(lastActiveElementRx, {lastActiveElementTx, m_separateRxProbe});
    auto *usableElementCountTx = add<ComputedInt>("usableElementCountTx");
    // The import flag is an input beside the two bounds, so importing or clearing a sequence
    // reaches the count even when the bounds stay put.
    dependOn(usableElementCountTx, {firstActiveElementTx, lastActiveElementTx, m_sequenceImportedFlag});
    auto *usableElementCountRx = add<ComputedInt>("usableElementCountRx");
    dependOn(usableElementCountRx, {firstActiveElementRx, lastActiveElementRx, m_sequenceImportedFlag});
    // Built with 8 for an extended scan and with 1 for any other.
    auto *activatedElements = add<hmi::param::FileBoundLeaf<IntLeaf>>("activatedElements", m_isExtended ? 8 : 1);
    dependOn(activatedElements, {usableElementCountTx, usableElementCountRx, m_scanKind});
    // Has to come before stopPath, dependentCount and the other rows below that take the range as
    // an input.
    m_rangePath = made(factoryOne.create(m_element, QStringLiteral("rangePath"), this));
    auto *stopPath = add<ComputedDoubleBravo>("stopPath");
    dependOn(stopPath, {m_rangePath, m_startPath});
    auto *computedValueF = add<ComputedDoubleCharlie>("computedValueF");
    dependOn(computedValueF, {m_iftActive});
    auto *storedValueB = add<StoredDouble>("storedValueB");
    dependOn(storedValueB, {m_iftActive});
    auto *storedValueC = add<hmi::param::FileBoundLeaf<StoredDouble>>("storedValueC");
    dependOn(storedValueC, {m_iftActive, choiceSettingC});
    auto *computedChoiceA = add<ScanComputedMember<hmi::param::ComputedLeaf<ThreeWayChoiceI>>>("computedChoiceA");
    dependOn(computedChoiceA, {m_iftActive, choiceSettingC, storedValueC});
    auto *dependentCount = add<ScanComputedMember<ScanDependentCountParam>>("dependentCount", this, false);
    auto *autoSubSamplingFactor = add<ComputedInt>("autoSubSamplingFactor");
    // Not the factor as well: the factor follows the count, and watches both
    // ways would tell each other of a change without end.
    dependOn(dependentCount, {samplingRate, soundVelocity, m_rangePath, manualSampleCount});
    // Changes run one way from here: the count feeds this factor, the factor feeds the selector,
    // and both of these feed effectiveSubSamplingFactor.
    dependOn(autoSubSamplingFactor, {dependentCount, m_rangePath, m_scanKind});
    auto *subSamplingSelector = add<hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<NineWayChoice>>>(
        "subSamplingSelector");
    // Kind 5 starts at 0 and every other kind at 8, the last of nine values counted from 0. The
    // kind is read once here; later changes come through the link below.
    subSamplingSelector->setInitialValue(NineWayChoice(m_scanKind->kind() == 5 ? 0 : 8));
    dependOn(subSamplingSelector, {m_scanKind, autoSubSamplingFactor});
    auto *effectiveSubSamplingFactor = add<ComputedInt>("effectiveSubSamplingFactor");
    dependOn(effectiveSubSamplingFactor, {subSamplingSelector, autoSubSamplingFactor});
    auto *computedFlagB = add<ComputedFlag>("computedFlagB");
    dependOn(computedFlagB, {m_scanKind, subSamplingSelector});
    auto *computedValueG = add<ComputedDoubleBravo>("computedValueG");
    auto *roundTripStop = add<ComputedDouble>("roundTripStop");
    dependOn(roundTripStop, {stopPath});
    auto *roundTripRange = add<ComputedDouble>("roundTripRange");
    dependOn(roundTripRange, {m_rangePath});
    auto *computedValueJ = add<ComputedDouble>("computedValueJ");
    dependOn(computedValueJ, {computedValueG, roundTripStop});
    add<hmi::param::ValueLeaf<hmi::param::RealKindF>>("valueLeafA");
    // Held as a plain Param, so the rows that follow it work with whatever class the factory
    // chose.
    Param *amplitudes = made(factoryFour.create(m_element, QStringLiteral("amplitudesPerBeamPulser"), this));
    auto *computedIntH = add<ComputedInt>("computedIntH");
    dependOn(computedIntH, {amplitudes, m_scanKind, m_userType});
    auto *computedIntI = add<ComputedInt>("computedIntI");
    dependOn(computedIntI, {amplitudes, effectiveSubSamplingFactor});
    auto *samplesPerMm = add<ComputedDouble>("samplesPerMm");
    dependOn(samplesPerMm, {amplitudes, m_rangePath});
    // Must be set before beamQty, which takes this pointer in its constructor and counts the
    // children through it.
    m_beamRecords = made(factoryThree.create(m_element, QStringLiteral("beamRecords"), this));
    Param *lawRecordTable = made(factoryTwo.create(m_element, QStringLiteral("lawRecordTable"), this));
    m_beamQty = add<BeamRecordLawCount>("beamQty", m_scanKind, m_beamRecords);
    dependOn(m_beamQty, {m_scanKind});
    auto *dataBlockSize = add<ScanComputedMember<ComputedDoubleLeafTheta>>("dataBlockSize");
    dependOn(dataBlockSize, {m_beamQty, amplitudes, m_scanKind});
    auto *beamGeometryTable = add<ScanComputedNode>("beamGeometryTable");
    // A hub for later rows: computedTableE, tableValueA and tableValueB take their changes from
    // this table and not from the beam records directly.
    dependOn(beamGeometryTable, {m_beamRecords, m_probeNameRx, m_probeNameTx, m_startPath, stopPath, m_scanKind});
    add<ScanComputedNode>("pathPolylinesRx");
    add<ScanComputedNode>("pathPolylinesTx");
    auto *computedTableD = add<ScanComputedNode>("computedTableD");
    dependOn(computedTableD, {m_beamRecords, m_rangePath, m_startPath, computedIntH});
    auto *computedTableE = add<ScanComputedNode>("computedTableE");
    dependOn(computedTableE, {beamGeometryTable, m_scanKind});
    add<StoredDouble>("storedValueD");
    add<StoredDouble>("storedValueE");
    auto *computedValueM = add<ComputedDoubleCharlie>("computedValueM");
    dependOn(computedValueM, {samplingRate, lawRecordTable});
    auto *computedValueN = add<ComputedDoubleCharlie>("computedValueN");
    dependOn(computedValueN, {samplingRate, lawRecordTable});
    auto *computedValueO = add<ComputedDouble>("computedValueO");
    auto *computedValueP = add<ComputedDouble>("computedValueP");
    auto *computedValueQ = add<ComputedDoubleCharlie>("computedValueQ");
    dependOn(computedValueQ, {computedValueO, computedValueP});
    auto *computedValueR = add<ComputedDoubleEcho>("computedValueR");
    dependOn(computedValueR, {stopPath, soundVelocity});
    auto *prfLimit = add<ComputedDoubleEcho>("prfLimit");
    // Middle of the rate chain: computedValueO and computedValueP feed computedValueQ, that feeds
    // this limit, and the limit feeds both manualPrf and prf.
    dependOn(prfLimit, {computedValueQ});
    auto *prfControl = add<IntLeaf>("prfControl");
    prfControl->setValue(0);
    auto *manualPrf = add<PlainDoubleLeaf>("manualPrf");
    // A changed limit thus reaches prf by two routes, directly and by way of manualPrf.
    dependOn(manualPrf, {prfControl, prfLimit});
    auto *prf = add<ComputedDoubleEcho>("prf");
    dependOn(prf, {prfLimit, prfControl, computedValueR, manualPrf, m_scanKind});
    auto *repetitionPeriod = add<ComputedDoubleCharlie>("repetitionPeriod");
    // Last in the rate chain, so a change of the limit, of the control or of the number of laws
    // arrives here as well.
    dependOn(repetitionPeriod, {m_beamQty, prf, intSettingB});
    add<ScanSubgroupGamma>("subgroupA");
    auto *tcgGroup = add<ScanMemberGroup>("tcgGroup");
    auto *processingNodeA = add<DataProcessingNode>("processingNodeA");
    // No pointer is kept because no other row links to this node; the same holds for
    // processingNodeD.
    add<DataProcessingNode>("processingNodeB");
    auto *dacParams = add<Param>("dacParams");
    auto *processingNodeC = add<DataProcessingNode>("processingNodeC");
    add<DataProcessingNode>("processingNodeD");
    auto *dgsParams = add<ProcessingConfigGroup>("dgsParams");
    auto *processingNodeE = add<DataProcessingNode>("processingNodeE");
    auto *computedFlagC = add<ComputedFlag>("computedFlagC");
    // Follows the three correction groups together with processing nodes A, C and E, so all six
    // must be built above it.
    dependOn(computedFlagC, {tcgGroup, dacParams, dgsParams, processingNodeA, processingNodeC, processingNodeE});
    auto *convertDacToTcg = add<ScanCommandNode>("convertDacToTcg", 20, this);
    dependOn(convertDacToTcg, {dacParams});
    auto *convertTcgToDac = add<ScanCommandNode>("convertTcgToDac", 21, this);
    // Each conversion command follows the group it converts from; this one also follows
    // choiceSettingC and the kind of scan.
    dependOn(convertTcgToDac, {tcgGroup, choiceSettingC, m_scanKind});
    auto *tableValueA = add<ComputedDouble>("tableValueA");
    dependOn(tableValueA, {beamGeometryTable});
    auto *tableValueB = add<ComputedDouble>("tableValueB");
    dependOn(tableValueB, {beamGeometryTable});
    auto *tableValueC = add<ScanComputedMember<ComputedSignedLengthLeaf>>("tableValueC");
    auto *tableValueD = add<ComputedDouble>("tableValueD");
    // Combines with tableValueC the two values that follow the geometry table, so a change of that
    // table arrives here through them.
    dependOn(tableValueD, {tableValueC, tableValueA, tableValueB});
    add<ScanComputedNode>("computedNodeA");
    add<ScanComputedNode>("computedNodeB");
    add<ScanComputedNode>("computedNodeC");
    auto *valueSettingD = add<hmi::param::FileBoundLeaf<DoubleLeafPhi>>("valueSettingD");
    // Stands at the end because it follows the gain and all three correction groups.
    dependOn(valueSettingD, {gain, dgsParams, dacParams, tcgGroup, m_scanKind});

    // The rule of the law records reads the imported sequence too.
    if (auto *records = dynamic_cast<hmi::param::ComputedParam *>(lawRecordTable))
        records->addInput(sequence);
    else
        lawRecordTable->watch(sequence);

    // Deleted first, in this order; the rest go in reverse order of building.
    const char *const ownedNames[] = {
        "computedNodeC", "computedNodeB", "computedNodeA", "convertDacToTcg", "convertTcgToDac",
        "processingNodeE", "dgsParams", "processingNodeD", "processingNodeC", "dacParams", "processingNodeB",
        "processingNodeA", "tcgGroup", "subgroupA", "prf", "manualPrf", "prfControl", "prfLimit",
        "computedValueR", "computedValueQ", "computedValueP", "computedValueO", "computedValueN",
        "computedValueM", "sequence", "computedTableE", "computedTableD", "pathPolylinesRx", "pathPolylinesTx",
        "beamGeometryTable", "beamRecords", "lawRecordTable", "autoSubSamplingFactor", "rangePath",
        "lastActiveElementRx", "firstActiveElementRx", "lastActiveElementTx", "firstActiveElementTx",
        "manualSampleCount", "valueSettingC", "flagSettingC", "valueSettingB", "intSettingC", "choiceSettingD",
        "gainRef", "filtersSelections", "choiceSettingE", "waveMode", "samplingRate", "acquisitionFreqSelect",
        "computedFlagA", "probeNameRx", "probeNameTx", "computedIntA", "separateRxProbe", "intSettingB",
        "intSettingA", "amplitudesPerBeamPulser"};
    // The members are found by their text, so one renamed above must be renamed in the list too,
    // or it loses its place in the order of deletion.
    for (const char *name : ownedNames)
        m_ownedMembers.append(m_element->child(QString::fromLatin1(name)));
}

ScanConfig::~ScanConfig()
{
    // Held through both passes, so the tree is not used under the lock by others while it is half
    // taken down.
    hmi::param::ParamLocker locker;
    // The list is not cleared afterwards, because the second pass needs its addresses to recognise
    // what is already gone.
    for (Param *member : qAsConst(m_ownedMembers))
        delete member;
    // Going backwards deletes a follower before the inputs that were built above it.
    for (int i = m_members.size() - 1; i >= 0; --i) {
        // The contains() test below compares addresses without following them, and it is what
        // prevents a second delete of a member from the first pass.
        Param *member = m_members.at(i);
        // The element deletes the import command with its other children.
        if (member != m_importSequence && !m_ownedMembers.contains(member))
            delete member;
    }
}

// Null when the factory for the range made a member of another class, so callers have to test the
// result.
ScanConfig::ScanBoundDoubleParam *ScanConfig::scanExtentValue() const
{
    return dynamic_cast<ScanBoundDoubleParam *>(m_rangePath);
}

// Like the other kind tests, this reads the scan kind afresh at each call and stores nothing, so
// the answer follows a change of kind.
bool ScanConfig::isKindZero() const
{
    return m_scanKind->kind() == 0;
}

bool ScanConfig::isKindOne() const
{
    return m_scanKind->kind() == 1;
}

bool ScanConfig::isKindTwo() const
{
    return m_scanKind->kind() == 2;
}

bool ScanConfig::isKindThree() const
{
    return m_scanKind->kind() == 3;
}

bool ScanConfig::isKindFour() const
{
    return m_scanKind->kind() == 4;
}

bool ScanConfig::isKindFive() const
{
    return m_scanKind->kind() == 5;
}

bool ScanConfig::isKindSix() const
{
    return m_scanKind->kind() == 6;
}

bool ScanConfig::isKindOneOrSix() const
{
    return isKindOne() || isKindSix();
}

bool ScanConfig::isKindTwoOrThree() const
{
    return isKindTwo() || isKindThree();
}

bool ScanConfig::isKindZeroOneOrSix() const
{
    return isKindZero() || isKindOne() || isKindSix();
}

// Names kinds 0, 1, 4, 5 and 6 and does not negate isKindTwoOrThree(). A kind outside 0 to 6, say
// 7, is therefore false in both tests.
bool ScanConfig::isKindNotTwoOrThree() const
{
    return isKindZeroOneOrSix() || isKindFour() || isKindFive();
}

// With the flag off the answer is false whatever the kind; with it on, kinds 0, 1 and 6 pass.
bool ScanConfig::isFlaggedKindZeroOneOrSix() const
{
    return m_probePathFlag->value() && isKindZeroOneOrSix();
}

// Compares the addresses of the targets, so two references that both have a null target count as
// the same probe. An HException from target() passes on to the caller.
bool ScanConfig::probeRefsDesignateSameProbe() const
{
    hmi::param::ParamLocker locker;
    return m_probeNameTx->target() == m_probeNameRx->target();
}

// Registers on both references, since transmitter and receiver may be different probes. Each path
// is given already split into its steps.
void ScanConfig::registerPathWatchesOnProbeRefs(Param *watcher, const QList<QStringList> &paths)
{
    hmi::param::ParamLocker locker;
    Param::registerPathWatches(m_probeNameTx, watcher, paths);
    Param::registerPathWatches(m_probeNameRx, watcher, paths);
}

// Takes a single path as text, splits it once and adds the same steps under both references.
void ScanConfig::registerPathWatchOnProbeRefs(Param *watcher, const QString &path)
{
    hmi::param::ParamLocker locker;
    const QList<QStringList> paths{hmi::param::splitWatchPath(path)};
    hmi::param::PathWatchRegistry::instance().add(m_probeNameTx, watcher, paths);
    hmi::param::PathWatchRegistry::instance().add(m_probeNameRx, watcher, paths);
}

// Counterpart of the two methods above: it covers both references, so one call undoes either
// registration. A watcher should make it before it is destroyed.
void ScanConfig::unregisterPathWatchOnProbeRefs(Param *watcher)
{
    hmi::param::ParamLocker locker;
    hmi::param::unregisterPathWatch(m_probeNameTx, watcher);
    hmi::param::unregisterPathWatch(m_probeNameRx, watcher);
}

// Tells whether the scan uses a separate receiving probe, read directly from the separateRxProbe
// flag.
bool ScanConfig::boolChildValue() const
{
    return m_separateRxProbe->value();
}
