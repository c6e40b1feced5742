#include "config/scantypes/scantypes.h"

#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scankindrules.h"
#include "config/scan/scansubgroupgamma.h"
#include "config/scan/versionedchoiceleaf.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/secondarytfmflag.h"
#include "config/scantypes/secondarytfmfocalcopy.h"
#include "config/scantypes/secondarytfmvalueleaf.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/core/typednodebypath.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/fileboundleaf.h"
#include "param/values/valueleaf.h"

#include "support/hexception.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// The part of the file configuration that holds the scan; null outside one.
PartConfig *scanTypesPartOf(hmi::param::Param *element)
{
    try {
        auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(element));
        return root ? root->part() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

// The groups whose validation depends on the part: the member group and the
// DAC group, which every scan ends with, in this order.
void scanTypesMoveGroupsToEnd(KindTaggedNode *element)
{
    for (const char *key : {"dacParams", "tcgGroup"}) {
        if (hmi::param::Param *group = element->findChild(QLatin1String(key)))
            element->moveChildToEnd(group);
    }
}

// Whether the child is one of the element's own members of these keys.
bool scanTypesIsMemberOf(const hmi::param::Param *child, const KindTaggedNode *element,
                         std::initializer_list<const char *> keys)
{
    if (!child || child->parentParam() != element)
        return false;
    for (const char *key : keys) {
        if (child->objectName() == QLatin1String(key))
            return true;
    }
    return false;
}

// The members a plain scan does not offer: its element ranges and its beam
// count.
bool scanTypesIsPlainUnoffered(const hmi::param::Param *child, const KindTaggedNode *element)
{
    return scanTypesIsMemberOf(
        child, element,
        {"firstActiveElementTx", "lastActiveElementTx", "firstActiveElementRx", "lastActiveElementRx", "beamQty"});
}

// The members of the scan structure that the TFM and FMC scans fix: the
// acquisition mode and the option that follows it (neither is offered), the
// sub-sampling choice, and the focusing of an FMC scan.
const char *const kScanTypesAcquisitionMode = "choiceSettingC";
const char *const kScanTypesAcquisitionOption = "choiceSettingD";
// The mode choice whose first value follows the scan kind; an FMC scan
// starts it at 1 all the same.
const char *const kScanTypesKindMode = "choiceSettingB";
// Whether the scan has a receiver of its own, and the two stored values
// built next after the acquisition option, which a TOFD scan fixes.
const char *const kScanTypesProbePairing = "separateRxProbe";
const char *const kScanTypesHeldValueA = "valueSettingB";
const char *const kScanTypesHeldValueB = "valueSettingC";
const char *const kScanTypesSubSampling = "subSamplingSelector";
const char *const kScanTypesFocusing = "focalisation";
const char *const kScanTypesFocalDistance = "focalDistance";
// The count of elements fired at once, which the part-dependent settings of
// the TFM and FMC scans follow.
const char *const kScanTypesActivatedElements = "activatedElements";
// The probe member whose change asks an FMC scan's part-dependent state
// again.
const char *const kFmcScanProbeWatch = "nbElementsDim1";

// The members a scan of kind 6 fixes: the wedge-delay sample count of the
// extended structure, the scan's primary selector and its rate control.
const char *const kScanTypeOmegaSampleCount = "wedgeDelaySampleCount";
const char *const kScanTypeOmegaPrimarySelector = "choiceSettingD";
const char *const kScanTypeOmegaRateControl = "prfControl";
// The children a scan of kind 6 ends with, in this order: the extended
// members, the second processing node and the member group. The
// sensitivity's part watch keeps its place before the peaks it follows: a
// scan that leaves its list suspends its children in order, and a watch
// suspended after its sources would follow them out of the configuration.
const char *const kScanTypeOmegaTail[] = {"extendedMembers", "processingNodeB", "tcgGroup"};

void scanTypesSetIntMember(KindTaggedNode *element, const char *key, int value)
{
    hmi::param::typedChild<hmi::param::ValueLeaf<hmi::param::IntKindA>>(element, QLatin1String(key))->setValue(value);
}

void scanTypesSetSubSampling(ScanConfig &scan, NineWayChoice value)
{
    hmi::param::typedChild<VersionedChoiceLeaf>(scan.element(), QLatin1String(kScanTypesSubSampling))
        ->setInitialValue(value);
}

void scanTypesSetAcquisitionMode(KindTaggedNode *element, int value)
{
    hmi::param::typedChild<hmi::param::FileBoundLeaf<hmi::param::EnumLeaf<FourWayChoiceG>>>(
        element, QLatin1String(kScanTypesAcquisitionMode))
        ->setInitialValue(FourWayChoiceG(value));
}

void scanTypesSetKindOption(KindTaggedNode *element, const char *key, int value)
{
    hmi::param::typedChild<hmi::param::EnumLeaf<FourWayChoiceF>>(element, QLatin1String(key))
        ->setValue(FourWayChoiceF(value));
}

void scanTypesSetAcquisitionOption(KindTaggedNode *element, int value)
{
    scanTypesSetKindOption(element, kScanTypesAcquisitionOption, value);
}

void scanTypesSetKindMode(KindTaggedNode *element, int value)
{
    hmi::param::typedChild<KindBoundChoiceParam>(element, QLatin1String(kScanTypesKindMode))
        ->setValue(FourWayChoiceF(value));
}

// The beam records are computed again when the count of elements fired at
// once changes. The table watches the count itself, not through its input
// trigger: an input's validity is the table's, and a count the probes cannot
// give would refuse the whole scan, which the list would then drop.
void scanTypesRecordsFollowActivatedElements(ScanConfig &scan, hmi::param::Param *activated)
{
    scan.beamRecords()->watch(activated);
}

QList<PartDependentParam *> scanTypesGroupPartDependents(KindTaggedNode *element)
{
    QList<PartDependentParam *> dependents;
    if (auto *group = dynamic_cast<ScanMemberGroup *>(element->findChild(QStringLiteral("tcgGroup"))))
        dependents.append(group->partDependence());
    if (auto *dac = dynamic_cast<ScanConfigMemberAlpha *>(element->findChild(QStringLiteral("dacParams"))))
        dependents.append(dac->partDependent());
    return dependents;
}

// The paths below the receiving probe that move the beams of a beam scan.
const QList<QStringList> &beamScanProbePaths()
{
    static const QList<QStringList> paths = {
        {QStringLiteral("wedges")}, {QStringLiteral("wedges"), QStringLiteral("#0"), QStringLiteral("length")}};
    return paths;
}

int beamScanContactSurfaceOf(hmi::param::ParamRef *reference)
{
    auto *probe = dynamic_cast<ProbeConfig *>(reference->target());
    if (!probe)
        throw HException(QStringLiteral("%1 designates no probe").arg(reference->path()), HException::MissingObject);
    return int(probe->wedge()->contactSurface()->value());
}

// Transmitter and receiver must not be two different probes. A reference
// that designates none is judged by its own validation, not here.
bool scanTypesSameProbeOnBothSides(ScanConfig *scan)
{
    try {
        return scan->probeRefsDesignateSameProbe();
    } catch (const HException &) {
        return true;
    }
}

} // namespace

