// The probe: its members in their order with their rows, the variants'
// element counts, the geometry limits refused (set or read), the computed
// counts and apertures, the read-only and kind rules, the wedge and the
// probe's validation, and the XML round trip of a probe list.

#include "config/configroot.h"
#include "config/probe/elementgeometrynode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"
#include "config/registeredtypes.h"
#include "config/separatereceiverflag.h"
#include "config/structurenodes/refcountedpairnode.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/doublevalueleafdeltacompanion.h"

#include "support/hexception.h"
#include "support/unitname.h"

#include "../entryrow.h"
#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/probewedge.h"
#include "common/temporaryprofilefolder.h"

#include <QDomDocument>

#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

using namespace entryrow;
using namespace probeentries;

// The probes here hang in a list outside a configuration. Tests that depend on an instrument
// profile or on a part build a configuration of their own.
class ProbeConfigTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        probes = new ProbeList(root(), QStringLiteral("probes"));
    }

    // Takes a lock of its own. Without an outer one the new probe is committed when the call
    // returns; under an outer lock it belongs to that transaction. The result is null if the list
    // returns no probe of this class.
    ProbeConfig *add(const QString &type)
    {
        ParamLocker locker;
        return dynamic_cast<ProbeConfig *>(probes->append(type));
    }

    // Locks by itself, so it can be called inside a transaction or outside one. An unknown key is
    // reported and null is returned, as an assertion that leaves the function cannot be used where
    // a value is returned.
    static Leaf *member(ProbeConfig *probe, const char *key)
    {
        ParamLocker locker;
        auto *found = qobject_cast<Leaf *>(probe->child(QLatin1String(key)));
        EXPECT_TRUE(found) << key;
        return found;
    }

    // Gives the value as it stands now, including one that is still pending in an open
    // transaction.
    static QVariant valueOf(ProbeConfig *probe, const char *key) { return member(probe, key)->variantValue(); }

    // Sets the value in a transaction of its own; false when the validation
    // at its end refuses it, the message then holding the reason.
    static bool commit(ProbeConfig *probe, const char *key, const QVariant &value, QString *message = nullptr)
    {
        ParamLocker locker;
        Leaf *leaf = member(probe, key);
        leaf->setValueFromVariant(value);
        QString reason = QStringLiteral("");
        // Validity is asked while the new value is still in place. The message is copied out
        // before the rejection, so the caller gets the reason for the refused value and not for
        // the restored one.
        const bool valid = leaf->isValid(&reason);
        if (message)
            *message = reason;
        // A refused value undoes the whole transaction: members that read
        // the value while it stood (the element states read the element
        // total) compute again from the restored one.
        if (!valid)
            hmi::param::ParamSys::rejectPendingChanges();
        return valid;
    }

    ProbeList *probes = nullptr;
};

