/*
 * Gives a scan element its behaviour on top of the parameter structure that scanParameters()
 * returns: validity, probe queries, gate ranges, naming, reading from XML and taking over an
 * imported sequence. Validity is layered: ScanKindNode asks whether the probes are usable,
 * KindTaggedNode checks the probe list, the channels and the instrument's limits, and the base
 * class comes last. On reading, elements of another version pass through ScanElementUpgrade before
 * their children are read. The nested reference class decides by its tag which scans it may
 * designate.
 */
#include "config/scan/kindtaggednode.h"

#include "config/extendedscan/extendedscancontext.h"
#include "config/extendedscan/gatecurves.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/probe/probeconfig.h"
#include "config/processing/dataprocessingnode.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"
#include "config/scan/scanelementupgrade.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/secondarytfmscanparams.h"
#include "config/scantypes/secondarytfmvalueleaf.h"

#include "config/scan/scankindparam.h"
#include "config/wedge/wedgeparams.h"

#include "param/catalogue/editflags.h"
#include "param/catalogue/taggedparamref.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/enums/wedgetype.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/grandparentwatcher.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QVariant>

#include <exception>

namespace {

// The scan's structure as the gates' scan; null for a plain structure.
const ExtendedScanContext *kindTaggedGateScan(KindTaggedNode *node)
{
    // The gate methods further down answer with an empty result when this is null.
    return dynamic_cast<const ExtendedScanContext *>(node->scanParameters());
}

// Whether the group's first count members are switches and all on.
bool kindTaggedSwitchesOn(const hmi::param::Param *group, int count)
{
    // Members are taken by position, so the order of the group's children matters here. Too few
    // members, or one that is not a switch, counts as off.
    const QList<hmi::param::Param *> &members = group->children();
    if (members.size() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        auto *flag = dynamic_cast<hmi::param::BoolValueLeaf *>(members.at(i));
        if (!flag || !flag->value())
            return false;
    }
    return true;
}

} // namespace

ScanNodeKind::~ScanNodeKind() = default;
KindTaggedNode::~KindTaggedNode() = default;
ScanKindNode::~ScanKindNode() = default;
ScanKindNodeVariant::~ScanKindNodeVariant() = default;
SettingsGroupHolder::~SettingsGroupHolder() = default;

// A setting that the structure does not offer is disabled before the base rule is asked. Without
// an asking child only the base rule decides.
bool KindTaggedNode::isEnabled(const hmi::param::Param *askingChild) const
{
    // The structure is reached through the element's own, non-const access.
    if (askingChild && const_cast<KindTaggedNode *>(this)->scanParameters()->isUnofferedSetting(askingChild))
        return false;
    return ScanNodeKind::isEnabled(askingChild);
}

namespace {

// The probe list the scan's references designate into; null outside a
// configuration.
hmi::param::Param *kindTaggedProbeList(ScanConfig *scan)
{
    return scan->probeNameTx()->container();
}

ProbeConfig *kindTaggedProbe(hmi::param::ParamRef *reference)
{
    // Null when the target is not a probe. Callers test for that and also catch HException, so
    // that a broken reference gets an answer too.
    return dynamic_cast<ProbeConfig *>(reference->target());
}

} // namespace