namespace {

// The probe paths a plain scan follows, each relative to a probe its
// references designate: the wedge list and the members of the first wedge
// that place and refract its beam, and the probe's frequency for the DGS
// curves.
QStringList plainScanWedgePath(const char *member)
{
    return {QStringLiteral("wedges"), QStringLiteral("#0"), QLatin1String(member)};
}

const QList<QStringList> &plainScanValidityPaths()
{
    static const QList<QStringList> paths{{QStringLiteral("wedges")}};
    return paths;
}

const QList<QStringList> &plainScanRecordPaths()
{
    static const QList<QStringList> paths{{QStringLiteral("wedges")}, plainScanWedgePath("cutAngle")};
    return paths;
}

const QList<QStringList> &plainScanReceiverRecordPaths()
{
    static const QList<QStringList> paths{plainScanWedgePath("xOffset"), plainScanWedgePath("lwVelocity")};
    return paths;
}

const QList<QStringList> &plainScanGroupPaths()
{
    static const QList<QStringList> paths{
        plainScanWedgePath("cutAngle"), plainScanWedgePath("lwVelocity"), {QStringLiteral("wedges")}};
    return paths;
}

const QList<QStringList> &plainScanDgsPaths()
{
    static const QList<QStringList> paths{plainScanWedgePath("cutAngle"), {QStringLiteral("frequency")}};
    return paths;
}

// The part-dependent settings of the plain scan's contact sub-group, TCG
// group and DAC group, which follow the probes' wedges, and the DGS group's,
// which also follows the probes' frequency.
QList<PartDependentParam *> plainScanGroupDependents(KindTaggedNode *element)
{
    QList<PartDependentParam *> dependents;
    if (auto *contact = dynamic_cast<ScanSubgroupGamma *>(element->findChild(QStringLiteral("subgroupA"))))
        dependents.append(contact->partDependentState());
    return dependents + scanTypesGroupPartDependents(element);
}

PartDependentParam *plainScanDgsDependent(KindTaggedNode *element)
{
    auto *dgs = dynamic_cast<ProcessingConfigGroup *>(element->findChild(QStringLiteral("dgsParams")));
    return dgs ? dgs->partDependence() : nullptr;
}

} // namespace

