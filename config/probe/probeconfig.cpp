/*
 * Builds a probe out of its member parameters and answers questions that span several of them:
 * validity, wedge, element limits, frame chain and exported records. The constructor creates the
 * members in dependency order and links them with watch() and addInput(), so that later changes
 * travel between them; the first wedge is made near its end because it reads the others. Most
 * queries read the cached member pointers under the parameter lock, and rarer members are looked
 * up by name. Reading XML first brings an older record into the current shape on a copy and then
 * leaves the rest to the base class.
 */
#include "config/probe/probeconfig.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/elementgeometrynode.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/listuniqueintleaf.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/proberecord.h"
#include "config/registeredtypes.h" // WedgeParams
#include "config/scan/scandeviceproperties.h"
#include "config/separatereceiverflag.h"
#include "config/structurenodes/refcountedpairnode.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"
#include "param/values/raypathworkspace.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

#define QUILLON_PROBE_MEMBER_DEFINITION(Name, Parent, members)                                                         \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ProbeConfig, Name, Parent, members)
// Expands the definition macro once per entry of the member list, so a member added to that list
// gets its nested class defined here without further code.
QUILLON_PROBE_ENTRIES(QUILLON_PROBE_MEMBER_DEFINITION)
#undef QUILLON_PROBE_MEMBER_DEFINITION

namespace {

const char kProbeValueAttribute[] = "value";
// A stored offset without its value reads as none.
const char kProbeDefaultOffsetText[] = "0";

// The configuration that the node belongs to; null outside one.
const ConfigRoot *probeConfigurationOf(const hmi::param::Param *node)
{
    // The search starts at the node itself, so a configuration root passed in is found as well.
    for (; node; node = node->parentParam()) {
        if (node->kind() == hmi::param::Param::ConfigRootKind)
            return dynamic_cast<const ConfigRoot *>(node);
    }
    return nullptr;
}

// Sets a new leaf to its own default and hands it back, so that creation and start value fit in
// one expression.
template <typename L>
L *probeMemberWithDefault(L *leaf)
{
    leaf->setValue(leaf->defaultValue());
    return leaf;
}

} // namespace

