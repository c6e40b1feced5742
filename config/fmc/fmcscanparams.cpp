/*
 * Builds the members of an FMC scan as children of the scan element, ties them together by watches
 * and dependencies, and fills the records the reconstruction computes from. A change of a TFM
 * setting reaches the nested leaves through those ties: they recount the grid, place the window
 * again or adjust the threshold. The reconstruction nodes pull the other way and ask fillRecords()
 * for the scan and probe records, which goes through fillScanRecord() first. The reading methods
 * near the end delegate to the member that owns the value, so a read may set off a computation
 * there. Construction order matters, since later members take earlier ones as arguments or read
 * them through the scan.
 */
#include "config/fmc/fmcscanparams.h"

#include "config/extendedscan/focalisationleaves.h"
#include "config/fmc/fmcindexedvalueparam.h"
#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcreconstructionnodes.h"
#include "config/fmc/fmcscanvariants.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/fmc/windowoutline.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scankindrules.h"
#include "config/scan/scanrecord.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/roiboxnode.h"
#include "config/tfm/tfmbox.h"
#include "config/tfm/tfmconfig.h"
#include "config/tfm/tfmsurroundings.h"
#include "config/wedge/wedgegeometryrecord.h"
#include "config/wedge/wedgeparams.h"

#include "param/catalogue/scansubgroupbeta.h"
#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/intermodeoperation.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const char *const kFmcContext = "FmcScanParams";
const QString kFmcValueAttribute = QStringLiteral("value");
// The attribute word of the TFM settings of an FMC scan.
constexpr int kFmcAttributeWord = 1;
// The names under which the first version stored exponents 0 to 3; any
// other name meant exponent 4.
const QString kFmcOldNormalisations[] = {QStringLiteral("lin"), QStringLiteral("sqrtenergy"), QStringLiteral("energy"),
                                         QStringLiteral("sqrtaverage")};
constexpr int kFmcOtherNormalisation = 4;
// The exponents offered only to combined modes without an operation.
constexpr int kFmcFirstCombinedExponent = 5;
// The value of the part-dependent state under which the value that follows it
// keeps what it holds.
constexpr int kFmcPartStateKept = 3;

// The part section of the configuration that holds the node; null outside one.
const PartConfig *fmcPartOf(hmi::param::Param *node)
{
    // The search for the root throws for a node outside a configuration. That ends in the same
    // null as a configuration without a part section, so callers have one case to handle. With
    // several part sections the first child wins.
    try {
        for (hmi::param::Param *section : hmi::param::findConfigRoot(node)->children()) {
            if (auto *part = dynamic_cast<PartConfig *>(section))
                return part;
        }
    } catch (const HException &) {
    }
    return nullptr;
}

} // namespace

FmcScanParams::IntermodeOperation::~IntermodeOperation() = default;
FmcScanParams::NormalisationExponent::~NormalisationExponent() = default;
FmcScanParams::IntermodeThreshold::~IntermodeThreshold() = default;
FmcScanParams::PartFollowerValue::~PartFollowerValue() = default;
FmcScanParams::GridPointCount::~GridPointCount() = default;
FmcScanParams::ReferenceLevel::~ReferenceLevel() = default;
FmcScanParams::WindowExtent::~WindowExtent() = default;
FmcScanParams::WindowStart::~WindowStart() = default;

FmcScanParams::IntermodeOperation::IntermodeOperation(hmi::param::Param *parent, const QString &name, TfmConfig *tfm)
    : FileMarkingLeaf(parent, name)
    , m_tfm(tfm)
{
    hmi::param::ParamLocker locker;
    // isEditable() reads this toggle, so the leaf has to hear when it changes.
    watch(tfm->intermodeToggle());
}

QString FmcScanParams::IntermodeOperation::displayName() const
{
    return QCoreApplication::translate(kFmcContext, "Intermode operation");
}

bool FmcScanParams::IntermodeOperation::isEditable() const
{
    hmi::param::ParamLocker locker;
    return m_tfm->intermodeToggle()->value() && isActive();
}

// Reads the scan's TFM settings while it is being built, so the scan must have created them before
// this leaf.
FmcScanParams::NormalisationExponent::NormalisationExponent(hmi::param::Param *parent, const QString &name,
                                                            FmcScanParams *scan)
    : FileMarkingLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    watch(scan->tfm()->intermodeToggle());
    setActive(true);
}

QString FmcScanParams::NormalisationExponent::displayName() const
{
    return QCoreApplication::translate(kFmcContext, "Amplitude normalisation");
}