TEST_F(ProbeConfigTest, membersAnswerTheirRowsInTheOrderOfConstruction)
{
    const QVariant no = false;
    const QVariant yes = true;
    const QString none;
    using P = ProbeConfig;
    // The rows stand in the order in which the probe builds its members, because the expected
    // order of the children is derived from them further down. The pitches have the element sizes
    // as their lower bounds, and the pulse width ends at two periods of the default frequency.
    const std::vector<EntryRow> rows = {
        entry<P::ReadOnly>("readOnly", "Read only", 0, 1, no, yes, no, yes),
        entry<P::Index>("index", nullptr, 0, 1, 0u, kUnsignedLargest, 0u, 1u),
        entry<P::Type>("type", "Type", 0, 1, choice<FiveWayChoiceD>(0), choice<FiveWayChoiceD>(4),
                       choice<FiveWayChoiceD>(0), choice<FiveWayChoiceD>(1)),
        entry<P::DualElement>("dualElement", "Dual element", 0, 1, no, yes, no, yes),
        entry<P::Mode>("mode", "Mode", 0, 1, choice<ThreeWayChoiceO>(0), choice<ThreeWayChoiceO>(2),
                       choice<ThreeWayChoiceO>(0), choice<ThreeWayChoiceO>(1)),
        entry<P::Manufacturer>("manufacturer", "Manufacturer", 0, 1, none, none, none, none, 9999),
        entry<P::Frequency>("frequency", "Frequency", 0, 1, 1.0e5, 5.0e7, kFrequency, 1.0, 2, Unit::Hertz),
        entry<P::ExtendedAperture>("extendedAperture", "Extended aperture", 0, 1, no, yes, no, yes),
        entry<P::Model>("model", "Model", 0, 1, none, none, none, none, 9999),
        entry<P::Serial>("serial", "Serial number", 0, 1, none, none, none, none, 9999),
        entry<P::CatalogueReference>("catalogueReference", "Catalogue reference", 0, 1, none, none, none, none, 9999),
        entry<P::PulseType>("pulseType", "Pulse type", 0, 1, choice<TwoWayChoiceS>(0), choice<TwoWayChoiceS>(1),
                            choice<TwoWayChoiceS>(0), choice<TwoWayChoiceS>(1)),
        // Two periods of the default frequency are the longest pulse.
        entry<P::PulseWidth>("pulseWidth", "Pulse width", 0x09, 1, 0.0, 2.0e6 / kFrequency, 0.0, 1.0, 10,
                             Unit::Microsecond),
        entry<P::ElementSizeDim1>("elementSizeDim1", "Element length", 0, 1, kElementStep, kLargest, kElementSize,
                                  kElementStep, 2, Unit::Millimetre),
        entry<P::ElementSizeDim2>("elementSizeDim2", "Element width", 0, 1, kElementStep, kLargest, kElementSecondSize,
                                  kElementStep, 2, Unit::Millimetre),
        entry<P::ElementOffsetDim1>("elementOffsetDim1", "Offset (along)", 0, 1, 0.0, kLargest, kElementOffset,
                                    kElementStep, 2, Unit::Millimetre),
        entry<P::ElementOffsetDim2>("elementOffsetDim2", "Offset (across)", 0, 1, 0.0, kLargest, kElementOffset,
                                    kElementStep, 2, Unit::Millimetre),
        entry<P::ElementPitchDim1>("elementPitchDim1", "Pitch (along)", 0, 1, kElementSize, kLargest,
                                   kElementPitchFirst, kElementStep, 2, Unit::Millimetre),
        entry<P::ElementPitchDim2>("elementPitchDim2", "Pitch (across)", 0, 1, kElementSecondSize, kLargest,
                                   kElementSecondSize, kElementStep, 2, Unit::Millimetre),
        entry<P::NbElementsDim1>("nbElementsDim1", "Elements (along)", 0, 1, 1u, 128u, 32u, 1u),
        entry<P::NbElementsDim2>("nbElementsDim2", "Elements (across)", 0, 1, 1u, 128u, 2u, 1u),
        entry<P::NbElements>("nbElements", "Elements", 0, 1, 0u, kUnsignedLargest, 0u, 1u),
        entry<P::FirstElement>("firstElement", "First element", 0, 1, 0u, 64u, 0u, 1u),
        entry<P::Width>("width", "Width", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<P::Length>("length", "Length", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<P::ElementLayout>("elementLayout", "Layout", 0, 1, choice<EightWayChoiceA>(0), choice<EightWayChoiceA>(7),
                                choice<EightWayChoiceA>(0), choice<EightWayChoiceA>(1)),
        entry<P::NearField>("nearField", "Near field", 0, 1, 0.0, kLargest, 0.0, 1.0, 2, Unit::Millimetre),
        entry<P::HasIntegratedWedge>("hasIntegratedWedge", "Integrated wedge", 0, 1, no, yes, no, yes),
        entry<P::EzDgsReferenceBlock>("ezDGSReferenceBlock", "Reference block", 0x01, 1, choice<ThreeWayChoiceN>(0),
                                      choice<ThreeWayChoiceN>(2), choice<ThreeWayChoiceN>(0),
                                      choice<ThreeWayChoiceN>(1)),
        entry<P::EzDgsDeltaVk>("ezDGSDeltaVk", "Reference value", 0x01, 1, -80.0, 80.0, 0.0, 1.0, 2, Unit::Decibel),
    };
    // The two-row kind is used, so that the members of the second dimension also have values and
    // limits of their own: two elements across, and a pitch bounded by the element width.
    ProbeConfig *probe = add(ProbeVariantBeta::typeName());
    ASSERT_TRUE(probe);
    ParamLocker locker;
    checkEntries(probe, rows);
    // Collects the names in the order the probe holds its children, for the comparison with the
    // order of the rows.
    const QStringList keys = [&] {
        QStringList names;
        for (const Param *child : probe->children())
            names << child->objectName();
        return names;
    }();
    QStringList expected;
    for (const EntryRow &row : rows)
        expected << QLatin1String(row.key);
    // Members without a row of their own are put before a neighbour that has one. The sequence of
    // these calls matters, since some refer to names inserted earlier: around the near field they
    // lead to elementStates, wedgePos, elementGeometry, name, nearField.
    expected.insert(expected.indexOf(QStringLiteral("hasIntegratedWedge")), QStringLiteral("wedges"));
    expected.insert(expected.indexOf(QStringLiteral("ezDGSReferenceBlock")), QStringLiteral("dgsData"));
    expected.insert(expected.indexOf(QStringLiteral("nearField")), QStringLiteral("elementGeometry"));
    expected.insert(expected.indexOf(QStringLiteral("elementGeometry")), QStringLiteral("elementStates"));
    expected.insert(expected.indexOf(QStringLiteral("nearField")), QStringLiteral("name"));
    expected.insert(expected.indexOf(QStringLiteral("manufacturer")), QStringLiteral("userType"));
    expected.insert(expected.indexOf(QStringLiteral("manufacturer")), QStringLiteral("connector"));
    expected.insert(expected.indexOf(QStringLiteral("elementGeometry")), QStringLiteral("wedgePos"));
    EXPECT_EQ(keys, expected);
    // The number written with a stored probe. Reading compares a document's number with fixed
    // older ones, so a change here concerns the stored form as well.
    EXPECT_EQ(probe->version(), 9u);
}

TEST_F(ProbeConfigTest, variantsStartWithTheirElementCounts)
{
    // The expected element counts, the channel kind and the number of the probe's type, which runs
    // from 0 to 4 through the table.
    struct Case
    {
        QString type;
        unsigned dim1;
        unsigned dim2;
        bool conventional;
        int kind;
    };
    const Case cases[] = {
        {ProbeConfig::typeName(), 32, 1, false, 0},      {ProbeVariantAlpha::typeName(), 32, 1, false, 1},
        {ProbeVariantBeta::typeName(), 32, 2, false, 2}, {ProbeVariantGamma::typeName(), 1, 1, true, 3},
        {ProbeVariantDelta::typeName(), 1, 1, true, 4},
    };
    for (const Case &c : cases) {
        // The five probes stay in the list together: three are phased-array and two conventional,
        // which is within the limits of the instrument.
        ProbeConfig *probe = add(c.type);
        ASSERT_TRUE(probe) << c.type.toStdString();
        EXPECT_EQ(valueOf(probe, "nbElementsDim1").toUInt(), c.dim1) << c.type.toStdString();
        EXPECT_EQ(valueOf(probe, "nbElementsDim2").toUInt(), c.dim2) << c.type.toStdString();
        // The total is the product of the two counts, for example 32 x 2 = 64 for the two-row kind
        // and 1 for a conventional one.
        EXPECT_EQ(valueOf(probe, "nbElements").toUInt(), c.dim1 * c.dim2) << c.type.toStdString();
        EXPECT_EQ(valueOf(probe, "firstElement").toUInt(), 0u);
        EXPECT_EQ(probe->isConventional(), c.conventional);
        EXPECT_EQ(int(valueOf(probe, "type").value<FiveWayChoiceD>()), c.kind) << c.type.toStdString();
        EXPECT_EQ(valueOf(probe, "elementSizeDim1").toDouble(),
                  c.conventional ? kConventionalElementSize : kElementSize);
        EXPECT_EQ(isKindTwoVirtual(*probe), c.kind == 2);
        // Only the last kind starts in the second mode; the others start in the first.
        EXPECT_EQ(int(valueOf(probe, "mode").value<ThreeWayChoiceO>()), c.kind == 4 ? 1 : 0) << c.type.toStdString();
        QString message = QStringLiteral("");
        // The lock is opened after the probe was added, so the validity is judged on a committed
        // probe with its default values.
        ParamLocker locker;
        EXPECT_TRUE(probe->isValid(&message)) << c.type.toStdString() << ": " << message.toStdString();
    }
}

TEST_F(ProbeConfigTest, geometryAtItsLimitsIsRefusedWithTheMembersMessage)
{
    // The type is a short word here and is resolved to the class name in the loop. The last field
    // says whether the value passes the validation at the end of its transaction.
    struct Case
    {
        const char *type;
        const char *key;
        QVariant value;
        bool accepted;
    };
    const QString alpha = ProbeVariantAlpha::typeName();
    const QString beta = ProbeVariantBeta::typeName();
    // Many rows come in pairs around a limit. A pitch equal to the element size passes and one
    // 0.05 below fails. With two rows, 64 along make the 128 elements an instrument addresses and
    // 128 along make 256. With 64 elements a start at 64 ends exactly at 128, while 65 would pass
    // it.
    const Case cases[] = {
        {"beta", "elementPitchDim1", 0.0, false},
        {"beta", "elementPitchDim1", -0.6, false},
        {"beta", "elementPitchDim1", kElementSize - 0.05, false}, // below the element size
        {"beta", "elementPitchDim1", kElementSize, true},
        {"beta", "elementPitchDim2", 0.0, false},
        {"alpha", "elementPitchDim2", 0.0, true}, // one row: no pitch across
        {"beta", "elementSizeDim1", 0.0, false},
        {"beta", "nbElementsDim1", 129u, false},
        {"beta", "nbElementsDim1", 0u, false},
        {"beta", "nbElementsDim1", 128u, false}, // 128 x 2 rows: more than the instrument addresses
        {"beta", "nbElementsDim1", 64u, true},
        {"alpha", "nbElementsDim1", 128u, true},
        {"alpha", "nbElementsDim2", 2u, false}, // a one-row probe holds one row
        {"beta", "nbElementsDim2", 3u, true},
        {"beta", "firstElement", 65u, false}, // 64 elements from 65 pass 128
        {"beta", "firstElement", 64u, true},
        {"beta", "frequency", 0.0, false},
    };
    for (const Case &c : cases) {
        // Each row has a new probe, so an accepted value does not move the limits for the next
        // one.
        ProbeConfig *probe = add(QLatin1String(c.type) == QLatin1String("alpha") ? alpha : beta);
        // Read before the attempt, to compare with what the probe holds after a refusal.
        const QVariant kept = valueOf(probe, c.key);
        QString message;
        EXPECT_EQ(commit(probe, c.key, c.value, &message), c.accepted)
            << c.type << " " << c.key << " " << c.value.toString().toStdString();
        // A refusal has two sides: the value in force is the earlier one again, and the message
        // carries the label a user sees for the member.
        if (!c.accepted) {
            EXPECT_EQ(valueOf(probe, c.key), kept) << c.key << ": the committed value stays";
            EXPECT_TRUE(message.contains(member(probe, c.key)->labelText())) << message.toStdString();
        }
        ParamLocker locker;
        probes->remove(probe);
    }
}

TEST_F(ProbeConfigTest, extendedApertureRaisesTheElementLimit)
{
    // The one-row kind is used, so the count along the array is the total and the limit is met
    // without a factor.
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    ASSERT_TRUE(commit(probe, "nbElementsDim1", 64u));
    // The highest first element is the limit less the probe's own elements: 128 - 64 = 64.
    EXPECT_EQ(member(probe, "firstElement")->traits(false).value<Leaf::Traits>().at(1).toUInt(), 64u);
    // The same count is tried before and after the flag, so the flag alone makes the difference.
    // This refusal leaves the 64 in place for the next steps.
    EXPECT_FALSE(commit(probe, "nbElementsDim1", 200u));
    ASSERT_TRUE(commit(probe, "extendedAperture", true));
    // With the flag set the limit is 4096, so the same 64 elements can start as high as 4096 - 64
    // = 4032.
    EXPECT_EQ(member(probe, "firstElement")->traits(false).value<Leaf::Traits>().at(1).toUInt(), 4032u);
    EXPECT_TRUE(commit(probe, "nbElementsDim1", 200u));
    // One element above the raised limit: the flag widens the range and does not remove it.
    EXPECT_FALSE(commit(probe, "nbElementsDim1", 4097u));
}

TEST_F(ProbeConfigTest, aperturesFollowTheElementGeometry)
{
    ProbeConfig *probe = add(ProbeVariantBeta::typeName());
    // 32 elements of 0.5 at 0.6 with 0.3 on both sides.
    EXPECT_DOUBLE_EQ(valueOf(probe, "length").toDouble(), 32 * 0.5 + 31 * 0.1 + 0.6);
    // The default pitch across equals the element width, so there is no gap between the two rows.
    EXPECT_DOUBLE_EQ(valueOf(probe, "width").toDouble(), 2 * 10.0 + 0.6);
    // With a single element neither pitch nor gap enters, and 0.5 + 0.6 = 1.1 remains.
    ASSERT_TRUE(commit(probe, "nbElementsDim1", 1u));
    EXPECT_DOUBLE_EQ(valueOf(probe, "length").toDouble(), 0.5 + 2 * 0.3) << "one element: no pitch";
    // A smaller element lowers the smallest pitch allowed but leaves the pitch itself where it
    // was. The commit of 5.0 further down passes only because the minimum has moved.
    ASSERT_TRUE(commit(probe, "elementSizeDim2", 5.0));
    EXPECT_EQ(valueOf(probe, "elementPitchDim2").toDouble(), kElementSecondSize) << "only its minimum follows";
    EXPECT_TRUE(commit(probe, "elementPitchDim2", 5.0));
    // The one element along times the two rows, computed again after the changes above.
    EXPECT_EQ(valueOf(probe, "nbElements").toUInt(), 2u);
}

TEST_F(ProbeConfigTest, readOnlyAndKindRulesDecideWhatIsEditableAndEnabled)
{
    // One probe of each channel kind, since most of these rules give opposite answers for the two.
    ProbeConfig *phased = add(ProbeVariantAlpha::typeName());
    ProbeConfig *conventional = add(ProbeVariantGamma::typeName());
    // The flag cannot be edited by a user on any terms; it is there for the code that loads a
    // probe.
    EXPECT_EQ(member(phased, "readOnly")->editState(), Param::LockedEdit);
    EXPECT_FALSE(member(phased, "nearField")->isEnabled());
    EXPECT_TRUE(member(conventional, "nearField")->isEnabled());
    EXPECT_FALSE(member(conventional, "elementPitchDim1")->isEnabled());
    EXPECT_FALSE(member(phased, "mode")->isEnabled());
    EXPECT_FALSE(member(phased, "ezDGSReferenceBlock")->isEnabled());
    EXPECT_FALSE(member(phased, "ezDGSDeltaVk")->isEnabled());
    // Members that the flag locks. They are checked before and after it is set, to show that the
    // flag and nothing else locks them.
    const char *const locked[] = {"manufacturer",       "model",   "frequency", "elementSizeDim1", "elementOffsetDim2",
                                  "hasIntegratedWedge", "userType"};
    for (const char *key : locked)
        EXPECT_TRUE(member(conventional, key)->isEditable()) << key;
    // Editors of the locked members hear of the flag through them.
    for (const char *key : {"manufacturer", "frequency", "model", "elementSizeDim1", "elementSizeDim2",
                            "elementOffsetDim1", "elementOffsetDim2", "hasIntegratedWedge"})
        EXPECT_TRUE(member(conventional, key)->watchedParams().contains(member(conventional, "readOnly"))) << key;
    // Whether or not the value counts as valid, the flag must still be off: a later transaction of
    // the ordinary kind cannot switch it on.
    EXPECT_FALSE(commit(conventional, "readOnly", true) && valueOf(conventional, "readOnly").toBool())
        << "the flag is locked to the transaction that made it";
    {
        // As the loader of the probe database sets it.
        ParamLocker locker;
        // Claiming the flag makes the current transaction its owner, and only then does the setter
        // take the value. The claim has to come first.
        member(conventional, "readOnly")->claimForCurrentTransaction();
        ASSERT_TRUE(member(conventional, "readOnly")->setValueFromVariant(true));
    }
    ASSERT_TRUE(conventional->isReadOnly());
    for (const char *key : locked)
        EXPECT_FALSE(member(conventional, key)->isEditable()) << key;
    // The near field was enabled for this probe above. The flag locks the editing and not the
    // enabling.
    EXPECT_FALSE(member(conventional, "nearField")->isEditable());
    // The serial number stays open on a locked probe.
    EXPECT_TRUE(member(conventional, "serial")->isEditable());
    EXPECT_FALSE(member(conventional, "ezDGSReferenceBlock")->isEnabled()) << "the probe has no wedge";
    struct WedgeCase
    {
        QString type;
        bool enables;
    };
    // Having a wedge is not enough to enable the reference members: the first class leaves them
    // disabled and the second enables them.
    const WedgeCase wedges[] = {{WedgeVariantAlpha::typeName(), false}, {WedgeParams::typeName(), true}};
    for (const WedgeCase &w : wedges) {
        {
            // The inner scope commits the new wedge before the members are asked.
            ParamLocker locker;
            setProbeWedgeClass(conventional, w.type);
        }
        EXPECT_EQ(member(conventional, "ezDGSReferenceBlock")->isEnabled(), w.enables) << w.type.toStdString();
        EXPECT_EQ(member(conventional, "ezDGSDeltaVk")->isEnabled(), w.enables) << w.type.toStdString();
    }
}

TEST_F(ProbeConfigTest, firstElementIsChosenOnlyAmongTwoOrMorePhasedArrayProbes)
{
    // The first two probes are one of each channel kind, which gives the phased-array probe nobody
    // to share the instrument with.
    ProbeConfig *first = add(ProbeVariantAlpha::typeName());
    ProbeConfig *conventional = add(ProbeVariantGamma::typeName());
    EXPECT_FALSE(member(first, "firstElement")->isEnabled()) << "the conventional probe does not count";
    // Adding this probe changes the answer for the first one as well, without the first being
    // touched.
    ProbeConfig *second = add(ProbeVariantBeta::typeName());
    EXPECT_TRUE(member(first, "firstElement")->isEnabled());
    EXPECT_TRUE(member(second, "firstElement")->isEnabled());
    EXPECT_FALSE(member(conventional, "firstElement")->isEnabled());
}

TEST_F(ProbeConfigTest, wedgeIsTheFirstOfTheListAndItsAbsenceIsReportedNotInvalid)
{
    // A new probe of this kind holds the contact wedge, so there is an object to return although
    // the probe counts as having no wedge.
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    EXPECT_EQ(probe->wedgeList(), probe->wedgeSlot());
    EXPECT_EQ(probe->wedge(), probe->wedgeList()->childAt(0)) << "the contact wedge it is made with";
    EXPECT_FALSE(probe->hasWedge());
    QString message = QStringLiteral("");
    {
        ParamLocker locker;
        // A contact probe is a complete probe: the missing real wedge must not make it invalid.
        EXPECT_TRUE(probe->isValid(&message)) << message.toStdString();
        setProbeWedgeClass(probe, WedgeVariantAlpha::typeName());
    }
    // After the change of class the wedge is asked for again and is still the first and only entry
    // of the list.
    EXPECT_EQ(probe->wedge(), probe->wedgeList()->childAt(0));
    EXPECT_TRUE(probe->hasWedge());
    ParamLocker locker;
    // Empties the list by force, a state that the probe does not reach by its own changes of
    // wedge.
    probe->wedgeList()->remove(probe->wedge());
    // The accessor throws rather than returning null, so callers need no check on its result but
    // must expect the exception.
    try {
        probe->wedge();
        ADD_FAILURE() << "a list that lost its wedge has none";
    } catch (const HException &e) {
        // The code puts the case down to the stored file, and the message names the probe, so that
        // it can be found in a configuration with several.
        EXPECT_EQ(e.code(), HException::FileFormat);
        EXPECT_TRUE(e.message().contains(probe->objectName())) << e.message().toStdString();
    }
    // This question can be asked in any state: on an empty list it answers no and does not throw.
    EXPECT_FALSE(probe->hasWedge());
}

TEST_F(ProbeConfigTest, frameChainStartsAtTheWedgeOrIsTheIdentity)
{
    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    // Only the address matters. It stands for the caller's context, which the chain has to carry
    // along unchanged.
    int context = 0;
    const hmi::param::FrameChain without = probe->wedgeFrameChain(&context);
    EXPECT_EQ(without.first, hmi::param::FrameChain::identity().first) << "a contact probe";
    // A contact probe is an ordinary case for the chain, so falling back to the identity must not
    // leave an error in the log.
    EXPECT_EQ(takeLoggedErrors(), QStringList());
    {
        // The class change is committed in its own scope before the chain is built from the new
        // wedge.
        ParamLocker locker;
        setProbeWedgeClass(probe, WedgeParams::typeName());
    }
    const hmi::param::FrameChain chain = probe->wedgeFrameChain(&context);
    // The chain begins with the frame that places the probe in its wedge, so points of the probe
    // pass through the wedge first.
    EXPECT_EQ(chain.first, probe->wedge()->probeFrame());
    EXPECT_EQ(chain.context, &context);
}

// The elements lie on the array centred on the probe, in rows, numbered
// along the first dimension first; on a wedge they follow the probe's
// frame in it.
TEST_F(ProbeConfigTest, elementGeometryPlacesEveryElementOnTheArrayAndOnTheWedge)
{
    ProbeConfig *probe = add(ProbeVariantBeta::typeName());
    ASSERT_TRUE(probe);
    ParamLocker locker;
    ElementGeometryNode *geometry = probe->elementGeometry();
    // The expected positions are built from the probe's own members, so the checks hold for other
    // default sizes too.
    const double size1 = valueOf(probe, "elementSizeDim1").toDouble();
    const double size2 = valueOf(probe, "elementSizeDim2").toDouble();
    const double pitch1 = valueOf(probe, "elementPitchDim1").toDouble();
    const double pitch2 = valueOf(probe, "elementPitchDim2").toDouble();
    const double offset1 = valueOf(probe, "elementOffsetDim1").toDouble();
    const double length = valueOf(probe, "length").toDouble();

    const hmi::param::RayPathWorkspace &elements = geometry->probeElements();
    // The two-row kind starts with 32 x 2 elements, and the centres hold three numbers for each of
    // them.
    ASSERT_EQ(elements.elementCount(), 64);
    ASSERT_EQ(elements.centres.size(), 3 * 64);
    const hmi::param::RayPathElementEntry &first = elements.entries.first();
    // An entry keeps two opposite corners of its element. The first corner starts at half the
    // length to the left of the centre, plus the margin: with a length of 19.7 and a margin of 0.3
    // that is -9.55.
    EXPECT_DOUBLE_EQ(first.first.x(), -0.5 * length + offset1);
    EXPECT_DOUBLE_EQ(first.second.x() - first.first.x(), size1);
    EXPECT_DOUBLE_EQ(first.second.y() - first.first.y(), size2);
    // Neighbours in the list are neighbours along the array, one pitch apart. Entry 32 is the
    // first one of the second row and differs from entry 0 by the pitch across.
    EXPECT_DOUBLE_EQ(elements.entries[1].first.x() - first.first.x(), pitch1);
    EXPECT_DOUBLE_EQ(elements.entries[32].first.y() - first.first.y(), pitch2) << "the second row";
    // The numbers count on from 0 across the rows, so the second element of the second row is 33.
    EXPECT_EQ(elements.entries[33].elementId, 33);
    // Centred: the first and the last element mirror each other.
    EXPECT_NEAR(elements.centres[0], -elements.centres[3 * 63], 1e-12);
    // The same mirror holds across the rows; element 63 is the last of the second row.
    EXPECT_NEAR(elements.centres[1], -elements.centres[3 * 63 + 1], 1e-12);
    EXPECT_TRUE(geometry->wedgeElements().entries.isEmpty()) << "no wedge yet";

    // Changing a member is enough: the geometry computes again when it is next read and then has
    // 16 x 2 = 32 elements.
    member(probe, "nbElementsDim1")->setValueFromVariant(16u);
    EXPECT_EQ(geometry->probeElements().elementCount(), 32);

    setProbeWedgeClass(probe, WedgeParams::typeName());
    WedgeParams *wedge = probe->wedge();
    // With a real wedge the second set of elements is filled, one placed element for each of the
    // probe's.
    const hmi::param::RayPathWorkspace &placed = geometry->wedgeElements();
    ASSERT_EQ(placed.elementCount(), 32);
    // The frame is brought up to date before its matrix is read directly, as the expected position
    // would otherwise come from the state before the wedge changed.
    wedge->probeFrame()->updateIfNeeded();
    // The elements lie in the probe's plane, hence the height of 0 before the mapping. The matrix
    // works in single precision, which is why the results are compared with a tolerance.
    const QVector3D expected = wedge->probeFrame()->matrix().map(
        QVector3D(float(geometry->probeElements().centres[0]), float(geometry->probeElements().centres[1]), 0.0f));
    EXPECT_NEAR(placed.centres[0], expected.x(), 1e-5);
    EXPECT_NEAR(placed.centres[2], expected.z(), 1e-5);

    // The node is first made current, so that the mark found after the next change can only come
    // from that change.
    geometry->updateIfNeeded();
    ASSERT_FALSE(geometry->isDirty());
    wedge->lwVelocity()->setValue(wedge->lwVelocity()->value() + 0.1);
    EXPECT_TRUE(geometry->isDirty()) << "the wedge's members are inputs of the geometry";

    // The height is copied as a number, since the workspace is computed anew after the wedge
    // changes.
    const double before = geometry->wedgeElements().centres[2];
    // Raising the back height by 3 lifts the first element by the same 3, so the change passes
    // from the wedge through the probe's frame to the element centres.
    wedge->backHeight()->setValue(wedge->backHeight()->value() + 3.0);
    EXPECT_NEAR(geometry->wedgeElements().centres[2], before + 3.0, 1e-4) << "the wedge lifts the probe";
}

// An instrument without channels of a probe's kind cannot drive it: the
// probe is refused with the reason; the other kind is unaffected.
TEST_F(ProbeConfigTest, probesNeedAChannelOfTheirKindOnTheInstrument)
{
    // The properties go into the profile of the instrument; the reason is the part of the message
    // that tells which kind of channel is absent.
    struct Case
    {
        const char *properties;
        QString type;
        bool valid;
        const char *reason;
    };
    // Both kinds are valid on a profile without entries. Each kind is then tried on an instrument
    // that lacks its own channels or those of the other kind, and a single phased-array channel is
    // enough.
    const Case cases[] = {
        {"", ProbeVariantAlpha::typeName(), true, ""},
        {"", ProbeVariantGamma::typeName(), true, ""},
        {"phasedArrayChannels=0\n", ProbeVariantBeta::typeName(), false, "no phased-array channel"},
        {"phasedArrayChannels=0\n", ProbeVariantGamma::typeName(), true, ""},
        {"conventionalChannels=0\n", ProbeVariantDelta::typeName(), false, "no conventional channel"},
        {"conventionalChannels=0\nphasedArrayChannels=1\n", ProbeVariantAlpha::typeName(), true, ""},
    };
    TemporaryProfileFolder profiles;
    Param *file = nullptr;
    {
        // The common parent is made in a transaction of its own, so it is committed and outlives
        // the rounds below.
        ParamLocker locker;
        file = new Param(root(), QStringLiteral("file"));
    }
    int count = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.properties) + c.type.toStdString());
        // A new name for each row gives each configuration its own profile, which has to be
        // written before the configuration is built.
        const QString id = QStringLiteral("channels%1").arg(++count);
        ASSERT_TRUE(profiles.write(id, c.properties));
        ParamLocker locker;
        auto *configuration = new ConfigRoot(file, id, id);
        // The probe can be added even where no channel drives it. The refusal comes from the
        // validation and not from the list.
        auto *probe = dynamic_cast<ProbeConfig *>(configuration->probes()->append(c.type));
        ASSERT_TRUE(probe);
        QString message = QStringLiteral("");
        EXPECT_EQ(probe->isValid(&message), c.valid) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        if (!c.valid) {
            // The path is asked for, not merely the name, so the message shows which probe of
            // which configuration is meant.
            EXPECT_TRUE(message.contains(probe->path())) << message.toStdString();
            QString *none = nullptr;
            EXPECT_FALSE(probe->isValid(none)) << "no message wanted";
        }
        // Deleted while the lock is still held, so a refused probe is gone before the transaction
        // is judged as a whole.
        delete configuration;
    }
    ParamLocker locker;
    delete file;
}