// The scan is judged again, and its beam records computed again, when the
// wedges of its probes change. The transmitting references of the plain
// scans already in the list and this one's watch each other: a plain scan is
// judged again when another one's transmitter changes.
SettingsGroupBeta::SettingsGroupBeta(hmi::param::Param *parent, const QString &name)
    : SettingsGroupHolder(parent, name)
    , m_parameters(this)
{
    hmi::param::ParamLocker locker;
    m_parameters.registerPathWatchesOnProbeRefs(this, plainScanValidityPaths());
    auto *table = static_cast<BeamRecordTable *>(m_parameters.beamRecords());
    m_parameters.registerPathWatchesOnProbeRefs(table->trigger(), plainScanRecordPaths());
    hmi::param::Param::registerPathWatches(m_parameters.probeNameRx(), table->trigger(),
                                           plainScanReceiverRecordPaths());
    hmi::param::ParamRef *transmitter = m_parameters.probeNameTx();
    for (hmi::param::Param *sibling : parent->children()) {
        auto *scan = dynamic_cast<KindTaggedNode *>(sibling);
        if (!scan || scan == this || !scan->scanParameters()->isPlainOrTofdScan())
            continue;
        hmi::param::ParamRef *other = scan->scanParameters()->probeNameTx();
        other->watch(transmitter);
        transmitter->watch(other);
    }
    // Without a part there is nothing for the groups' settings to follow.
    if (!scanTypesPartOf(this))
        return;
    for (PartDependentParam *dependent : plainScanGroupDependents(this)) {
        dependent->registerWithRef(m_parameters.probeNameTx(), plainScanGroupPaths());
        dependent->registerWithRef(m_parameters.probeNameRx(), plainScanGroupPaths());
    }
    if (PartDependentParam *dgs = plainScanDgsDependent(this)) {
        dgs->registerWithRef(m_parameters.probeNameTx(), plainScanDgsPaths());
        dgs->registerWithRef(m_parameters.probeNameRx(), plainScanDgsPaths());
    }
}

