/*
 * Adds the members of an extended scan to the scan element, wires the watches between them and
 * answers the questions they ask about the scan. The base class supplies the standard members
 * first; buildExtendedMembers() then looks some of them up and passes them to the new ones. What
 * is added is also appended to m_extendedMembers, whose order decides the order of deletion. When
 * a record is filled, the base class goes first, and this class then adds focus, wedge delay
 * corrections and dual-array mode, or refuses the record.
 */
#include "config/extendedscan/extendedscanconfig.h"

#include "config/extendedscan/calibrationpeaklist.h"
#include "config/extendedscan/extendedscanmembers.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/sensitivitycorrection.h"
#include "config/extendedscan/tolerancewindowbound.h"
#include "config/extendedscan/wedgedelaycorrection.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probedependentarrayparam.h"
#include "config/scan/probepairrecord.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanrecord.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/computedparam.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramtypeexception.h"
#include "param/enums/scankind.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

#include <QCoreApplication>

#include <utility>

namespace {

using hmi::param::Param;

// Roof angles closer to 0 than this are none.
constexpr double kExtendedRoofTolerance = 1e-9;

// The wedge of the probe a reference designates; null while the reference
// does not resolve or the probe has no wedge.
WedgeParams *extendedWedgeOf(const ProbeParamRef *reference)
{
    try {
        ProbeConfig *probe = reference->target();
        return probe->hasWedge() ? probe->wedge() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

// Calls target() only to learn whether it throws; the probe itself is not used. The message may be
// null when the caller wants just the answer.
bool extendedProbeResolves(const ProbeParamRef *reference, const char *role, QString *message)
{
    hmi::param::ParamLocker locker;
    try {
        reference->target();
        return true;
    } catch (const HException &) {
        // A reference whose probe left the list is empty: there is no name
        // to give.
        if (message)
            message->append(
                QCoreApplication::translate("ExtendedScanConfig", "%1: no %2 probe of the probe list is chosen.")
                    .arg(reference->path(), QCoreApplication::translate("ExtendedScanConfig", role)));
        return false;
    }
}

// The paths through the probe references that the dual-array mode follows.
const QList<QStringList> &extendedDualArrayPaths()
{
    static const QList<QStringList> paths{{QStringLiteral("wedges")}};
    return paths;
}

} // namespace

ExtendedScanConfig::ExtendedScanConfig(KindTaggedNode *element)
    : ScanConfig(element, true)
{
    buildExtendedMembers();
}

ExtendedScanConfig::ExtendedScanConfig(KindTaggedNode *element, std::unique_ptr<MemberFactory> factoryOne,
                                       std::unique_ptr<MemberFactory> factoryTwo,
                                       std::unique_ptr<MemberFactory> factoryThree,
                                       std::unique_ptr<MemberFactory> factoryFour)
    : ScanConfig(element, true, *factoryOne, *factoryTwo, *factoryThree, *factoryFour)
{
    // The factories serve the base class constructor only, so they are released before the
    // extended members are built.
    factoryOne.reset();
    factoryTwo.reset();
    factoryThree.reset();
    factoryFour.reset();
    buildExtendedMembers();
}

// Builds a member as a child of the scan element and appends it to the list. Since the destructor
// deletes from the back, a member has to be added after those whose pointers it is given.
template <typename T, typename... Args>
T *ExtendedScanConfig::addExtended(const char *name, Args &&...args)
{
    T *member = new T(element(), QString::fromLatin1(name), std::forward<Args>(args)...);
    m_extendedMembers.append(member);
    return member;
}

// The returned structure only points to the gate's members. The scan's list takes them over and
// deletes them, so dropping the structure frees none of them.
std::unique_ptr<CalibrationGate> ExtendedScanConfig::addGate(const char *prefix, GateBeamPolicy policy,
                                                             hmi::param::Leaf *modeSource)
{
    auto gate = std::make_unique<CalibrationGate>(element(), QString::fromLatin1(prefix), this, policy, modeSource);
    m_extendedMembers.append(gate->members());
    return gate;
}

void ExtendedScanConfig::buildExtendedMembers()
{
    hmi::param::ParamLocker locker;
    PartConfig *const partSection = part();
    // The base class must have built these members as leaves by now, because static_cast does not
    // check the type. The beam geometry table is kept as a plain Param instead and is cast, with a
    // check, where it is read.
    m_stopPath = static_cast<hmi::param::Leaf *>(element()->child(QStringLiteral("stopPath")));
    m_referenceAmplitude = static_cast<hmi::param::Leaf *>(element()->child(QStringLiteral("valueSettingC")));
    m_soundVelocity = static_cast<hmi::param::Leaf *>(element()->child(QStringLiteral("soundVelocity")));
    m_beamGeometryTable = element()->child(QStringLiteral("beamGeometryTable"));

    m_focalisation = addExtended<FileBoundChoiceLeaf>("focalisation", this);
    // Omega scans focus as they were built, whatever changes.
    if (scanKind()->currentKind() != ScanTypeOmegaKind) {
        // A scan without a part section goes without this watch.
        if (partSection)
            m_focalisation->watch(partSection->partGeometry());
        m_focalisation->watch(scanKind());
        m_focalisation->watch(probePathFlag());
        m_focalisation->watch(separateRxProbe());
    }
    m_focalDistance = addExtended<FocalDistanceLeaf>("focalDistance", this);
    m_dlaMode = addExtended<DualArrayModeLeaf>("dlaMode", this);
    m_dlaMode->watch(separateRxProbe());
    m_dlaMode->watch(userType());
    m_dlaMode->watch(probeNameTx());
    m_dlaMode->watch(probeNameRx());
    // The mode follows the wedges of the referenced probes as well as the references themselves.
    // This registration is separate from the plain watches above, and the destructor undoes it by
    // name.
    registerPathWatchesOnProbeRefs(m_dlaMode, extendedDualArrayPaths());

    // The part watch has to exist before the peak list, whose constructor registers with it as a
    // source.
    m_sensitivityPartWatch = addExtended<PartDependentParam>("sensitivityPartWatch", true);
    m_sensitivityGateMode = addExtended<SensitivityGateModeLeaf>("sensitivityGateMode", this);
    m_sensitivityTolerance = addExtended<PlainDoubleLeaf>("sensitivityTolerance", initialSensitivityTolerance);
    // Both bounds are given the same reference and tolerance leaves and differ only in the end
    // they stand for, so the tolerance has to be built above them.
    m_sensitivityToleranceLow =
        addExtended<ToleranceWindowBound>("sensitivityToleranceLow", ToleranceWindowBound::End::Low,
                                          m_referenceAmplitude, m_sensitivityTolerance, sensitivityWindowMaximum);
    m_sensitivityToleranceHigh =
        addExtended<ToleranceWindowBound>("sensitivityToleranceHigh", ToleranceWindowBound::End::High,
                                          m_referenceAmplitude, m_sensitivityTolerance, sensitivityWindowMaximum);
    m_sensitivityPeaks = addExtended<CalibrationPeakList>("sensitivityPeaks", this, m_sensitivityPartWatch);
    m_sensitivityCorrection = addExtended<SensitivityCorrection>("sensitivityCorrection", this, m_sensitivityPeaks);
    m_sensitivityGate = addGate("sensitivityGate", GateBeamPolicy::CommonRange, m_sensitivityGateMode);

    m_wedgeDelayPartWatch = addExtended<PartDependentParam>("wedgeDelayPartWatch", true);
    m_wedgeDelayGateMode = addExtended<WedgeDelayGateModeLeaf>("wedgeDelayGateMode", this);
    if (partSection)
        m_wedgeDelayGateMode->watch(partSection->partGeometry());
    m_wedgeDelayReference = addExtended<PlainDoubleLeaf>("wedgeDelayReference", 0.0);
    m_wedgeDelayTolerance = addExtended<CalibrationLength>("wedgeDelayTolerance");
    // The leaf is built without an initial value, so its tolerance is set here, before the window
    // bounds receive it.
    m_wedgeDelayTolerance->setValue(initialWedgeDelayTolerance);
    m_wedgeDelayToleranceLow =
        addExtended<ToleranceWindowBound>("wedgeDelayToleranceLow", ToleranceWindowBound::End::Low,
                                          m_wedgeDelayReference, m_wedgeDelayTolerance, wedgeDelayWindowMaximum);
    m_wedgeDelayToleranceHigh =
        addExtended<ToleranceWindowBound>("wedgeDelayToleranceHigh", ToleranceWindowBound::End::High,
                                          m_wedgeDelayReference, m_wedgeDelayTolerance, wedgeDelayWindowMaximum);
    m_wedgeDelaySampleCount = addExtended<SampleCountLeaf>("wedgeDelaySampleCount");
    m_wedgeDelayStart = addExtended<CalibrationLength>("wedgeDelayStart");
    m_wedgeDelayRange = addExtended<CalibrationLength>("wedgeDelayRange");
    m_wedgeDelayPeaks = addExtended<CalibrationPeakList>("wedgeDelayPeaks", this, m_wedgeDelayPartWatch);
    m_wedgeDelayPeaks->watch(probePathFlag());
    // The bundle takes the pointers as they are at this point, so each leaf in it has to be built
    // further up.
    const WedgeDelayCorrection::Settings wedgeDelaySettings{
        m_wedgeDelayGateMode, m_wedgeDelayReference, m_wedgeDelaySampleCount, m_wedgeDelayStart, m_wedgeDelayRange};
    m_wedgeDelayCorrection =
        addExtended<WedgeDelayCorrection>("wedgeDelayCorrection", this, m_wedgeDelayPeaks, wedgeDelaySettings);
    m_wedgeDelayGate = addGate("wedgeDelayGate", GateBeamPolicy::CommonRange, m_wedgeDelayGateMode);
    // This gate takes its mode from a leaf of the base class's member group and not from one built
    // here. The pointer is null when the scan has no such leaf.
    m_auxiliaryGate = addGate("auxiliaryGate", GateBeamPolicy::AnyBeam, memberGroupGateMode());
    m_extendedScanMembers = addExtended<ExtendedScanMembers>("extendedMembers", this);
    // Built by the wedge measurement beside it, and deleted by it.
    m_extendedMembers.append(m_extendedScanMembers->measurementRecords());

    // A new focalisation or focal distance asks for new beam records. The
    // distance is watched, not an input: its validity would be the table's,
    // and a distance the sweep refuses would refuse the whole scan.
    if (auto *records = dynamic_cast<hmi::param::ComputedParam *>(beamRecords())) {
        records->addInput(m_focalisation);
        records->watch(m_focalDistance);
    }
}

ExtendedScanConfig::~ExtendedScanConfig()
{
    hmi::param::ParamLocker locker;
    // The path watch is undone first, while the mode leaf it was registered for still exists.
    unregisterPathWatchOnProbeRefs(m_dlaMode);
    // The pointer is fetched ahead of the loop, because the loop also deletes
    // m_extendedScanMembers.
    const Param *measurements = m_extendedScanMembers->measurementRecords();
    // Going from last to first lets a member still reach those it was given. A peak list, for
    // example, signs off from its part watch in its destructor, and the part watch was added
    // before it.
    for (int i = m_extendedMembers.size() - 1; i >= 0; --i) {
        if (m_extendedMembers.at(i) != measurements)
            delete m_extendedMembers.at(i);
    }
}

// Fills the base class's part of the record, then the focus. After a false return the record may
// be partly filled and is not to be used.
bool ExtendedScanConfig::fillScanRecord(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    if (!ScanConfig::fillScanRecord(record))
        return false;
    // Both leaves have to be valid whatever the focalisation is, so an invalid distance refuses
    // the record even when the fixed focus would replace it.
    if (!m_focalDistance->isValid() || !m_focalisation->isValid())
        return false;
    record.focalisation = int(m_focalisation->value());
    const bool fixed = isFocalisationFive();
    record.fixedFocus = fixed;
    // Focalisation 5 puts fixedFocalDistance in place of the entered distance. The chosen distance
    // then goes to both focalDistanceTx and focalDistanceRx.
    const double distance = fixed ? fixedFocalDistance : m_focalDistance->value();
    record.focalDistanceTx = distance;
    record.focalDistanceRx = distance;
    return true;
}

bool ExtendedScanConfig::fillProbePairRecord(ProbePairRecord &record)
{
    hmi::param::ParamLocker locker;
    if (!ScanConfig::fillProbePairRecord(record))
        return false;
    // The count comes from the scan's own source of beams: a TFM scan has a computed count, and
    // other scans count their beam records. It stays 0 when the records are not a BeamRecordTable.
    int beams = 0;
    if (isTfmScan())
        beams = tfmBeamCount();
    else if (auto *table = dynamic_cast<BeamRecordTable *>(beamRecords())) {
        // The table is updated before it is counted, since a pending change can alter the number
        // of records.
        table->updateIfNeeded();
        beams = table->records().size();
    }
    // The corrections have to suit this beam count; if copyInto() refuses, the whole record is
    // refused.
    if (!m_wedgeDelayCorrection->copyInto(&record.auxiliaryList, beams))
        return false;
    record.dualArray = m_dlaMode->value();
    return true;
}

bool ExtendedScanConfig::isFocalisationOne() const
{
    return m_focalisation->holds(1);
}

bool ExtendedScanConfig::isFocalisationTwo() const
{
    return m_focalisation->holds(2);
}

bool ExtendedScanConfig::isFocalisationThree() const
{
    return m_focalisation->holds(3);
}

bool ExtendedScanConfig::isFocalisationFour() const
{
    return m_focalisation->holds(4);
}

// fillScanRecord() relies on this answer to choose between the fixed and the entered focal
// distance.
bool ExtendedScanConfig::isFocalisationFive() const
{
    return m_focalisation->holds(5);
}

bool ExtendedScanConfig::checkReceiverProbe(QString *message) const
{
    // QT_TRANSLATE_NOOP only marks the word for the translators and passes it on unchanged.
    // extendedProbeResolves() translates it when it builds the message, so the context name has to
    // be the same in both places.
    return extendedProbeResolves(probeNameRx(), QT_TRANSLATE_NOOP("ExtendedScanConfig", "receiving"), message);
}

bool ExtendedScanConfig::checkTransmitterProbe(QString *message) const
{
    return extendedProbeResolves(probeNameTx(), QT_TRANSLATE_NOOP("ExtendedScanConfig", "transmitting"), message);
}

// The calibration peak lists store the name of this kind beside their peaks and drop stored peaks
// of another kind, so this answer decides which of them are kept on reading.
int ExtendedScanConfig::computedScanKind() const
{
    return scanKind()->currentKind();
}

bool ExtendedScanConfig::hasProbePair() const
{
    return boolChildValue();
}

// Reads the flag member of the scan, whereas isPartCurved() asks hasCurvedPart(). They are
// separate answers and cannot stand in for each other.
bool ExtendedScanConfig::curvedPartFlag() const
{
    return probePathFlag()->value();
}

bool ExtendedScanConfig::hasImportedSequence() const
{
    return sequenceImportedFlag()->value();
}

bool ExtendedScanConfig::isPartCurved() const
{
    return hasCurvedPart();
}

// One roofed wedge is not enough: both probes need one. A reference that does not resolve and a
// probe without a wedge both give null above and so answer false.
bool ExtendedScanConfig::probeWedgesAreRoofed() const
{
    hmi::param::ParamLocker locker;
    const WedgeParams *transmitting = extendedWedgeOf(probeNameTx());
    const WedgeParams *receiving = extendedWedgeOf(probeNameRx());
    return transmitting && receiving && !fuzzyEqual(transmitting->roofAngle()->value(), 0.0, kExtendedRoofTolerance)
        && !fuzzyEqual(receiving->roofAngle()->value(), 0.0, kExtendedRoofTolerance);
}

hmi::param::Leaf *ExtendedScanConfig::startPathLeaf() const
{
    return startPath();
}

hmi::param::Leaf *ExtendedScanConfig::beamCountLeaf() const
{
    return beamQty();
}

hmi::param::Leaf *ExtendedScanConfig::curvedPartFlagLeaf() const
{
    return probePathFlag();
}

bool ExtendedScanConfig::beamGeometry(BeamGeometryList *beams) const
{
    hmi::param::ParamLocker locker;
    // Cleared at the start, so a false return never leaves the beams of an earlier call.
    beams->clear();
    auto *table = dynamic_cast<ProbeDependentArrayParam *>(m_beamGeometryTable);
    if (!table)
        return false;
    table->updateIfNeeded();
    // A table that is still dirty after the update has no current profile, so the old one is not
    // handed out.
    if (table->isDirty())
        return false;
    // In the cross-section: x across the beams, z the depth.
    const BeamProfile &profile = table->profile();
    beams->reserve(profile.size());
    for (const ProfileSegment &segment : profile) {
        // Only x and z are taken from the points: a near point with x 4 and z 20 becomes (4, 20).
        // The last two values are the x coordinates from which halfWidth() is worked out, so 3 and
        // 7 give 2.
        beams->append({QPointF(segment.nearPoint.x(), segment.nearPoint.z()),
                       QPointF(segment.farPoint.x(), segment.farPoint.z()), segment.startPoint.x(),
                       segment.endPoint.x()});
    }
    return true;
}

int ExtendedScanConfig::tfmBeamCount() const
{
    return computedBeamCount();
}

double ExtendedScanConfig::partRadius() const
{
    hmi::param::ParamLocker locker;
    const PartConfig *partSection = part();
    // A scan without a part section reports 0, so the radius cannot serve as a divisor without a
    // check.
    return partSection ? partSection->radius()->value() : 0.0;
}

// The first member group found decides. If it has no children, or its first child is not a leaf,
// the answer is null and no later group is tried. buildExtendedMembers() calls this while building
// the auxiliary gate, so the group has to exist by then.
hmi::param::Leaf *ExtendedScanConfig::memberGroupGateMode() const
{
    hmi::param::ParamLocker locker;
    for (Param *member : members()) {
        if (auto *group = dynamic_cast<ScanMemberGroup *>(member))
            return group->childCount() > 0 ? dynamic_cast<hmi::param::Leaf *>(group->childAt(0)) : nullptr;
    }
    return nullptr;
}

// Gathers geometry, counts and velocity for the wedge measurement from the scan, the transmitting
// probe and its wedge. The fields are written one by one, so after a false return some may already
// be set and the caller has to ignore them.
bool ExtendedScanConfig::wedgeMeasurementInputs(WedgeMeasurementInputs *inputs) const
{
    hmi::param::ParamLocker locker;
    // Finds a child by name and reads it as a double. The child has to be a leaf, because
    // static_cast does not check.
    const auto number = [](Param *node, const char *name) {
        return static_cast<hmi::param::Leaf *>(node->child(QString::fromLatin1(name)))->variantValue().toDouble();
    };
    try {
        ProbeConfig *probe = probeNameTx()->target();
        // A contact probe has no wedge to measure.
        if (!probe->hasWedge())
            return false;
        WedgeParams *wedge = probe->wedge();
        // Whole numbers pass through a double here, which holds every 32-bit integer exactly, so
        // the cast back to int loses nothing.
        inputs->firstElement = int(number(element(), "firstActiveElementTx"));
        inputs->sampleCount = int(number(element(), "computedIntH"));
        // Stays 0 when the beam records are not a BeamRecordTable. Otherwise the table is updated
        // first, so that the count fits the current settings.
        inputs->recordCount = 0;
        if (auto *table = dynamic_cast<BeamRecordTable *>(beamRecords())) {
            table->updateIfNeeded();
            inputs->recordCount = table->records().size();
        }
        inputs->elementSpacing = number(probe, "elementPitchDim1");
        inputs->probeLength = number(probe, "length");
        inputs->elementOffset = number(probe, "elementOffsetDim1");
        inputs->wedgeBackDistance = wedge->probeBackDistance()->value();
        inputs->wedgeBackHeight = wedge->backHeight()->value();
        inputs->velocity = m_soundVelocity->variantValue().toDouble();
        return true;
    } catch (const HException &) {
        // A transmitting probe that does not resolve ends here, as does any other HException
        // raised while the values are read.
        return false;
    }
}
