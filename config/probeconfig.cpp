/*
 * Builds the parameter tree of one probe and answers questions about its elements, wedge and
 * validity. The constructor creates the leaves in dependency order, hands earlier leaves to the
 * later ones that work from them, and links them with watch(). The pointers it keeps in fields
 * serve the accessors further down. Validation has two stages: preValidate() looks at the
 * instrument's channel count, and validateDetails() asks the members one by one.
 */
#include "config/probeconfig.h"

#include "config/probe/elementgeometrynode.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/registeredtypes.h" // WedgeParams
#include "config/scan/scandeviceproperties.h"

#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

// Applied to each entry of QUILLON_PROBE_ENTRIES, so an entry added to that list gets its class
// definition without another line in this place.
#define QUILLON_PROBE_MEMBER_DEFINITION(Name, Parent, members)                                     \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ProbeConfig, Name, Parent, members)
QUILLON_PROBE_ENTRIES(QUILLON_PROBE_MEMBER_DEFINITION)
#undef QUILLON_PROBE_MEMBER_DEFINITION

namespace {

// Returns the leaf under its concrete type, so that a leaf can be created, reset and stored in one
// expression.
template <typename L>
L *probeMemberWithDefault(L *leaf)
{
    leaf->setValue(leaf->defaultValue());
    return leaf;
}

} // namespace

// The order of creation is part of the logic: a leaf that is passed to another constructor, or
// watched, must exist by then. Moving a line up can hand over a pointer that is not set yet.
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
    auto *mode = new Mode(this, QStringLiteral("mode"));
    m_userType = new UserType(this, QStringLiteral("userType"));
    m_userType->watchProbeMembers(m_dualElement, m_readOnly, mode);
    new Manufacturer(this, QStringLiteral("manufacturer"));
    probeMemberWithDefault(new Frequency(this, QStringLiteral("frequency")));
    m_extendedAperture = new ExtendedAperture(this, QStringLiteral("extendedAperture"));
    new Model(this, QStringLiteral("model"));
    new Serial(this, QStringLiteral("serial"));
    new CatalogueReference(this, QStringLiteral("catalogueReference"));
    new PulseType(this, QStringLiteral("pulseType"));
    new PulseWidth(this, QStringLiteral("pulseWidth"));
    auto *size1 = new ElementSizeDim1(this, QStringLiteral("elementSizeDim1"), kConventionalElementSize, kElementSize);
    auto *size2 =
        new ElementSizeDim2(this, QStringLiteral("elementSizeDim2"), kConventionalElementSize, kElementSecondSize);
    auto *offset1 = new ElementOffsetDim1(this, QStringLiteral("elementOffsetDim1"), 0.0, kElementOffset);
    auto *offset2 = new ElementOffsetDim2(this, QStringLiteral("elementOffsetDim2"), 0.0, kElementOffset);
    // The four leaves have different classes, and a braced list in a range-for needs one element
    // type, hence the casts to the common base.
    for (ElementGeometryLeaf *geometry : {static_cast<ElementGeometryLeaf *>(size1), static_cast<ElementGeometryLeaf *>(size2),
                                          static_cast<ElementGeometryLeaf *>(offset1),
                                          static_cast<ElementGeometryLeaf *>(offset2)}) {
        probeMemberWithDefault(geometry);
        geometry->watch(m_type);
    }
    auto *pitch1 = new ElementPitchDim1(this, QStringLiteral("elementPitchDim1"), kElementPitchFirst, size1,
                                        probemembers::Enabling::PhasedArrayOnly);
    // The second pitch starts from the value that size2 holds at this moment, so this must stay
    // after the loop that gives size2 its default.
    auto *pitch2 = new ElementPitchDim2(this, QStringLiteral("elementPitchDim2"), size2->value(), size2,
                                        probemembers::Enabling::SecondRowOnly);
    for (ElementPitchLeaf *pitch : {static_cast<ElementPitchLeaf *>(pitch1), static_cast<ElementPitchLeaf *>(pitch2)})
        pitch->watch(m_type);
    // Until the leaves are stored, elementsAlong(), elementRows() and firstElement() test these
    // pointers and answer 0, 1 and 0. Anything that asks while the leaves are being built thus
    // gets a defined answer.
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
    // The total is built from both counts and is itself an input of the first element and of the
    // element states, so it stands between them.
    m_total = new NbElements(this, QStringLiteral("nbElements"), count1, count2);
    auto *first = new FirstElement(this, QStringLiteral("firstElement"));
    m_first = first;
    first->watch(m_total);
    first->watch(m_type);
    first->watch(m_extendedAperture);
    // A probe can be built without a parent; there is then nothing more for the first element to
    // watch.
    if (parent)
        first->watch(parent);
    // The width is taken across the rows (the Dim2 leaves) and the length along the elements (the
    // Dim1 leaves). Swapping the two input sets would still compile.
    new Width(this, QStringLiteral("width"), ApertureLeaf::Inputs{count2, size2, pitch2, offset2});
    new Length(this, QStringLiteral("length"), ApertureLeaf::Inputs{count1, size1, pitch1, offset1});
    new ElementLayout(this, QStringLiteral("elementLayout"));
    m_elementStates = new ElementStateNode(this, QStringLiteral("elementStates"), m_total);
    m_elementGeometry = new ElementGeometryNode(this, QStringLiteral("elementGeometry"));
    m_name = new Name(this, QStringLiteral("name"), index, m_userType);
    new NearField(this, QStringLiteral("nearField"));
    m_wedges = new PartGeometryBoundList(this, QStringLiteral("wedges"));
    // The wedge list is created after the geometry node, so it is added as an input here and not
    // passed to the node's constructor.
    m_elementGeometry->addInput(m_wedges);
    new HasIntegratedWedge(this, QStringLiteral("hasIntegratedWedge"));
    auto *referenceBlock = new EzDgsReferenceBlock(this, QStringLiteral("ezDGSReferenceBlock"));
    referenceBlock->watch(m_wedges);
    new EzDgsDeltaVk(this, QStringLiteral("ezDGSDeltaVk"), referenceBlock);

    watch(m_name);
    // Comes after the watches above are set up, so that leaves watching the type are already
    // linked when it is invalidated. Clearing the changed mark has to stay last, because the steps
    // before it set values.
    m_type->invalidate();
    markChanged(false);
}