// The watches through the probe references go while the references stand.
SettingsGroupBeta::~SettingsGroupBeta()
{
    hmi::param::ParamLocker locker;
    QList<PartDependentParam *> dependents = plainScanGroupDependents(this);
    if (PartDependentParam *dgs = plainScanDgsDependent(this))
        dependents.append(dgs);
    for (PartDependentParam *dependent : dependents)
        m_parameters.unregisterWatcherFromProbeRefs(dependent);
    m_parameters.unregisterPathWatchOnProbeRefs(static_cast<BeamRecordTable *>(m_parameters.beamRecords())->trigger());
    m_parameters.unregisterPathWatchOnProbeRefs(this);
}

BeamScan::BeamScan(hmi::param::Param *parent, const QString &name)
    : ScanKindNode(parent, name)
    , m_parameters(this)
{
    hmi::param::ParamLocker locker;
    BeamScanParams &scan = m_parameters;
    scanTypesMoveGroupsToEnd(this);
    // The focal distance is judged again with the sweep's step and the
    // focusing.
    scan.focalDistance()->watch(scan.angularResolution());
    scan.focalDistance()->watch(scan.focalisation());
    auto *table = static_cast<BeamRecordTable *>(scan.beamRecords());
    hmi::param::Param::registerPathWatches(scan.probeNameRx(), table->trigger(), beamScanProbePaths());
    if (PartConfig *part = scanTypesPartOf(this))
        table->addInput(part->partGeometry());
    for (hmi::param::Param *input :
         {static_cast<hmi::param::Param *>(scan.startAngle()), static_cast<hmi::param::Param *>(scan.roundedStop()),
          static_cast<hmi::param::Param *>(scan.angularResolution()),
          static_cast<hmi::param::Param *>(scan.offsetLength()),
          static_cast<hmi::param::Param *>(scan.depthResolution())})
        table->addInput(input);
    // Without a part there is nothing for the groups' settings to follow.
    const QList<PartDependentParam *> dependents =
        scanTypesPartOf(this) ? scanTypesGroupPartDependents(this) : QList<PartDependentParam *>();
    for (PartDependentParam *dependent : dependents) {
        for (hmi::param::Param *source : {static_cast<hmi::param::Param *>(scan.angularResolution()),
                                          static_cast<hmi::param::Param *>(scan.depthResolution()),
                                          static_cast<hmi::param::Param *>(scan.effectiveStart()),
                                          static_cast<hmi::param::Param *>(scan.effectiveStop()),
                                          static_cast<hmi::param::Param *>(scan.offsetLength())})
            dependent->addSource(source);
    }
    for (PartDependentParam *dependent : dependents)
        dependent->refreshWatches();
}

BeamScan::~BeamScan()
{
    hmi::param::ParamLocker locker;
    auto *table = static_cast<BeamRecordTable *>(m_parameters.beamRecords());
    hmi::param::unregisterPathWatch(m_parameters.probeNameRx(), table->trigger());
}

SecondaryTfmScan::SecondaryTfmScan(hmi::param::Param *parent, const QString &name)
    : ScanKindNodeVariant(parent, name)
    , m_parameters(this)
{
    hmi::param::ParamLocker locker;
    SecondaryTfmScanParams &scan = m_parameters;
    scanTypesMoveGroupsToEnd(this);
    hmi::param::Param *activated = child(QLatin1String(kScanTypesActivatedElements));
    scanTypesRecordsFollowActivatedElements(scan, activated);
    auto *table = static_cast<BeamRecordTable *>(scan.beamRecords());
    for (hmi::param::Param *input : {static_cast<hmi::param::Param *>(scan.secondaryValue()),
                                     static_cast<hmi::param::Param *>(scan.secondaryBaseMember()),
                                     static_cast<hmi::param::Param *>(scan.focalDistanceCopy()),
                                     static_cast<hmi::param::Param *>(scan.secondaryFlagA()),
                                     static_cast<hmi::param::Param *>(scan.secondaryFlagB())})
        table->addInputIfNotWatched(input);
    // Without a part there is nothing for the groups' settings to follow.
    if (scanTypesPartOf(this)) {
        for (PartDependentParam *dependent :
             QList<PartDependentParam *>{scan.wedgeDelayPartWatch(), scan.sensitivityPartWatch()}
                 + scanTypesGroupPartDependents(this)) {
            for (hmi::param::Param *source : {activated, static_cast<hmi::param::Param *>(scan.secondaryValue()),
                                              static_cast<hmi::param::Param *>(scan.secondaryBaseMember())})
                dependent->addSource(source);
            dependent->refreshWatches();
        }
    }
    scan.beamQty()->watch(scan.beamRecords());
}