// m_conventional is set before the body runs, because members ask for it while they are built: the
// connector, for one, picks its start value by it.
ProbeConfig::ProbeConfig(hmi::param::Param *parent, const QString &name, bool conventional)
    : Param(parent, name)
    , m_conventional(conventional)
{
    using namespace probeentries;
    hmi::param::ParamLocker locker;
    m_readOnly = new ReadOnly(this, QStringLiteral("readOnly"));
    auto *index = new Index(this, QStringLiteral("index"));
    m_type = new Type(this, QStringLiteral("type"));
    m_dualElement = new DualElement(this, QStringLiteral("dualElement"));
    m_dualElement->watch(m_type);
    m_mode = new Mode(this, QStringLiteral("mode"));
    m_mode->watch(m_type);
    m_userType = new UserType(this, QStringLiteral("userType"));
    // The user types on offer follow the instrument, whose profile the
    // configuration's separate-receiver flag follows.
    const ConfigRoot *configuration = probeConfigurationOf(parent);
    m_userType->watchProbeMembers(m_dualElement, m_readOnly, m_mode,
                                  configuration ? configuration->separateReceiver() : nullptr);
    // Comes after m_dualElement, which it watches and which decides whether the probe takes a
    // second connector.
    m_connector = new ListUniqueIntLeaf(this, QStringLiteral("connector"));
    m_connector->watch(m_dualElement);
    (new Manufacturer(this, QStringLiteral("manufacturer")))->watch(m_readOnly);
    auto *frequency = new Frequency(this, QStringLiteral("frequency"), kFrequency);
    frequency->watch(m_readOnly);
    m_extendedAperture = new ExtendedAperture(this, QStringLiteral("extendedAperture"));
    (new Model(this, QStringLiteral("model")))->watch(m_readOnly);
    new Serial(this, QStringLiteral("serial"));
    new CatalogueReference(this, QStringLiteral("catalogueReference"));
    auto *pulseType = probeMemberWithDefault(new PulseType(this, QStringLiteral("pulseType")));
    // The width is handed the frequency and the pulse type, so both have to exist by now.
    probeMemberWithDefault(new PulseWidth(this, QStringLiteral("pulseWidth"), frequency, pulseType));
    auto *size1 = new ElementSizeDim1(this, QStringLiteral("elementSizeDim1"), kConventionalElementSize, kElementSize);
    auto *size2 =
        new ElementSizeDim2(this, QStringLiteral("elementSizeDim2"), kConventionalElementSize, kElementSecondSize);
    auto *offset1 = new ElementOffsetDim1(this, QStringLiteral("elementOffsetDim1"), 0.0, kElementOffset);
    auto *offset2 = new ElementOffsetDim2(this, QStringLiteral("elementOffsetDim2"), 0.0, kElementOffset);
    // The four leaves are of four different nested classes; the casts to their common base let one
    // loop give each its default and the same two watched members.
    for (ElementGeometryLeaf *geometry :
         {static_cast<ElementGeometryLeaf *>(size1), static_cast<ElementGeometryLeaf *>(size2),
          static_cast<ElementGeometryLeaf *>(offset1), static_cast<ElementGeometryLeaf *>(offset2)}) {
        probeMemberWithDefault(geometry);
        geometry->watch(m_type);
        geometry->watch(m_readOnly);
    }
    auto *pitch1 = new ElementPitchDim1(this, QStringLiteral("elementPitchDim1"), kElementPitchFirst, size1,
                                        probemembers::Enabling::PhasedArrayOnly);
    // The second pitch is handed the value of the second size, which the loop above has just set.
    // A pitch equal to the size makes a gap of 0 in fillProbeRecord().
    auto *pitch2 = new ElementPitchDim2(this, QStringLiteral("elementPitchDim2"), size2->value(), size2,
                                        probemembers::Enabling::SecondRowOnly);
    for (ElementPitchLeaf *pitch : {static_cast<ElementPitchLeaf *>(pitch1), static_cast<ElementPitchLeaf *>(pitch2)})
        pitch->watch(m_type);
    // Null until the leaves are built: whoever asks meanwhile gets 0 along, 1 row and first
    // element 0 from the accessors, where an unset pointer would be read otherwise.
    m_along = nullptr;
    m_rows = nullptr;
    m_first = nullptr;
    auto *count1 = probeMemberWithDefault(new NbElementsDim1(this, QStringLiteral("nbElementsDim1")));
    m_along = count1;
    count1->watch(m_type);
    count1->watch(m_extendedAperture);
    // One row, the reset default of every kind but the two-row one, whose
    // variant sets its two: a probe of another kind with two rows would be
    // invalid from the start.
    auto *count2 = new NbElementsDim2(this, QStringLiteral("nbElementsDim2"));
    count2->setValue(1u);
    m_rows = count2;
    count2->watch(m_type);
    m_total = new NbElements(this, QStringLiteral("nbElements"), count1, count2);
    auto *first = new FirstElement(this, QStringLiteral("firstElement"));
    m_first = first;
    first->watch(m_total);
    first->watch(m_type);
    first->watch(m_extendedAperture);
    // A probe can be built without a parent; otherwise its first element also follows changes of
    // the parent.
    if (parent)
        first->watch(parent);
    // The width spans the second dimension and the length the first, which is why the geometry
    // node centres x by the length and y by the width.
    new Width(this, QStringLiteral("width"), ApertureLeaf::Inputs{count2, size2, pitch2, offset2});
    new Length(this, QStringLiteral("length"), ApertureLeaf::Inputs{count1, size1, pitch1, offset1});
    new ElementLayout(this, QStringLiteral("elementLayout"));
    m_elementStates = new ElementStateNode(this, QStringLiteral("elementStates"), m_total);
    m_wedgePosition = new WedgePositionParams(this, QStringLiteral("wedgePos"));
    // Must follow the members named in ElementGeometryNode::inputKeys(), because its constructor
    // looks each of them up by name; the layout and the states are the last of these to be
    // created.
    m_elementGeometry = new ElementGeometryNode(this, QStringLiteral("elementGeometry"));
    // Not the offsets: the index offset's bounds read the geometry.
    for (hmi::param::Param *placement : {static_cast<hmi::param::Param *>(m_wedgePosition->masterProbeName()),
                                         static_cast<hmi::param::Param *>(m_wedgePosition->slavePositionMode()),
                                         static_cast<hmi::param::Param *>(m_wedgePosition->probeCenterSpacing()),
                                         static_cast<hmi::param::Param *>(m_wedgePosition->rotationX()),
                                         static_cast<hmi::param::Param *>(m_wedgePosition->rotationZ()),
                                         static_cast<hmi::param::Param *>(m_wedgePosition->rotationY())})
        m_elementGeometry->addInput(placement);
    m_name = new Name(this, QStringLiteral("name"), index, m_userType);
    new NearField(this, QStringLiteral("nearField"));
    // The list stays empty until createFirstWedge() below, yet it has to exist now because the
    // reference block watches it.
    m_wedges = new PartGeometryBoundList(this, QStringLiteral("wedges"));
    (new HasIntegratedWedge(this, QStringLiteral("hasIntegratedWedge")))->watch(m_readOnly);
    m_dgsData = new RefCountedPairNode(this, QStringLiteral("dgsData"));
    auto *referenceBlock = new EzDgsReferenceBlock(this, QStringLiteral("ezDGSReferenceBlock"));
    referenceBlock->watch(m_dgsData);
    referenceBlock->watch(m_wedges);
    new EzDgsDeltaVk(this, QStringLiteral("ezDGSDeltaVk"), referenceBlock);

    // The wedge list did not exist when the geometry node was built, so it becomes an input only
    // here. With it, adding or replacing a wedge makes the placed elements out of date.
    m_elementGeometry->addInput(m_wedges);
    m_wedgePosition->followWedges(m_wedges);
    // The probe's label is the value of this member, so the probe has to hear when the name
    // changes.
    watch(m_name);
    // The wedge reads the probe's members, so it comes after them.
    m_wedges->createFirstWedge();
    m_wedgePosition->rotationZ()->setValue(m_wedgePosition->defaultOffsetForMode());
    m_type->invalidate();
    markChanged(false);
}