ProbeConfig::~ProbeConfig() = default;

// The key is built on the first call and lives until the program ends, so callers may keep the
// reference.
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

// Decides from the channel count alone: 0 channels of the probe's own sort gives Invalid, and any
// other count passes the decision on to the detailed check. The sort also selects which property
// key and which default count are used.
int ProbeConfig::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const ScanDeviceProperties properties(this);
    const bool conventional = isConventional();
    const unsigned int channels =
        conventional ? properties.unsignedValue(conventionalChannelsKey(), kDefaultConventionalChannels)
                     : properties.unsignedValue(phasedArrayChannelsKey(), kDefaultPhasedArrayChannels);
    if (channels != 0)
        return hmi::param::PreValidation::CheckDetails;
    // Text is appended only when the caller passes a string that is not null. An empty but
    // non-null string asks for the message; a default-constructed QString does not.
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
        // The wedge list and the element geometry are left out of this check, so a true result
        // says nothing about either of them.
        if (member == m_wedges || member == m_elementGeometry)
            continue;
        // Stops at the first invalid member, so later members are not asked and add nothing to the
        // message.
        if (!member->isValid(message))
            return false;
    }
    return true;
}

// Never returns null: an empty list and a first child of another type both end in the exception.
// Only the first wedge is considered.
WedgeParams *ProbeConfig::wedge() const
{
    hmi::param::ParamLocker locker;
    auto *first = m_wedges->childCount() > 0 ? dynamic_cast<WedgeParams *>(m_wedges->childAt(0)) : nullptr;
    if (!first)
        throw HException(QCoreApplication::translate("ProbeConfig", "The probe %1 has no wedge.").arg(objectName()),
                         HException::FileFormat);
    return first;
}

hmi::param::FrameChain ProbeConfig::wedgeFrameChain(void *context) const
{
    // A missing wedge is turned into the identity chain and two log entries, so callers cannot
    // tell it from a real identity by the result. Exceptions of other types still pass through.
    try {
        return hmi::param::FrameChain(wedge()->probeFrame(), context);
    } catch (const HException &e) {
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

// The sum is formed in 64 bits, since 65536 * 65536 would wrap to 0 in 32 bits and appear to fit.
// With 32 elements along, 2 rows and a first element of 8, 72 is compared with the limit; a sum
// equal to the limit fits.
bool ProbeConfig::elementsFit(unsigned int along, unsigned int rows, unsigned int first) const
{
    const quint64 used = quint64(along) * rows + first;
    return used <= elementLimit();
}

unsigned int ProbeConfig::elementsAlong() const
{
    return m_along ? m_along->value() : 0u;
}

// The fallback is 1 and not 0, as one row is the neutral factor when elements along are multiplied
// by rows.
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
    return probe.probeKind() == 2;
}

bool hasObjectName(const hmi::param::Param &node, const QString &name)
{
    return node.objectName() == name;
}