SecondaryTfmScan::~SecondaryTfmScan() = default;

TfmScan::TfmScan(hmi::param::Param *parent, const QString &name)
    : ScanKindNode(parent, name)
    , m_parameters(this)
{
    hmi::param::ParamLocker locker;
    scanTypesMoveGroupsToEnd(this);
    hmi::param::Param *activated = child(QLatin1String(kScanTypesActivatedElements));
    scanTypesRecordsFollowActivatedElements(m_parameters, activated);
    // Without a part there is nothing for the groups' settings to follow.
    if (scanTypesPartOf(this)) {
        for (PartDependentParam *dependent :
             QList<PartDependentParam *>{m_parameters.wedgeDelayPartWatch(), m_parameters.sensitivityPartWatch()}
                 + scanTypesGroupPartDependents(this)) {
            dependent->addSource(activated);
            dependent->refreshWatches();
        }
    }
    scanTypesSetAcquisitionMode(this, 0);
    scanTypesSetAcquisitionOption(this, 0);
    scanTypesSetKindMode(this, 0);
    m_parameters.iftActive()->setInitialValue(false);
    m_parameters.focalisation()->setValue(SixWayChoiceB(5));
    m_parameters.startPath()->setInitialValue(0.0);
    // After the values: the count is computed on its first read.
    m_parameters.beamQty()->watch(m_parameters.beamRecords());
}

TfmScan::~TfmScan() = default;

bool SettingsGroupBeta::isEnabled(const hmi::param::Param *askingChild) const
{
    return !scanTypesIsPlainUnoffered(askingChild, this) && SettingsGroupHolder::isEnabled(askingChild);
}

SettingsGroupAlpha::SettingsGroupAlpha(hmi::param::Param *parent, const QString &name)
    : SettingsGroupHolder(parent, name)
    , m_parameters(this)
{
    hmi::param::ParamLocker locker;
    static_cast<BeamRecordTable *>(m_parameters.beamRecords())->addInput(m_parameters.probeCenterSpacing());
    m_parameters.separateRxProbe()->setValue(true);
    scanTypesSetAcquisitionMode(this, 0);
    scanTypesSetKindMode(this, 2);
}

SettingsGroupAlpha::~SettingsGroupAlpha() = default;

bool SettingsGroupAlpha::isValid(QString *message)
{
    return SettingsGroupHolder::isValid(message) && m_parameters.checkProbes(message);
}

bool SettingsGroupAlpha::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    if (scanTypesIsMemberOf(askingChild, this,
                            {kScanTypesKindMode, kScanTypesAcquisitionMode, kScanTypesAcquisitionOption,
                             kScanTypesProbePairing, kScanTypesHeldValueA, kScanTypesHeldValueB}))
        return false;
    return !scanTypesIsPlainUnoffered(askingChild, this) && SettingsGroupHolder::isEnabled(askingChild);
}