// The first failed test ends the check. Channel conflicts are looked for only when the beam
// records are valid themselves, so invalid records are not reported here as a conflict.
bool KindTaggedNode::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = scanParameters();
    // The text is added only to a string that is not null in Qt's sense: a default-constructed
    // QString gets the verdict alone, while an empty but non-null one receives the reason. Reasons
    // given through this helper are appended, whereas the TFM refusal below replaces the whole
    // text.
    const auto refuse = [message](const char *reason) {
        if (message && !message->isNull())
            message->append(QCoreApplication::translate("KindTaggedNode", reason));
        return false;
    };
    hmi::param::Param *probes = kindTaggedProbeList(scan);
    if (!probes || probes->childCount() == 0) {
        if (message && !message->isNull())
            message->append(path()
                            + QCoreApplication::translate("KindTaggedNode", ": the configuration has no probe."));
        return false;
    }
    // No configuration tells of a separate receiving side yet: the sides
    // never share a channel.
    if (scan->beamRecords()->isValid(nullptr) && scan->beamRecordsHaveChannelConflict())
        return refuse("Two elements of a beam of the scan need the same instrument channel.");
    const int kind = scanKind();
    // The second argument is the value used when the instrument does not state the property. A
    // scan is thus refused only where the limit is stated as 0; the number of scans present is not
    // compared with it here.
    const ScanDeviceProperties properties(this);
    const bool single = kind == PlainScanKind || kind == TofdScanKind;
    if (!single && properties.unsignedValue(QStringLiteral("maxArrayScanCount"), 4) == 0)
        return refuse("The instrument takes no phased-array scan.");
    if (single && properties.unsignedValue(QStringLiteral("maxSingleScanCount"), 2) == 0)
        return refuse("The instrument takes no single-element scan.");
    if (single || scan->separateRxProbe()->value()) {
        const Param *list = parentParam();
        // The list holds this node as well, so a TFM scan with a receiving probe of its own is
        // refused even when it is the only scan. A node without a parent has no siblings to clash
        // with.
        const QList<Param *> siblings = list ? list->children() : QList<Param *>();
        for (Param *sibling : siblings) {
            auto *other = dynamic_cast<KindTaggedNode *>(sibling);
            if (other && other->scanKind() == TfmScanKind) {
                if (message && !message->isNull())
                    *message = QCoreApplication::translate(
                        "KindTaggedNode",
                        "A configuration with a TFM scan takes no single-element scan and no scan "
                        "with a receiving probe of its own.");
                return false;
            }
        }
    }
    return ScanNodeKind::isValid(message);
}

// The beam records are held back until all other children have passed, so a bad setting is
// reported before anything that is wrong with the records.
bool KindTaggedNode::validateDetails(QString *message)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *records = scanParameters()->beamRecords();
    for (hmi::param::Param *child : children()) {
        if (child != records && !child->isValid(message))
            return false;
    }
    return !records || records->isValid(message);
}

bool KindTaggedNode::usesProbe(int probeNumber)
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = scanParameters();
    try {
        // Both are found before either is compared.
        const ProbeConfig *const used[] = {kindTaggedProbe(scan->probeNameTx()), kindTaggedProbe(scan->probeNameRx())};
        // A side without a probe, or whose probe has no index child of the expected class, is
        // skipped, and the other side can still match.
        for (const ProbeConfig *probe : used) {
            auto *index = probe
                ? dynamic_cast<hmi::param::GrandparentWatcher *>(probe->findChild(QStringLiteral("index")))
                : nullptr;
            if (index && index->index() == probeNumber)
                return true;
        }
    } catch (const HException &) {
    }
    // Also reached after an exception: since both probes are looked up first, one broken reference
    // gives no even if the other side uses the probe.
    return false;
}

bool KindTaggedNode::firstProbeWedgeFlag()
{
    hmi::param::ParamLocker locker;
    try {
        ProbeConfig *probe = kindTaggedProbe(scanParameters()->probeNameTx());
        // A missing probe counts as one without a wedge, both here and when the lookup throws.
        return probe && probe->wedge()->type()->value() != NoWedgeType;
    } catch (const HException &) {
        return false;
    }
}

bool KindTaggedNode::firstProbeWedgeValue()
{
    hmi::param::ParamLocker locker;
    try {
        ProbeConfig *probe = kindTaggedProbe(scanParameters()->probeNameTx());
        return probe && probe->wedge()->computedKindIsFirst();
    } catch (const HException &) {
        return false;
    }
}

// The frame comes from the receiving probe, while the wedge queries above look at the transmitting
// one. An HException or std::exception becomes a logged warning and the identity frame, and so
// does the exception thrown here for a missing probe.
hmi::param::FrameChain KindTaggedNode::coordinateFrame(void *context)
{
    hmi::param::ParamLocker locker;
    try {
        ProbeConfig *probe = kindTaggedProbe(scanParameters()->probeNameRx());
        if (!probe)
            throw HException(path() + QLatin1String(": the receiving probe is no probe"), HException::MissingElement);
        // A contact probe's frame is the part's.
        if (!probe->hasWedge())
            return hmi::param::FrameChain::identity();
        return hmi::param::FrameChain(probe->wedge()->wedgeFrame(), context);
    } catch (const HException &e) {
        logWarning(QStringLiteral("The scan's frame is the identity: ") + e.message());
    } catch (const std::exception &e) {
        logWarning(QStringLiteral("The scan's frame is the identity after an unexpected failure: ")
                   + QString::fromLocal8Bit(e.what()));
    }
    return hmi::param::FrameChain::identity();
}