// The last two exponents survive only when three things hold together: the scan is of the FMC
// kind, the modes are combined, and the operation is the thresholded one (0). In every other case
// the entries from 5 upwards are dropped: 4 stays, 5 goes.
hmi::param::NamedValueList FmcScanParams::NormalisationExponent::allowedValues(bool filter) const
{
    hmi::param::ParamLocker locker;
    hmi::param::NamedValueList values = FileMarkingLeaf::allowedValues(filter);
    const bool combinedWithoutOperation = m_scan->element()->scanKind() == FmcScanKind
        && m_scan->tfm()->intermodeToggle()->value()
        && m_scan->intermodeOperation()->value() == ThresholdedIntermodeOperation;
    if (combinedWithoutOperation)
        return values;
    // The erasures below work on a deep copy, so the entries of the list the base handed out are
    // not touched.
    values = hmi::param::NamedValueList::deepCopy(values);
    for (auto it = values.begin(); it != values.end();) {
        const bool combinedOnly = static_cast<int>(it->second.value<SevenWayChoiceB>()) >= kFmcFirstCombinedExponent;
        // erase() already returns the entry after the removed one. Stepping on as well would skip
        // an entry, and two neighbouring ones have to go.
        it = combinedOnly ? values.erase(it) : it + 1;
    }
    return values;
}

// Any version other than the current one is read as the old form with names. A stored "energy"
// matches index 2 and is rewritten to the name of enum value 2, while an unknown name becomes
// exponent 4. An element without the attribute goes to the base reader as it is.
void FmcScanParams::NormalisationExponent::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    if (hmi::param::readXmlVersion(element) == version()) {
        FileMarkingLeaf::readXml(element);
        return;
    }
    // QDomElement copies share their node, so setting the attribute on a plain copy would alter
    // the caller's document. The deep clone keeps the rewritten name local to this read.
    QDomElement copy = element.cloneNode(true).toElement();
    if (copy.hasAttribute(kFmcValueAttribute)) {
        const QString stored = copy.attribute(kFmcValueAttribute);
        int exponent = kFmcOtherNormalisation;
        for (int index = 0; index < 4; ++index) {
            if (stored == kFmcOldNormalisations[index]) {
                exponent = index;
                break;
            }
        }
        copy.setAttribute(kFmcValueAttribute, hmi::param::enumValueName<SevenWayChoiceB>(exponent));
    }
    FileMarkingLeaf::readXml(copy);
}

// Sets up no watches of its own. The scan structure adds them after construction, and without them
// watchedParamChanged() would not follow the operation.
FmcScanParams::IntermodeThreshold::IntermodeThreshold(hmi::param::Param *parent, const QString &name,
                                                      IntermodeOperation *operation)
    : FileMarkingLeaf(parent, name, 0.0)
    , m_operation(operation)
{
}

QString FmcScanParams::IntermodeThreshold::displayName() const
{
    return QCoreApplication::translate(kFmcContext, "Intermode threshold");
}

void FmcScanParams::IntermodeThreshold::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // Only the operation moves the value; other watched sources just pass on the notification
    // below. With a threshold of 30, a change of the operation to 1 remembers 30 and sets 0, and
    // the change back to 0 restores 30. The value must be remembered before it is overwritten.
    if (source == m_operation) {
        if (m_operation->value() == UnthresholdedIntermodeOperation) {
            m_remembered = value();
            setValue(0.0);
        } else {
            setValue(m_remembered);
        }
    }
    notifyChanged();
}

FmcScanParams::PartFollowerValue::PartFollowerValue(hmi::param::Param *parent, const QString &name,
                                                    PartDependentParam *state)
    : DoubleLeafPhi(parent, name, 0.0)
    , m_state(state)
{
    hmi::param::ParamLocker locker;
    watch(state);
}

QString FmcScanParams::PartFollowerValue::displayName() const
{
    return QCoreApplication::translate(kFmcContext, "Part-dependent value");
}

void FmcScanParams::PartFollowerValue::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // A state of 2, for example, puts the value back to its default, while a state of 3 leaves it
    // alone. The notification follows in both cases.
    if (source == m_state && static_cast<int>(m_state->value()) != kFmcPartStateKept)
        setValue(defaultValue());
    notifyChanged();
}