ScanTypeOmega::ScanTypeOmega(hmi::param::Param *parent, const QString &name)
    : ScanKindNodeVariant(parent, name)
    , m_parameters(this)
{
    hmi::param::ParamLocker locker;
    ScanTypeOmegaParams &scan = m_parameters;
    for (const char *key : kScanTypeOmegaTail)
        moveChildToEnd(child(QLatin1String(key)));
    hmi::param::Param *activated = child(QLatin1String(kScanTypesActivatedElements));
    scanTypesRecordsFollowActivatedElements(scan, activated);
    static_cast<BeamRecordTable *>(scan.beamRecords())->addInputIfNotWatched(scan.secondaryBaseMember());
    scan.beamQty()->watch(scan.beamRecords());
    // Without a part there is nothing for the settings to follow.
    if (scanTypesPartOf(this)) {
        QList<PartDependentParam *> dependents{scan.sensitivityPartWatch()};
        if (auto *group = dynamic_cast<ScanMemberGroup *>(findChild(QStringLiteral("tcgGroup"))))
            dependents.append(group->partDependence());
        for (PartDependentParam *dependent : dependents) {
            dependent->addSource(activated);
            dependent->addSource(scan.secondaryBaseMember());
            dependent->refreshWatches();
        }
    }
    scan.focalisation()->setValue(SixWayChoiceB(5));
    scanTypesSetIntMember(this, kScanTypeOmegaSampleCount, 0);
    scanTypesSetKindOption(this, kScanTypeOmegaPrimarySelector, 0);
    scanTypesSetIntMember(this, kScanTypeOmegaRateControl, 1);
}

ScanTypeOmega::~ScanTypeOmega() = default;

bool ScanTypeOmega::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    if (scanTypesIsMemberOf(askingChild, this,
                            {kScanTypeOmegaSampleCount, kScanTypeOmegaPrimarySelector, kScanTypeOmegaRateControl}))
        return false;
    return ScanKindNodeVariant::isEnabled(askingChild);
}

FmcScan::FmcScan(hmi::param::Param *parent, const QString &name)
    : ScanKindNode(parent, name)
    , m_parameters(this)
{
    hmi::param::ParamLocker locker;
    FmcScanParams &scan = m_parameters;
    scanTypesMoveGroupsToEnd(this);
    hmi::param::Param *activated = child(QLatin1String(kScanTypesActivatedElements));
    scanTypesRecordsFollowActivatedElements(scan, activated);
    PartConfig *part = scanTypesPartOf(this);
    if (part) {
        for (PartDependentParam *dependent : {scan.wedgeDelayPartWatch(), scan.sensitivityPartWatch()}) {
            dependent->addSource(activated);
            dependent->refreshWatches();
        }
        TfmConfig *tfm = scan.tfm();
        const QList<PartDependentParam *> groups = scanTypesGroupPartDependents(this);
        for (PartDependentParam *dependent : groups) {
            dependent->addSource(activated);
            // The member group's settings also follow the image's region.
            if (dependent == groups.first()) {
                for (hmi::param::Param *source : {static_cast<hmi::param::Param *>(tfm->roiMinIndex()),
                                                  static_cast<hmi::param::Param *>(tfm->roiMaxIndex()),
                                                  static_cast<hmi::param::Param *>(tfm->roiMinDepth()),
                                                  static_cast<hmi::param::Param *>(tfm->roiMaxDepth()),
                                                  static_cast<hmi::param::Param *>(tfm->roiDepthResolution()),
                                                  static_cast<hmi::param::Param *>(tfm->roiIndexResolution()),
                                                  static_cast<hmi::param::Param *>(tfm->activePropagationModes())})
                    dependent->addSource(source);
            }
            dependent->refreshWatches();
        }
        PartDependentParam *state = scan.partDependentState();
        for (hmi::param::Param *source :
             {static_cast<hmi::param::Param *>(tfm->roiDepthResolution()),
              static_cast<hmi::param::Param *>(tfm->roiIndexResolution()),
              part->child(QStringLiteral("longWaveVelocity")), part->child(QStringLiteral("shearWaveVelocity"))})
            state->addSource(source);
        scan.registerWatcherWithProbeRefs(state, QLatin1String(kFmcScanProbeWatch));
        state->refreshWatches();
    }
    scanTypesSetAcquisitionMode(this, 1);
    scanTypesSetAcquisitionOption(this, 0);
    scanTypesSetSubSampling(scan, EverySampleSubSampling);
    scanTypesSetKindMode(this, 1);
    scan.normalisationExponent()->setValue(SevenWayChoiceB(initialNormalisation));
    scan.iftActive()->setInitialValue(false);
    scan.focalisation()->setValue(SixWayChoiceB(5));
    scan.startPath()->setInitialValue(0.0);
    scan.scanExtentValue()->setValue(initialRange);
}