TEST_F(ProbeConfigTest, theUserTypeAndTheNameFollowTheKindAndTheSecondElement)
{
    // The last two fields give the computed user type and the text shown for it, which is also the
    // end of the probe's name.
    struct Case
    {
        QString type;
        bool dualElement;
        int userType;
        const char *label;
    };
    // The base class counts as a phased-array probe. A second element changes the user type of the
    // last kind only; the other conventional kind stays the same with it.
    const Case cases[] = {
        {ProbeConfig::typeName(), false, PhasedArrayUserType, "Phased array"},
        {ProbeVariantAlpha::typeName(), false, PhasedArrayUserType, "Phased array"},
        {ProbeVariantBeta::typeName(), false, TwoRowPhasedArrayUserType, "Two-row phased array"},
        {ProbeVariantGamma::typeName(), false, ConventionalUserType, "Conventional"},
        {ProbeVariantGamma::typeName(), true, ConventionalUserType, "Conventional"},
        {ProbeVariantDelta::typeName(), false, ConventionalSecondModeUserType, "Conventional, second mode"},
        {ProbeVariantDelta::typeName(), true, DualElementUserType, "Dual element"},
    };
    // One probe at a time: the instrument takes six, four of a kind.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString() + (c.dualElement ? " dual" : ""));
        ProbeConfig *probe = add(c.type);
        ASSERT_TRUE(probe);
        // The name is kept from before the second element is switched on, to see whether it
        // follows.
        const QString before = probe->computedLabel();
        if (c.dualElement) {
            // Committed before the user type is read, so the computed value comes from a validated
            // state of the probe.
            ASSERT_TRUE(commit(probe, "dualElement", true));
        }
        EXPECT_EQ(int(probe->userTypeMember()->value()), c.userType);
        EXPECT_EQ(probe->userTypeMember()->displayText(), QLatin1String(c.label));
        EXPECT_TRUE(probe->userTypeMember()->isValid()) << "a computed user type is never refused";
        EXPECT_TRUE(probe->isValid());
        const QString name = probe->computedLabel();
        // The number in the name is the probe's place in the list counted from 0, and the probe is
        // alone here.
        EXPECT_TRUE(name.contains(QString::number(0))) << name.toStdString();
        EXPECT_TRUE(name.endsWith(QLatin1String(c.label))) << name.toStdString();
        // The name contains the text of the user type, so it changes exactly where that type does.
        // A second element on the other conventional kind leaves it as it was.
        EXPECT_EQ(name != before, c.dualElement && c.userType == DualElementUserType) << name.toStdString();
        ParamLocker locker;
        probes->remove(probe);
    }
    // The name follows the probe's place in the list.
    ProbeConfig *first = add(ProbeVariantAlpha::typeName());
    ProbeConfig *last = add(ProbeVariantGamma::typeName());
    ParamLocker locker;
    // Holds the text from before the removal; the probe computes a new one as soon as its place
    // changes.
    const QString wasLast = last->computedLabel();
    EXPECT_TRUE(wasLast.contains(QString::number(1))) << wasLast.toStdString();
    // The place moves from 1 to 0 at once, within the same transaction, although the removed probe
    // was already committed.
    probes->remove(first);
    EXPECT_NE(last->computedLabel(), wasLast);
    EXPECT_TRUE(last->computedLabel().contains(QString::number(0))) << last->computedLabel().toStdString();
}