ProbeConfig::~ProbeConfig() = default;

int ProbeConfig::listIndex() const
{
    hmi::param::ParamLocker locker;
    const hmi::param::Param *list = parentParam();
    // Counts among all children of the parent; a probe without a parent gets -1.
    return list ? list->children().indexOf(const_cast<ProbeConfig *>(this)) : -1;
}

bool ProbeConfig::hasIntegratedWedgeGeometry() const
{
    hmi::param::ParamLocker locker;
    return const_cast<ProbeConfig *>(this)->child(QStringLiteral("hasIntegratedWedge"))->variantValue().toBool();
}

const QString &ProbeConfig::phasedArrayChannelsKey()
{
    static const QString key = QStringLiteral("phasedArrayChannels");
    return key;
}

const QString &ProbeConfig::conventionalChannelsKey()
{
    static const QString key = QStringLiteral("conventionalChannels");
    return key;
}

// Only asks whether the instrument has a channel of the probe's kind. If it has one, the members
// decide in validateDetails().
int ProbeConfig::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const ScanDeviceProperties properties(this);
    const bool conventional = isConventional();
    // Each kind has its own property key and its own default count, which is passed along with the
    // key.
    const unsigned int channels = conventional
        ? properties.unsignedValue(conventionalChannelsKey(), kDefaultConventionalChannels)
        : properties.unsignedValue(phasedArrayChannelsKey(), kDefaultPhasedArrayChannels);
    if (channels != 0)
        return hmi::param::PreValidation::CheckDetails;
    if (message && !message->isNull()) {
        *message += conventional
            ? QCoreApplication::translate("ProbeConfig", "The instrument has no conventional channel for probe %1.")
                  .arg(path())
            : QCoreApplication::translate("ProbeConfig", "The instrument has no phased-array channel for probe %1.")
                  .arg(path());
    }
    return hmi::param::PreValidation::Invalid;
}

bool ProbeConfig::validateDetails(QString *message)
{
    hmi::param::ParamLocker locker;
    for (hmi::param::Param *member : children()) {
        // The wedge list and the derived geometry are left out, so an invalid wedge does not make
        // the probe itself invalid here.
        if (member == m_wedges || member == m_elementGeometry)
            continue;
        // Stops at the first invalid member, so the message does not collect the reasons of the
        // members after it.
        if (!member->isValid(message))
            return false;
    }
    return true;
}

// Returns the contact wedge too and throws only when the list holds no wedge at all. Call
// hasWedge() first where a real wedge is needed: a contact probe passes here but answers false
// there.
WedgeParams *ProbeConfig::wedge() const
{
    hmi::param::ParamLocker locker;
    auto *first = m_wedges && m_wedges->childCount() > 0 ? dynamic_cast<WedgeParams *>(m_wedges->childAt(0)) : nullptr;
    if (!first)
        throw HException(QCoreApplication::translate("ProbeConfig", "The probe %1 has no wedge.").arg(objectName()),
                         HException::FileFormat);
    return first;
}

bool ProbeConfig::hasWedge() const
{
    hmi::param::ParamLocker locker;
    auto *first = m_wedges && m_wedges->childCount() > 0 ? dynamic_cast<WedgeParams *>(m_wedges->childAt(0)) : nullptr;
    // The contact type stands for having no wedge, although the list holds an object for it.
    return first && first->type()->value() != NoWedgeType;
}