// This only raises the flag and never clears it. An empty name, or a custom file name that is not
// valid, leaves the flag as it was.
void KindTaggedNode::refreshSequenceImportedFlag()
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = scanParameters();
    QString name;
    InspectionConfig *inspection = scan->inspection();
    if (inspection && inspection->focalLawsSource()->integerValue() == 1) {
        if (!inspection->customFocalLawsFilename()->isValid(nullptr))
            return;
        name = inspection->customFocalLawsFilename()->variantValue().toString();
    } else {
        // Also taken when the scan has no inspection, so the scan's own file name is then the one
        // that counts.
        name = static_cast<hmi::param::Leaf *>(child(QStringLiteral("esbtFilename")))->variantValue().toString();
    }
    if (name.isEmpty())
        return;
    try {
        scan->sequenceImportedFlag()->setValue(true);
    } catch (const HException &e) {
        logWarning(QStringLiteral("The imported sequence of %1 could not be flagged: ").arg(path()) + e.message());
    }
}

void KindTaggedNode::registerProbePathWatches(hmi::param::Param *watcher, const QList<QStringList> &paths)
{
    scanParameters()->registerPathWatchesOnProbeRefs(watcher, paths);
}

// Takes the same watcher that was registered; the paths are not needed again.
void KindTaggedNode::unregisterProbePathWatch(hmi::param::Param *watcher)
{
    scanParameters()->unregisterPathWatchOnProbeRefs(watcher);
}

// The order of the tests is a priority: the TCG switch wins over the DAC pair, and that over the
// DGS switches. Null means that none of them is on. The casts are unchecked, so each child name
// has to stay tied to the class named beside it.
DataProcessingNode *KindTaggedNode::selectedSourceValue()
{
    hmi::param::ParamLocker locker;
    auto *tcg = static_cast<ScanMemberGroup *>(child(QStringLiteral("tcgGroup")));
    if (tcg->showPeaks()->value())
        return static_cast<DataProcessingNode *>(child(QStringLiteral("processingNodeA")));
    auto *dac = static_cast<ScanConfigMemberAlpha *>(child(QStringLiteral("dacParams")));
    if (dac->mainFlag()->value() && dac->linear()->value())
        return static_cast<DataProcessingNode *>(child(QStringLiteral("processingNodeC")));
    // Reads the first two members of the group by position, so a member inserted ahead of them
    // would change what is tested.
    if (kindTaggedSwitchesOn(child(QStringLiteral("dgsParams")), 2))
        return static_cast<DataProcessingNode *>(child(QStringLiteral("processingNodeE")));
    return nullptr;
}

GatePoints KindTaggedNode::rangeFromScanA(const BeamSegments &segments, double origin, double position)
{
    const ExtendedScanContext *scan = kindTaggedGateScan(this);
    // The leading :: is needed here and in the methods below: inside the class the plain name
    // would find this member instead of the free function.
    return scan ? ::rangeFromScanA(*scan, segments, origin, position) : GatePoints();
}

GatePoints KindTaggedNode::rangeFromScanB(const BeamSegments &segments, double depth)
{
    const ExtendedScanContext *scan = kindTaggedGateScan(this);
    return scan ? ::rangeFromScanB(*scan, segments, depth) : GatePoints();
}

GatePoints KindTaggedNode::rangeFromScanC(const BeamSegments &segments, double depth)
{
    const ExtendedScanContext *scan = kindTaggedGateScan(this);
    return scan ? ::rangeFromScanC(*scan, segments, depth) : GatePoints();
}

GatePoints KindTaggedNode::rangeFromScanD(const BeamSegments &segments, double depth)
{
    const ExtendedScanContext *scan = kindTaggedGateScan(this);
    return scan ? ::rangeFromScanD(*scan, segments, depth) : GatePoints();
}

QVector<int> KindTaggedNode::sampleListFromScan(const BeamSegments &segments, const GatePoints &points, int n)
{
    const ExtendedScanContext *scan = kindTaggedGateScan(this);
    return scan ? ::sampleListFromScan(*scan, segments, points, n) : QVector<int>();
}

int KindTaggedNode::nearestRecordIndex(double x, int column)
{
    return scanParameters()->nearestRecordIndex(x, column);
}

int KindTaggedNode::lastRecordIndexBelow(double x, int column)
{
    return scanParameters()->lastRecordIndexBelow(x, column);
}

int KindTaggedNode::firstRecordIndexAbove(double x, int column)
{
    return scanParameters()->firstRecordIndexAbove(x, column);
}

unsigned KindTaggedNode::version() const
{
    return ScanElementUpgrade::currentVersion;
}