// The user types offered to the user: never the two-row phased array, and
// only the channel kinds the instrument takes.
TEST_F(ProbeConfigTest, theUserTypesOfferedFollowTheInstrumentsProbeLimits)
{
    // The accepted values are the numbers of the user types: 0 is the phased array, 1 its two-row
    // form, and 2 to 4 are the conventional ones.
    struct Case
    {
        const char *properties;
        std::vector<int> accepted;
    };
    // A limit of 0 takes away the types of that kind, and two zeros leave nothing. Limits above 0
    // offer the full choice, whatever their size.
    const Case cases[] = {
        {"", {0, 2, 3, 4}},
        {"maxConventionalProbes=0\n", {0}},
        {"maxPhasedArrayProbes=0\n", {2, 3, 4}},
        {"maxPhasedArrayProbes=0\nmaxConventionalProbes=0\n", {}},
        {"maxPhasedArrayProbes=1\nmaxConventionalProbes=2\n", {0, 2, 3, 4}},
    };
    TemporaryProfileFolder profiles;
    Param *file = nullptr;
    {
        ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        file = new Param(root(), QStringLiteral("file"));
    }
    int count = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.properties);
        const QString id = QStringLiteral("limits%1").arg(++count);
        ASSERT_TRUE(profiles.write(id, c.properties));
        ParamLocker locker;
        auto *configuration = new ConfigRoot(file, id, id);
        // The conventional probe is added even where the profile allows none. It only serves to
        // ask for the types on offer, and the configuration is deleted before the transaction
        // ends.
        auto *probe = dynamic_cast<ProbeConfig *>(configuration->probes()->append(ProbeVariantGamma::typeName()));
        ASSERT_TRUE(probe);
        std::vector<int> accepted;
        // Runs one past the highest type, so a number outside the range is seen to be refused too.
        // Asking whether a value is accepted sets nothing, and the rounds do not influence each
        // other.
        for (int userType = 0; userType < 6; ++userType) {
            if (probe->userTypeMember()->accept(FiveWayChoiceE(userType)))
                accepted.push_back(userType);
        }
        EXPECT_EQ(accepted, c.accepted);
        delete configuration;
    }
    ParamLocker locker;
    delete file;
}