hmi::param::FrameChain ProbeConfig::wedgeFrameChain(void *context) const
{
    // A contact probe has no frame to go through, so its chain is the identity and nothing is
    // logged.
    if (!hasWedge())
        return hmi::param::FrameChain::identity();
    try {
        return hmi::param::FrameChain(wedge()->probeFrame(), context);
    } catch (const HException &e) {
        // A failure is logged and answered with the identity, so callers get a usable chain in
        // either case and only the log tells the two apart.
        logError(QStringLiteral("%1: the probe's frame chain is the identity: ").arg(path()) + e.message());
        logError(QStringLiteral("Frames placed on the probe of %1 are placed at the origin.").arg(path()));
    }
    return hmi::param::FrameChain::identity();
}

QString ProbeConfig::computedLabel() const
{
    hmi::param::ParamLocker locker;
    return m_name->value();
}

bool ProbeConfig::isDualElement() const
{
    return m_dualElement->value();
}

bool ProbeConfig::isReadOnly() const
{
    return m_readOnly->value();
}

unsigned int ProbeConfig::elementLimit() const
{
    return m_extendedAperture->value() ? kExtendedElementLimit : kElementLimit;
}

unsigned int ProbeConfig::elementTotal() const
{
    return m_total->value();
}

bool ProbeConfig::elementsFit(unsigned int along, unsigned int rows, unsigned int first) const
{
    // Widened before multiplying: 65536 * 65536 would wrap to 0 in 32 bits and seem to fit. The
    // first element counts as an offset, so 32 along, 2 rows and first element 8 use 72 positions.
    const quint64 used = quint64(along) * rows + first;
    return used <= elementLimit();
}

unsigned int ProbeConfig::elementsAlong() const
{
    // Null only while the constructor is still building the members; the same goes for the rows
    // and the first element below.
    return m_along ? m_along->value() : 0u;
}

unsigned int ProbeConfig::elementRows() const
{
    return m_rows ? m_rows->value() : 1u;
}

unsigned int ProbeConfig::firstElement() const
{
    return m_first ? m_first->value() : 0u;
}

bool isKindTwoVirtual(const ProbeConfig &probe)
{
    return probe.probeKind() == BetaProbeKind;
}

bool hasObjectName(const hmi::param::Param &node, const QString &name)
{
    return node.objectName() == name;
}

// With upgradedAttributeValue() this marks the copy that readXml() makes of a record of version 2
// or lower; the stored element itself does not get the mark.
const QString &ProbeConfig::upgradedAttribute()
{
    static const QString name = QStringLiteral("offsetsIn");
    return name;
}

const QString &ProbeConfig::upgradedAttributeValue()
{
    static const QString value = QStringLiteral("wedge");
    return value;
}

// Moves the centre of the last element, along the line from a centre point, onto the circle of the
// part's radius around that point. Throws when the probe is on no part or its list holds no wedge.
Point3D ProbeConfig::projectedExitPoint() const
{
    hmi::param::ParamLocker locker;
    auto *root = dynamic_cast<ConfigRoot *>(hmi::param::findConfigRoot(const_cast<ProbeConfig *>(this)));
    if (!root || !root->part())
        throw HException(QCoreApplication::translate("ProbeConfig", "The probe %1 is on no part.").arg(path()),
                         HException::MissingObject);
    const double radius = root->part()->radius()->value();
    const double b = wedge()->length()->value() * probepulse::kWidthFactor;
    // The other leg of a right triangle: radius 50 and b = 30 give d = 40. When b exceeds the
    // radius, the clamp gives 0 where the root of a negative number would be NaN.
    const double d = std::sqrt(std::max(0.0, radius * radius - b * b));
    const QVector<double> &centres = m_elementGeometry->wedgeElements().centres;
    // No placed elements, as for a contact probe, leaves no point to project, so the centre point
    // with y = 0 is returned.
    if (centres.size() < 3)
        return Point3D(b, 0.0, d);
    const Point3D last(centres.at(centres.size() - 3), centres.at(centres.size() - 2), centres.last());
    // Takes the element's own y, so the direction has no y part and the result keeps the y of the
    // element.
    const Point3D centre(b, last.y(), d);
    // With radius 50 and an element 10 away from the centre, the direction is stretched by 5 and
    // ends exactly 50 from the centre.
    const Point3D towards = last - centre;
    const double distance = towards.norm();
    // An element at the centre has no direction to project along.
    if (distance <= 0.0)
        return last;
    return centre + towards * (radius / distance);
}