FmcScanParams::GridPointCount::GridPointCount(hmi::param::Param *parent, const QString &name, FmcScanParams *scan,
                                              bool depth)
    : ComputedLeaf(parent, name)
    , m_scan(scan)
    , m_depth(depth)
{
    hmi::param::ParamLocker locker;
    TfmConfig *tfm = scan->tfm();
    // Each count depends on the range and step of its own axis, so an edit along the other axis
    // does not make it dirty.
    if (depth) {
        addDependency(tfm->roiMinDepth());
        addDependency(tfm->roiMaxDepth());
        addDependency(tfm->roiDepthResolution());
    } else {
        addDependency(tfm->roiMinIndex());
        addDependency(tfm->roiMaxIndex());
        addDependency(tfm->roiIndexResolution());
    }
}

QString FmcScanParams::GridPointCount::displayName() const
{
    return m_depth ? QCoreApplication::translate(kFmcContext, "Grid rows")
                   : QCoreApplication::translate(kFmcContext, "Grid columns");
}

bool FmcScanParams::GridPointCount::isEnabled(const hmi::param::Param *) const
{
    return m_scan->isFmcScan();
}

bool FmcScanParams::GridPointCount::recompute()
{
    // A range or step that cannot be counted makes the TFM settings throw a runtime error. It is
    // turned into a count of 0 and the method still returns true, so readers see an empty grid and
    // not a failed computation. Exceptions of other types pass through.
    try {
        setComputedValue(m_depth ? m_scan->tfm()->roiDepthPointCount() : m_scan->tfm()->roiIndexPointCount());
    } catch (const std::runtime_error &) {
        setComputedValue(0);
    }
    return true;
}

FmcScanParams::WindowStart::WindowStart(hmi::param::Param *parent, const QString &name, RegionBound *regionStart,
                                        RegionBound *regionEnd, WindowExtent *extent)
    : RegionBound(parent, name)
    , m_regionStart(regionStart)
    , m_regionEnd(regionEnd)
    , m_extent(extent)
{
    hmi::param::ParamLocker locker;
    // unitHolder() casts the traits to UnitHolder without a check, so whatever is set here must
    // stay of that type.
    setTraits(new UnitHolder(this));
    watch(regionStart);
    watch(regionEnd);
    watch(extent);
}

QString FmcScanParams::WindowStart::displayName() const
{
    return QCoreApplication::translate(kFmcContext, "Window start");
}

// Centres the window in the region. For a region from 20 to 60 and an extent of 10 the room is 30
// and the start 35. When the window is longer than the region the room is negative: from 20 to 25
// it is -5, which would give 17.5, and the start is held at 20.
double FmcScanParams::WindowStart::defaultValue() const
{
    hmi::param::ParamLocker locker;
    const double start = m_regionStart->value();
    const double room = m_regionEnd->value() - start - m_extent->value();
    return std::max(start, start + room * windowPlacement);
}

double FmcScanParams::WindowStart::minimum() const
{
    hmi::param::ParamLocker locker;
    return m_regionStart->value();
}

// Limits the start alone, without regard to the extent: in a region ending at 60 it may go up to
// 59.9. In a region shorter than the margin this maximum falls below minimum(), so no start fits.
double FmcScanParams::WindowStart::maximum() const
{
    hmi::param::ParamLocker locker;
    return m_regionEnd->value() - windowMargin;
}

void FmcScanParams::WindowStart::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // A moved bound replaces even a start that was set by hand. A changed extent leaves the start
    // where it is and only leads to the notification below.
    if (source == m_regionStart || source == m_regionEnd)
        setValue(defaultValue());
    // Judged again even when the start stays: a region that leaves it no room
    // is refused with the transaction that made it.
    notifyChanged();
}