TEST_F(ProbeConfigTest, invalidMemberMakesTheProbeInvalidWithItsMessage)
{
    ProbeConfig *probe = add(ProbeVariantBeta::typeName());
    ParamLocker locker;
    // A pitch of 0.1 is smaller than the element, and the change stays pending in this test's own
    // lock.
    member(probe, "elementPitchDim1")->setValueFromVariant(0.1);
    QString message = QStringLiteral("");
    EXPECT_FALSE(probe->isValid(&message));
    // The probe passes on the message of the member that fails, so the label of that member is
    // found in it.
    EXPECT_TRUE(message.contains(member(probe, "elementPitchDim1")->labelText())) << message.toStdString();
    // The first call brings the old value back and the second removes the mark of a change. With
    // both done, the end of the transaction has nothing left to refuse.
    member(probe, "elementPitchDim1")->reject();
    member(probe, "elementPitchDim1")->clearChanged();
}

TEST_F(ProbeConfigTest, probeListIsWrittenAndReadBackUnchanged)
{
    ProbeConfig *beta = add(ProbeVariantBeta::typeName());
    ProbeConfig *gamma = add(ProbeVariantGamma::typeName());
    // The changed values differ from the defaults, so a list read back with default values could
    // not pass. The two probes are of different classes, which the reading has to restore as well.
    ASSERT_TRUE(commit(beta, "nbElementsDim1", 16u));
    ASSERT_TRUE(commit(beta, "elementPitchDim1", 0.8));
    ASSERT_TRUE(commit(beta, "manufacturer", QStringLiteral("Acme")));
    ASSERT_TRUE(commit(gamma, "nearField", 12.5));
    // A curve is stored in the diagram under its own key, 2.0 here, and has two points, so the
    // order of points is tested too.
    DoubleListValue curve(2.0);
    curve.append(Point2D(10.0, -6.0));
    curve.append(Point2D(40.0, -18.5));
    DoubleListValueMap diagram;
    diagram.insert(curve.key(), curve);
    ASSERT_TRUE(gamma->dgsData()->setValue(diagram));
    // Written as configuration files store lists: with the elements' classes.
    const QByteArray written = hmi::param::XmlSnapshot(probes, hmi::param::XmlIdentity).bytes();
    ProbeList *fresh = nullptr;
    {
        ParamLocker locker;
        // The second list has the same name as the first, because the name becomes part of the
        // written text that is compared byte for byte. A parent of its own keeps the two apart in
        // the tree.
        fresh = new ProbeList(new Param(root(), QStringLiteral("other")), QStringLiteral("probes"));
    }
    // The text goes through a snapshot of its own, so the list is filled from the bytes alone and
    // shares nothing with the first one.
    hmi::param::XmlSnapshot loaded;
    loaded.setContent(written);
    loaded.restoreInto(fresh);
    // Equal bytes show that nothing is lost or added on the way. The checks below add what equal
    // text cannot show: that the values reach the members.
    EXPECT_EQ(hmi::param::XmlSnapshot(fresh, hmi::param::XmlIdentity).bytes(), written);
    ASSERT_EQ(fresh->childCount(), 2);
    // The cast and the index check the class and the order of the probes that were created while
    // reading.
    auto *copy = dynamic_cast<ProbeConfig *>(fresh->childAt(0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(valueOf(copy, "nbElementsDim1").toUInt(), 16u);
    EXPECT_EQ(valueOf(copy, "elementPitchDim1").toDouble(), 0.8);
    // Only the conventional probe was given a diagram, so the other one must come back without
    // any.
    EXPECT_TRUE(copy->dgsData()->isEmpty());
    auto *conventional = dynamic_cast<ProbeConfig *>(fresh->childAt(1));
    ASSERT_TRUE(conventional);
    EXPECT_EQ(conventional->dgsData()->value(), diagram) << "the probe's own DGS diagram";
}

// The frequency is shown as stored, in Hz, whatever the unit system; edits
// through its companion reach it; a reset takes its channel kind's default.
TEST_F(ProbeConfigTest, theFrequencyShowsAsStoredAndResetsToItsKindsDefault)
{
    ProbeConfig *phased = add(ProbeVariantAlpha::typeName());
    ProbeConfig *conventional = add(ProbeVariantGamma::typeName());
    ParamLocker locker;
    // The imperial system would convert a length, so a frequency that was wrongly treated as one
    // would show here.
    prefs->unitSystem()->setValue(ImperialUnitSystem);
    for (ProbeConfig *probe : {phased, conventional}) {
        Leaf *frequency = member(probe, "frequency");
        EXPECT_EQ(frequency->variantValue().toDouble(), kFrequency) << "a new probe's frequency";
        // Asked without an argument, the leaf gives the object that editors use. With false, as
        // below, it gives a list of its limits and its default.
        auto *shown = dynamic_cast<hmi::param::DoubleValueLeafDeltaCompanion *>(frequency->traits());
        ASSERT_TRUE(shown) << "the frequency has its display source";
        EXPECT_EQ(shown->parentParam(), frequency);
        EXPECT_EQ(shown->value(), kFrequency) << "a frequency is no length";
        EXPECT_EQ(shown->unitCode(), int(Unit::Hertz));
        // The edit is made on the displayed value and must arrive in the leaf without any
        // conversion.
        ASSERT_TRUE(shown->setValue(3.5e6));
        EXPECT_EQ(frequency->variantValue().toDouble(), 3.5e6);
        EXPECT_EQ(shown->value(), 3.5e6);
    }
    // Position 2 of the list is the default. Both new probes started at the same frequency, but
    // the reset value depends on the channel kind.
    EXPECT_EQ(member(phased, "frequency")->traits(false).value<Leaf::Traits>().at(2).toDouble(), kFrequency);
    EXPECT_EQ(member(conventional, "frequency")->traits(false).value<Leaf::Traits>().at(2).toDouble(),
              kConventionalFrequency);
    // The unit system is set back within the same transaction, so the preferences end as they
    // began.
    prefs->unitSystem()->setValue(MetricUnitSystem);
}

// The user types on offer follow the instrument: a probe of a configuration
// computes its user type again when the configuration's flag that follows
// the hardware profile changes; a probe outside one has no such flag.
TEST_F(ProbeConfigTest, theUserTypeFollowsTheConfigurationsProfileFlag)
{
    ParamLocker locker;
    auto *configuration =
        new ConfigRoot(new Param(root(), QStringLiteral("file")), QStringLiteral("config"), QString());
    // A new configuration comes with a probe, which is used here because it stands below the flag
    // it has to follow.
    auto *probe = dynamic_cast<ProbeConfig *>(configuration->probes()->childAt(0));
    ASSERT_TRUE(probe);
    // Reading the value computes it and so clears the mark. Without this step the check after the
    // invalidation would prove nothing.
    probe->userTypeMember()->value();
    ASSERT_FALSE(probe->userTypeMember()->isDirty());
    // The flag is only marked as outdated, not given a new value; that alone must reach the user
    // type.
    configuration->separateReceiver()->invalidate();
    EXPECT_TRUE(probe->userTypeMember()->isDirty());

    // The list of this fixture is outside any configuration. Its probe is made current in the same
    // way and must stay so when the flag is marked again.
    ProbeConfig *alone = add(ProbeVariantAlpha::typeName());
    alone->userTypeMember()->value();
    configuration->separateReceiver()->invalidate();
    EXPECT_FALSE(alone->userTypeMember()->isDirty());
}

TEST_F(ProbeConfigTest, storedGeometryBeyondTheProbeIsRefusedAndTheRestRead)
{
    ProbeConfig *probe = add(ProbeVariantBeta::typeName());
    QDomDocument document;
    // The document carries the present version number, so no conversion for older ones takes part.
    // The two bad values, a pitch of 0 and 300 elements where 128 is the limit, stand between two
    // good ones, which shows that reading goes on after a refusal.
    ASSERT_TRUE(document.setContent(QStringLiteral("<p ver=\"9\"><model value=\"X5\"/>"
                                                   "<elementPitchDim1 value=\"0\"/><nbElementsDim1 value=\"300\"/>"
                                                   "<serial value=\"77\"/></p>")));
    {
        // The scope ends the transaction before the log is looked at, so what the final validation
        // reports is included.
        ParamLocker locker;
        probe->readXml(document.documentElement());
    }
    const QStringList logged = takeLoggedErrors();
    // One error for each refused member, in the order of the document, and none from the
    // validation afterwards, since the refused values were not kept.
    ASSERT_EQ(logged.size(), 2) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged[0].contains(QStringLiteral("elementPitchDim1"))) << logged[0].toStdString();
    EXPECT_TRUE(logged[1].contains(QStringLiteral("nbElementsDim1"))) << logged[1].toStdString();
    // The refused members keep what the probe had before, here the defaults of its kind, while the
    // model and the serial number are taken from the document.
    EXPECT_EQ(valueOf(probe, "elementPitchDim1").toDouble(), kElementPitchFirst);
    EXPECT_EQ(valueOf(probe, "nbElementsDim1").toUInt(), 32u);
    EXPECT_EQ(valueOf(probe, "model").toString(), QStringLiteral("X5"));
    EXPECT_EQ(valueOf(probe, "serial").toString(), QStringLiteral("77"));
}

} // namespace