bool ProbeConfig::fillProbeRecord(ProbeRecord &record) const
{
    hmi::param::ParamLocker locker;
    static const char *const inputs[] = {"nbElements",     "elementSizeDim1",  "elementSizeDim2",   "elementLayout",
                                         "nbElementsDim1", "elementPitchDim1", "elementOffsetDim1", "elementOffsetDim2",
                                         "nbElementsDim2", "elementPitchDim2", "frequency"};
    auto *self = const_cast<ProbeConfig *>(this);
    // The inputs are checked before anything is written, so a false result leaves the caller's
    // record as it was.
    for (const char *key : inputs) {
        if (!self->child(QLatin1String(key))->isValid())
            return false;
    }
    const auto number = [self](const char *key) { return self->child(QLatin1String(key))->variantValue().toDouble(); };
    record.userType = int(m_userType->value());
    record.elementCount = qint32(m_total->value());
    record.elementsDim1 = qint32(m_along->value());
    record.elementsDim2 = qint32(m_rows->value());
    // The record holds the gaps between elements and not the pitches: pitch 0.6 with size 0.5
    // gives 0.1. A pitch below the size gives a negative gap.
    record.gapDim1 = number("elementPitchDim1") - number("elementSizeDim1");
    record.gapDim2 = number("elementPitchDim2") - number("elementSizeDim2");
    record.elementSizeDim1 = number("elementSizeDim1");
    record.elementSizeDim2 = number("elementSizeDim2");
    record.elementOffsetDim1 = number("elementOffsetDim1");
    record.elementOffsetDim2 = number("elementOffsetDim2");
    // Divided by kFrequencyFactor, so the record's unit differs from that of the member by this
    // factor.
    record.frequency = number("frequency") / probepulse::kFrequencyFactor;
    record.extendedAperture = m_extendedAperture->value();
    record.elementLayout = self->child(QStringLiteral("elementLayout"))->variantValue().toInt();
    return true;
}

// The block must have room for kElementBlockSize bytes. A null block or invalid states, such as no
// element being on, give false and write nothing.
bool ProbeConfig::fillElementBlock(unsigned char *block) const
{
    hmi::param::ParamLocker locker;
    if (!block || !m_elementStates->isValid())
        return false;
    const auto words = m_elementStates->flags();
    static_assert(sizeof(words) == kElementBlockSize, "one bit per element position");
    // The words are copied as they lie in memory, so position 0 is the lowest bit of the first
    // 32-bit word in the machine's own byte order.
    std::memcpy(block, words.data(), sizeof(words));
    return true;
}

void ProbeConfig::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    const unsigned stored = hmi::param::readXmlVersion(element);
    // A record of the current version needs no change and is read without the cost of a copy.
    if (stored == version()) {
        Param::readXml(element);
        return;
    }
    // QDomElement copies share their node, so the edits below would reach the caller's document
    // without this deep clone. Versions above 2 that differ from the current one are read from the
    // clone unchanged.
    QDomElement copy = element.cloneNode(true).toElement();
    if (stored <= 2) {
        if (m_conventional) {
            // A conventional probe kept its offset across the array in the
            // wedge's side distance since; the offset along it is dropped.
            const QString value = QString::fromLatin1(kProbeValueAttribute);
            const QDomElement along = copy.firstChildElement(QStringLiteral("elementOffsetDim1"));
            if (!along.isNull())
                copy.removeChild(along);
            const QDomElement across = copy.firstChildElement(QStringLiteral("elementOffsetDim2"));
            // Read in the C locale, so the decimal point does not depend on the user's settings. A
            // missing element also yields the default text, so the offset is then 0.
            const double offset =
                QLocale::c().toDouble(across.attribute(value, QString::fromLatin1(kProbeDefaultOffsetText)));
            if (!across.isNull())
                copy.removeChild(across);
            // A step that finds nothing gives a null element, and asking that for a child gives
            // null again, so one check at the end covers the whole chain.
            QDomElement side = copy.firstChildElement(QStringLiteral("wedges"))
                                   .firstChildElement()
                                   .firstChildElement(QStringLiteral("probeSideDistance"));
            if (!side.isNull()) {
                const double distance = QLocale::c().toDouble(side.attribute(value));
                // A distance of 12.5 and an offset of 1.5 are stored as "14". Six significant
                // digits are kept.
                side.setAttribute(value, QLocale::c().toString(distance + offset, 'g', 6));
            }
        }
        // Set for both probe kinds, although only a conventional one has its offsets moved above.
        copy.setAttribute(upgradedAttribute(), upgradedAttributeValue());
    }
    Param::readXml(copy);
}