QString KindTaggedNode::displayText() const
{
    hmi::param::ParamLocker locker;
    auto *self = const_cast<KindTaggedNode *>(this);
    const Param *list = parentParam();
    // The number is the position among the parent's children plus 1, so the first scan reads "Scan
    // 1" and removing a scan renumbers those behind it. Without a parent the number stays empty.
    const QString number = list ? QString::number(list->children().indexOf(self) + 1) : QString();
    ScanUserTypeParam *type = self->scanParameters()->userType();
    // An invalid user type is left out of the name, so that the text does not show a type the scan
    // cannot have.
    if (type->isValid())
        return QCoreApplication::translate("KindTaggedNode", "Scan %1 (%2)").arg(number, type->displayText());
    return QCoreApplication::translate("KindTaggedNode", "Scan %1").arg(number);
}

void KindTaggedNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // Any difference counts, so an element with a higher version number goes through the upgrade
    // as well as one with a lower number.
    if (hmi::param::readXmlVersion(element) == version())
        readChildrenXml(element);
    else
        readChildrenXml(ScanElementUpgrade::upgraded(this, element));
}

void ScanKindNode::readXml(const QDomElement &element)
{
    // This step runs on each element before the base class compares versions, so upgradedScanKind
    // has to cope with current elements too.
    KindTaggedNode::readXml(ScanElementUpgrade::upgradedScanKind(element));
}

bool ScanKindNode::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = scanParameters();
    // Unlike the helper in KindTaggedNode::isValid, this overwrites the message instead of adding
    // to it, but it leaves a null string alone in the same way.
    const auto replace = [message](const char *reason) {
        if (message && !message->isNull())
            *message = QCoreApplication::translate("ScanKindNode", reason);
        return false;
    };
    // Without probes the scan's own rule tells so, naming the scan.
    hmi::param::Param *probes = kindTaggedProbeList(scan);
    if (probes && probes->childCount() > 0) {
        // The probe lookup may throw, which gets a message of its own: a probe that cannot be
        // found is told apart from one the instrument cannot use.
        try {
            if (!scan->checkProbeUsable(scan->probeNameTx(), nullptr)
                || !scan->checkProbeUsable(scan->probeNameRx(), nullptr))
                return replace("A probe of the scan cannot be used by the instrument.");
        } catch (const HException &) {
            return replace("The probes of the scan cannot be found.");
        }
    }
    return KindTaggedNode::isValid(message);
}

namespace {

// Word 46 of a beam record: the receiving side's refracted angle in degrees.
double kindTaggedBeamAngle(const BeamRecord &record)
{
    // ImportedSequenceNode::placeLaw writes the angle at this same index, so the two places have
    // to change together.
    return record.receive.further[2];
}

} // namespace

// Copies the element bounds into the scan's own settings, then the beam angles as far as the scan
// type has a place for them. Other scan types get the bounds alone.
void ScanKindNode::applyImportedSequence()
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = scanParameters();
    ImportedSequenceNode *sequence = scan->importedSequence();
    // The bound getters below return what is stored without updating, so the sequence has to be
    // brought up to date first.
    sequence->updateIfNeeded();
    // All four bounds are copied before the first setting is written, so that whatever one write
    // sets off cannot alter the values still to be written.
    const struct
    {
        const char *member;
        int value;
    } bounds[] = {{"firstActiveElementTx", sequence->firstElementTx()},
                  {"lastActiveElementTx", sequence->lastElementTx()},
                  {"firstActiveElementRx", sequence->firstElementRx()},
                  {"lastActiveElementRx", sequence->lastElementRx()}};
    for (const auto &bound : bounds)
        child(QLatin1String(bound.member))->setValueFromVariant(bound.value);
    const BeamRecords beams = sequence->records();
    // The casts to a reference throw std::bad_cast on a mismatch, so the type tests have to agree
    // with the class of the structure.
    if (scan->isSecondaryTfmScan()) {
        auto &secondary = dynamic_cast<SecondaryTfmScanParams &>(*scan);
        // This scan type keeps a single angle, taken from the first beam; without beams the angle
        // stays as it was.
        if (!beams.isEmpty())
            secondary.secondaryValue()->setValue(kindTaggedBeamAngle(beams.first()));
        // Gets the largest number of elements that one law fires, not the span between the bounds.
        // A law firing elements 4, 6 and 8 counts 3, although its bounds cover 5.
        child(QStringLiteral("activatedElements"))->setValueFromVariant(sequence->lawValueE());
    } else if (scan->isBeamScan()) {
        auto &beamScan = dynamic_cast<BeamScanParams &>(*scan);
        if (!beams.isEmpty()) {
            // Start and stop follow the order of the beams, not the size of the angles: beams from
            // 40 to 70 degrees give start 40 and stop 70, and the same beams in reverse order give
            // start 70 and stop 40.
            beamScan.startAngle()->setValue(kindTaggedBeamAngle(beams.first()));
            beamScan.stopAngleUser()->setValue(kindTaggedBeamAngle(beams.last()));
        }
    }
}