// The member pointers have no initial value, so a member that reads one through the scan must be
// created after it is assigned. The new objects become children of the element, not of this
// structure.
FmcScanParams::FmcScanParams(KindTaggedNode *element)
    : ExtendedScanConfig(element, makeFmcRangeFactory(), makeFmcLawRecordFactory(), makeFmcBeamRecordFactory(),
                         makeFmcSampleCountFactory())
{
    hmi::param::ParamLocker locker;
    // Comes first because the exponent, the grid counts and the window starts take the region's
    // bounds or the intermode toggle from it in their constructors or arguments.
    m_tfm = new TfmConfig(element, QStringLiteral("tfm"), this, kFmcAttributeWord);
    m_aperture = new OwnerBoundIntNode(element, QStringLiteral("receptionAperture"), this, kFmcAttributeWord);
    m_acquisition = new FmcAcquisitionGroup(element, QStringLiteral("acqElementSet"), this, m_aperture);
    m_gateTable = new FmcSampleIndexTable(element, QStringLiteral("gateTable"), this);
    m_operation = new IntermodeOperation(element, QStringLiteral("intermodeOperation"), m_tfm);
    m_exponent = new NormalisationExponent(element, QStringLiteral("normalisationExp"), this);
    m_items = new FmcReconstructionItems(element, QStringLiteral("reconItems"), this);
    m_factors = new FmcNormalisationFactors(element, QStringLiteral("normalisationFactor"), this, m_items, m_exponent);
    m_threshold = new IntermodeThreshold(element, QStringLiteral("intermodeThreshold"), m_operation);
    // The operation drives the threshold's value. The toggle and the first propagation mode are
    // watched so that their changes make the threshold notify its own followers.
    m_threshold->watch(m_tfm->intermodeToggle());
    m_threshold->watch(m_tfm->propagationMode(0));
    m_threshold->watch(m_operation);
    m_setup = new FmcTfmSetupNode(element, QStringLiteral("tfmSetupValue"), this, m_gateTable, m_items, m_exponent);
    m_depthPoints = new GridPointCount(element, QStringLiteral("depthPointsOfGrid"), this, true);
    m_indexPoints = new GridPointCount(element, QStringLiteral("indexPointsOfGrid"), this, false);
    m_partState = new PartDependentParam(element, QStringLiteral("partGeometryDependentState"), false);
    try {
        m_partState->refreshWatches();
    } catch (const HException &) {
        // Outside a configuration there is no part to follow.
    }
    m_partFollower = new PartFollowerValue(element, QStringLiteral("partFollowerValue"), m_partState);
    m_image = new FmcImageMatrix(element, QStringLiteral("tfmMatrix"), this);
    m_subgroup = new ScanSubgroupBeta(element, QStringLiteral("reconstructionParams"));
    m_reference = new ReferenceLevel(element, QStringLiteral("referenceAmplitudeDistance"), initialReferenceLevel);
    m_depthExtent = new WindowExtent(element, QStringLiteral("windowExtentInDepthOfTheRoi"), initialWindowExtent);
    m_depthStart = new WindowStart(element, QStringLiteral("windowDepthStartInsideRoi"), m_tfm->roiMinDepth(),
                                   m_tfm->roiMaxDepth(), m_depthExtent);
    // The default is computed from the region's bounds and the extent, so both must already exist
    // here. It gives the window a centred start before any bound has changed.
    m_depthStart->setValue(m_depthStart->defaultValue());
    m_indexExtent = new WindowExtent(element, QStringLiteral("windowExtentAcrossIndexAxis"), initialWindowExtent);
    m_indexStart = new WindowStart(element, QStringLiteral("windowIndexStartInsideRoi"), m_tfm->roiMinIndex(),
                                   m_tfm->roiMaxIndex(), m_indexExtent);
    m_indexStart->setValue(m_indexStart->defaultValue());
    m_outline = new WindowOutline(element, QStringLiteral("windowOutlineInTheWedgeFrame"), this);

    // The scan structure's variants take the members they follow.
    m_beamTable = static_cast<FmcBeamRecordTable *>(beamRecords());
    m_beamTable->attach(this);
    // The record table and the sample count are found by name and cast without a check. This holds
    // as long as the factories handed to the base constructor make the FMC variants under these
    // names.
    m_elementRecords = static_cast<FmcElementRecordVector *>(element->child(QStringLiteral("lawRecordTable")));
    m_elementRecords->attach(this, m_beamTable);
    auto *sampleCount =
        static_cast<FmcAlignedSampleCountLeaf *>(element->child(QStringLiteral("amplitudesPerBeamPulser")));
    sampleCount->attach(m_gateTable);
    m_recordedDepths =
        new FmcIndexedValueParam(element, QStringLiteral("recordedDepths"), this, m_gateTable, sampleCount);
    // The beam count follows the beam records: a change of the records
    // makes it count again.
    beamQty()->watch(m_beamTable);
}

// The members are the element's children and go with it; the outline goes
// first, while the probe references it watches through still stand.
FmcScanParams::~FmcScanParams()
{
    hmi::param::ParamLocker locker;
    delete m_outline;
}

// Halves with every step of the exponent: 0 gives 1, 1 gives 0.5 and 3 gives 0.125.
double FmcScanParams::sensitivityStep() const
{
    hmi::param::ParamLocker locker;
    return sensitivityNumerator / std::pow(sensitivityBase, static_cast<int>(m_exponent->value()));
}