FmcScan::~FmcScan()
{
    hmi::param::ParamLocker locker;
    m_parameters.unregisterWatcherFromProbeRefs(m_parameters.partDependentState());
}

bool BeamScan::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    const auto refuse = [message](const char *text) {
        if (message)
            *message = QCoreApplication::translate("BeamScan", text);
        return false;
    };
    int geometry = 0;
    int transmitter = 0;
    int receiver = 0;
    try {
        PartConfig *part = scanTypesPartOf(this);
        if (!part)
            return ScanKindNode::isValid(message);
        geometry = int(part->partGeometry()->value());
        transmitter = beamScanContactSurfaceOf(m_parameters.probeNameTx());
        receiver = beamScanContactSurfaceOf(m_parameters.probeNameRx());
    } catch (const HException &) {
        // A probe or wedge that cannot be read is judged by the base rule,
        // which tells of the probes.
        return ScanKindNode::isValid(message);
    }
    if (m_parameters.tableFlag()) {
        const bool fits = (transmitter == 2 || transmitter == 4) && (receiver == 1 || receiver == 2);
        if (geometry == 1 && !fits)
            return refuse("The wedges of the probes do not fit the curved part of the scan's beams.");
        return ScanKindNode::isValid(message);
    }
    if (geometry != 0 || receiver != 0)
        return refuse("A scan of beams at set angles needs a flat part and a flat receiving wedge.");
    return ScanKindNode::isValid(message);
}

// The TFM settings stay offered in every file, with acquisition data or
// without: a member that is not offered is neither saved nor read, and a
// configuration file would lose them.
bool TfmScan::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    if (scanTypesIsMemberOf(askingChild, this,
                            {kScanTypesAcquisitionMode, kScanTypesAcquisitionOption, kScanTypesFocusing,
                             kScanTypesFocalDistance, "startPath"}))
        return false;
    return ScanKindNode::isEnabled(askingChild);
}

int TfmScan::beamCountForIndex(int index)
{
    hmi::param::ParamLocker locker;
    if (hmi::param::typedChild<KindDependentFlagParam>(this, QStringLiteral("computedFlagB"))->value()) {
        auto *table = static_cast<BeamRecordTable *>(m_parameters.beamRecords());
        table->updateIfNeeded();
        const int records = table->records().size();
        return index < records ? 2 * records : records;
    }
    return m_parameters.beamQty()->value();
}

bool FmcScan::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    if (scanTypesIsMemberOf(
            askingChild, this,
            {kScanTypesAcquisitionMode, kScanTypesAcquisitionOption, kScanTypesFocusing, kScanTypesFocalDistance}))
        return false;
    return ScanKindNode::isEnabled(askingChild);
}

// Two separate holds of the lock: no transaction spans both reads.
double FmcScan::scanExtent()
{
    double maximum = 0.0;
    {
        hmi::param::ParamLocker locker;
        maximum = scanParameters()->tfm()->roiMaxDepth()->value();
    }
    return maximum - scanStart();
}

double FmcScan::scanStart()
{
    hmi::param::ParamLocker locker;
    return scanParameters()->tfm()->roiMinDepth()->value();
}

bool TfmScan::isValid(QString *message)
{
    return scanTypesSameProbeOnBothSides(scanParameters()) && ScanKindNode::isValid(message);
}

bool FmcScan::isValid(QString *message)
{
    return scanTypesSameProbeOnBothSides(scanParameters()) && ScanKindNode::isValid(message);
}