int KindTaggedNode::focalLawCount()
{
    return scanParameters()->focalLawCount()->value();
}

// Reads the same member as focalLawCount, so one beam is counted for each focal law.
int KindTaggedNode::beamCount()
{
    return scanParameters()->focalLawCount()->value();
}

// The range is a double of the class the scan type's factory chose.
double KindTaggedNode::scanExtent()
{
    hmi::param::ParamLocker locker;
    return scanParameters()->rangePath()->variantValue().toDouble();
}

double KindTaggedNode::scanStart()
{
    return scanParameters()->scanStartValue()->value();
}

// The tag is stored unchecked; one outside 0 to 15 makes appliesTo turn down every scan.
KindTaggedNode::TaggedParamRefVariant::TaggedParamRefVariant(hmi::param::Param *parent, const QString &name,
                                                             hmi::param::Param *container, int tag)
    : PairParamSigma(parent, name, container, false, true)
    , m_tag(tag)
{
}

KindTaggedNode::TaggedParamRefVariant::~TaggedParamRefVariant() = default;

int KindTaggedNode::TaggedParamRefVariant::extraFlags() const
{
    return hmi::param::EditableInModeOne;
}

QString KindTaggedNode::TaggedParamRefVariant::displayName() const
{
    return QCoreApplication::translate(TaggedParamRef::translationContext, "Scan");
}

QString KindTaggedNode::TaggedParamRefVariant::translatedSecondText() const
{
    return QCoreApplication::translate(TaggedParamRef::translationContext, "Referenced scan");
}

bool KindTaggedNode::TaggedParamRefVariant::appliesTo(KindTaggedNode *scan) const
{
    // A null scan is an ordinary case: acceptsTarget passes the result of its cast, which is null
    // for a node of another class.
    if (!scan || m_tag < 0 || m_tag > 15)
        return false;
    hmi::param::ParamLocker locker;
    try {
        ScanConfig *s = scan->scanParameters();
        // Several tags narrow others: 8 is 7, 10 is 9 and 14 is 0 with further conditions, while
        // 11 restricts 9 and 12 restricts 11. A change to one of the wider tests should be checked
        // against its narrower ones.
        switch (m_tag) {
        case 0:
            return s->isBeamSecondaryTfmOrOmegaScan() && s->isChoiceSettingCOne();
        case 1:
            return s->isBeamScan();
        case 2:
            return s->isSecondaryTfmScan();
        case 3:
            return s->isPlainScan();
        case 4:
            return s->isTofdScan();
        case 5:
            return s->isTfmScan();
        case 6:
            return s->isFmcScan();
        case 7:
            return s->isPlainOrTofdScan();
        case 8:
            return s->isPlainOrTofdScan() && s->isChoiceSettingCOne();
        case 9:
            return !s->isTofdScan();
        case 10:
            return !s->isTofdScan() && s->isChoiceSettingCOne();
        case 11:
            return !s->isTofdScan() && !s->isTfmScan();
        case 12:
            return !s->isTofdScan() && !s->isTfmScan() && !s->isFmcScanCombiningModes();
        case 13:
            return s->isNeitherPlainNorTofdScan();
        case 14:
            // A wedge-bound array scan.
            return s->isBeamSecondaryTfmOrOmegaScan() && s->isChoiceSettingCOne() && scan->firstProbeWedgeFlag()
                && !s->iftActive()->value();
        // Tag 15 passes the range test above but has no case, so it ends here and fits no scan.
        default:
            return false;
        }
    } catch (...) {
        // An option whose test cannot be answered stays offered.
        return true;
    }
}

bool KindTaggedNode::TaggedParamRefVariant::acceptsTarget(hmi::param::Param *node) const
{
    // The base rule is asked first, and the tag's test runs only on nodes that it has accepted.
    return PairParamSigma::acceptsTarget(node) && appliesTo(dynamic_cast<KindTaggedNode *>(node));
}