double FmcScanParams::scaledIndexValue(int n) const
{
    hmi::param::ParamLocker locker;
    return fmcSampleDepth(tfmsurroundings::scanValue(this, "soundVelocity", 0.0), n,
                          tfmsurroundings::scanValue(this, "samplingRate", 0.0), element()->path());
}

// The first count runs across the index axis and the second along depth; exchanging them would
// transpose the grid. Unlike GridPointCount, these two do not catch the error of an uncountable
// range, so it reaches the caller.
int FmcScanParams::tfmComputedCountFirst() const
{
    return m_tfm->roiIndexPointCount();
}

int FmcScanParams::tfmComputedCountSecond() const
{
    return m_tfm->roiDepthPointCount();
}

TfmBox FmcScanParams::refreshedComputedData() const
{
    return m_tfm->roiBox()->box();
}

// Although const, the read may make the table compute, and that computation fills the scan's
// records. A call from within the record filling could therefore re-enter it.
int FmcScanParams::gateSpan() const
{
    return m_gateTable->span();
}

int FmcScanParams::largestGateStart() const
{
    return m_gateTable->largestStart();
}

int FmcScanParams::smallestGateStart() const
{
    return m_gateTable->smallestStart();
}

// The result is NaN when there are no items. Comparisons with it are false, so a caller has to
// test for it explicitly.
double FmcScanParams::averageOfComputedItems() const
{
    return m_items->averageOfComputedItems();
}

// The three records are filled in turn and are not rolled back, so after a false they may be
// partly written and must not be used. The scan record comes first, as a failure there ends the
// method before any probe is looked up.
bool FmcScanParams::fillRecords(ScanRecord &record, FmcProbeRecord &transmitting, FmcProbeRecord &receiving)
{
    hmi::param::ParamLocker locker;
    try {
        if (!fillScanRecord(record))
            return false;
        // A missing part is no failure: the velocities keep what the scan record's filling left in
        // them, and the probe records are filled with a null part.
        const PartConfig *part = fmcPartOf(element());
        if (part) {
            record.longWaveVelocity = tfmsurroundings::partValue(part, "longWaveVelocity", 0.0);
            record.shearWaveVelocity = tfmsurroundings::partValue(part, "shearWaveVelocity", 0.0);
        }
        ProbeConfig *transmitter = tfmsurroundings::transmittingProbe(this);
        ProbeConfig *receiver = tfmsurroundings::receivingProbe(this);
        // The order of the tests matters: both pointers are checked before either is handed on,
        // and the receiving record is not touched once the transmitting one has failed.
        return transmitter && receiver && fillFmcProbeRecord(transmitting, transmitter, part)
            && fillFmcProbeRecord(receiving, receiver, part);
    } catch (const HException &) {
        // A reference whose probe has just left the list.
        return false;
    }
}

bool FmcScanParams::fillScanRecord(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    // Calls the ScanConfig version by name and so steps over the one of ExtendedScanConfig, which
    // would demand valid focusing members. A virtual or direct-base call here would bring that
    // demand back.
    if (!ScanConfig::fillScanRecord(record))
        return false;
    record.focalisation = int(focalisation()->value());
    record.fixedFocus = true;
    record.focalDistanceTx = recordFocalDistance;
    record.focalDistanceRx = recordFocalDistance;
    // The read brings the flag up to date.
    record.kindFlag =
        hmi::param::typedChild<KindDependentFlagParam>(element(), QStringLiteral("computedFlagB"))->value();
    record.isFmc = true;
    if (const PartConfig *part = fmcPartOf(element()))
        record.thickness = part->thickness()->value();
    // The base record has just resolved the transmitting probe; one without
    // a wedge sends through none.
    try {
        // The velocity is zeroed before the wedge is asked, so a probe without a wedge and a wedge
        // that cannot fill its record both leave 0. A probe reference that throws ends in 0 too,
        // and the method still returns true. An unresolved probe is thus not reported from this
        // block; fillRecords() looks the probes up again and fails there.
        WedgeGeometryRecord wedge;
        ProbeConfig *probe = probeNameTx()->target();
        record.wedgeVelocity = 0.0;
        if (probe->hasWedge() && probe->wedge()->fillGeometryRecord(wedge))
            record.wedgeVelocity = wedge.velocity;
    } catch (const HException &) {
        record.wedgeVelocity = 0.0;
    }
    return true;
}
