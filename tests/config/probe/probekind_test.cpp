// A probe's kind is its class: setting the kind or the user type replaces
// the probe in its list by a probe of another class under the same name and
// in the same place, with its members of the same name and its connector;
// the members that follow the kind take that kind's values.

#include "config/probe/listuniqueintleaf.h"
#include "config/probe/probekindtypename.h"
#include "config/probe/probevariantdelta.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/probekind.h"

#include "support/hexception.h"

#include "common/loggederrors.h"

#include "config/probe/probelistfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// Each case puts probes into the fixture's list with add(), sets a kind or user type through the
// probe's own member, and then reads the outcome from the list. The set can put another object in
// the list, so results are fetched afresh, by position with at() or by name, and comparing that
// pointer with the old one shows whether the probe was replaced. The cases hold a ParamLocker
// around the sets. Values set beforehand show what a replacement carries over and what it
// overwrites.
class ProbeKindTest : public ProbeListTest
{
protected:
    // Gives null where the child is no ProbeConfig, so a result has to be asserted before it is
    // used.
    ProbeConfig *at(int index) const { return dynamic_cast<ProbeConfig *>(probes->childAt(index)); }

    static QVariant valueOf(ProbeConfig *probe, const char *key)
    {
        // The cast is unchecked: the key must name a member that is a Leaf.
        return static_cast<Leaf *>(probe->child(QLatin1String(key)))->variantValue();
    }
};

TEST_F(ProbeKindTest, eachKindNamesItsClassAndNoOtherKindDoes)
{
    // The index is the kind: 0 is the plain ProbeConfig, 3 is Gamma, 4 is Delta.
    const QString expected[] = {ProbeConfig::typeName(), ProbeVariantAlpha::typeName(), ProbeVariantBeta::typeName(),
                                ProbeVariantGamma::typeName(), ProbeVariantDelta::typeName()};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(typeNameForProbeKind(kind), expected[kind]) << kind;
    // The values just outside the range 0 to 4 on either side.
    for (int kind : {-1, 5}) {
        try {
            typeNameForProbeKind(kind);
            // Reached only when nothing was thrown; without it a kind that wrongly named a class
            // would pass unnoticed.
            ADD_FAILURE() << "kind " << kind << " named a class";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::Internal) << kind;
        }
    }
}

TEST_F(ProbeKindTest, theCurrentKindChangesNothing)
{
    ProbeConfig *probe = add(ProbeVariantGamma::typeName());
    ParamLocker locker;
    // A Gamma probe already has this kind, so the set reports no change, and the same pointer in
    // the list shows that no new probe was made.
    EXPECT_FALSE(probe->kindMember()->setValue(GammaProbeKind));
    EXPECT_EQ(at(0), probe);
}

// The probe stands between two others; what it held under names that both
// classes have stays, the geometry takes the new kind's values.
TEST_F(ProbeKindTest, anotherKindReplacesTheProbeInPlaceKeepingItsNameMembersAndConnector)
{
    // One change of kind: the class to start from, the kind to set, then the element counts
    // expected along and across and whether the new kind is conventional.
    struct Case
    {
        QString from;
        int to;
        unsigned int along;
        unsigned int rows;
        bool conventional;
    };
    // Kinds 3 and 4 end with 1 by 1 elements, kind 1 with 32 by 1 and kind 2 with 32 by 2,
    // whatever the start was.
    const Case cases[] = {
        {ProbeVariantGamma::typeName(), 4, 1, 1, true},   {ProbeVariantDelta::typeName(), 3, 1, 1, true},
        {ProbeVariantGamma::typeName(), 1, 32, 1, false}, {ProbeVariantAlpha::typeName(), 2, 32, 2, false},
        {ProbeVariantBeta::typeName(), 3, 1, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toStdString() + " to " + std::to_string(c.to));
        // Spans the whole row, so the lockers that add() takes are nested inside it.
        ParamLocker outer;
        // One probe before and one after put the probe under change at index 1, where a
        // replacement appended at the end would be noticed.
        add(ProbeVariantAlpha::typeName());
        ProbeConfig *probe = add(c.from);
        add(ProbeVariantGamma::typeName());
        const QString name = probe->objectName();
        probe->child(QStringLiteral("serial"))->setValueFromVariant(QStringLiteral("SN-7"));
        // This size must not survive: the check below expects the constant of the new kind, while
        // the serial number set above has to stay.
        probe->child(QStringLiteral("elementSizeDim1"))->setValueFromVariant(1.25);
        // The connector and the old conventionality are read before the set, since afterwards the
        // list holds another probe.
        const unsigned int connector = probe->connectorMember()->value();
        const bool wasConventional = probe->isConventional();

        ASSERT_TRUE(probe->kindMember()->setValue(FiveWayChoiceD(c.to)));
        ProbeConfig *replaced = at(1);
        ASSERT_TRUE(replaced);
        EXPECT_EQ(replaced->objectName(), name);
        EXPECT_EQ(replaced->probeKind(), c.to);
        EXPECT_EQ(int(replaced->kindMember()->value()), c.to);
        EXPECT_EQ(probes->count(), 3);
        EXPECT_EQ(valueOf(replaced, "serial").toString(), QStringLiteral("SN-7")) << "a member of the same name";
        EXPECT_EQ(valueOf(replaced, "elementSizeDim1").toDouble(),
                  c.conventional ? probeentries::kConventionalElementSize : probeentries::kElementSize)
            << "the geometry follows the kind";
        EXPECT_EQ(valueOf(replaced, "nbElementsDim1").toUInt(), c.along);
        EXPECT_EQ(valueOf(replaced, "nbElementsDim2").toUInt(), c.rows);
        // Only kind 4 brings mode 1; the other kinds end at 0.
        EXPECT_EQ(int(valueOf(replaced, "mode").value<ThreeWayChoiceO>()), c.to == 4 ? 1 : 0);
        EXPECT_FALSE(valueOf(replaced, "dualElement").toBool());
        // Holds for Gamma to 4 and Delta to 3. Beta to 3 has no connector to hand over, so there
        // only a nonzero one is asked for below.
        if (c.conventional && wasConventional) {
            EXPECT_EQ(replaced->connectorMember()->value(), connector) << "a conventional probe keeps its connector";
        }
        // Connector 0 goes with a probe that is not conventional, in both directions.
        EXPECT_EQ(replaced->connectorMember()->value() == 0, !c.conventional);
        QString message = QStringLiteral("");
        EXPECT_TRUE(replaced->connectorMember()->isValid(&message)) << message.toStdString();
        // Empties the list so that the next row's probe stands at index 1 again.
        probes->clear();
    }
}

TEST_F(ProbeKindTest, aRejectedTransactionPutsTheReplacedProbeBack)
{
    ProbeConfig *probe = add(ProbeVariantGamma::typeName());
    {
        ParamLocker locker;
        ASSERT_TRUE(probe->kindMember()->setValue(AlphaProbeKind));
        // The replacement shows in the list at once, while the transaction is still open.
        EXPECT_NE(at(0), probe);
        // Has to run while the inner locker is held, before the end of its scope closes the
        // transaction.
        hmi::param::ParamSys::rejectPendingChanges();
    }
    ParamLocker locker;
    // The very same object is back, not an equal one, so a replaced probe must stay alive until
    // its transaction is decided.
    EXPECT_EQ(at(0), probe);
    EXPECT_EQ(probes->count(), 1);
    EXPECT_EQ(probe->connectorMember()->value(), 1u);
}

TEST_F(ProbeKindTest, aKindOutsideAListOrBeyondTheFiveIsLoggedAndChangesNothing)
{
    ParamLocker locker;
    // Its parent is the root and not a probe list, so there is no place in which to put another
    // probe.
    ProbeConfig alone(root(), QStringLiteral("alone"));
    EXPECT_FALSE(alone.kindMember()->setValue(GammaProbeKind));
    EXPECT_EQ(takeLoggedErrors().size(), 1);

    ProbeConfig *probe = add(ProbeVariantAlpha::typeName());
    // User types run from 0 to 4, so 7 has no structure to give. The count of one below also
    // relies on the earlier line having been taken out of the log.
    EXPECT_FALSE(probe->userTypeMember()->setValue(FiveWayChoiceE(7)));
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "a critical line";
    EXPECT_EQ(at(0), probe);
}

// Each user type gives the probe its structure; the user type then computes
// back to the value set.
TEST_F(ProbeKindTest, theUserTypeGivesTheProbeItsKindSecondElementAndMode)
{
    // The start class and the user type set, then the kind, second element and mode expected, and
    // whether the set reports a change.
    struct Case
    {
        QString from;
        int userType;
        int kind;
        bool dualElement;
        int mode;
        bool changes;
    };
    // User types 2 and 4 both lead to kind 4 with mode 1; only the second element tells them
    // apart. The rows that expect no change start from a probe that already has the user type,
    // such as Alpha with 0.
    const Case cases[] = {
        {ProbeVariantGamma::typeName(), 4, 4, true, 1, true},   {ProbeVariantGamma::typeName(), 2, 4, false, 1, true},
        {ProbeVariantDelta::typeName(), 2, 4, false, 1, false}, {ProbeVariantDelta::typeName(), 3, 3, false, 0, true},
        {ProbeVariantGamma::typeName(), 0, 1, false, 0, true},  {ProbeVariantAlpha::typeName(), 1, 2, false, 0, true},
        {ProbeVariantAlpha::typeName(), 0, 1, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from.toStdString() + " to user type " + std::to_string(c.userType));
        ParamLocker outer;
        ProbeConfig *probe = add(c.from);
        const QString name = probe->objectName();
        EXPECT_EQ(probe->userTypeMember()->setValue(FiveWayChoiceE(c.userType)), c.changes);
        // Looked up by name because the set may have replaced the probe, and a replacement keeps
        // the name.
        auto *now = dynamic_cast<ProbeConfig *>(probes->findChild(name));
        ASSERT_TRUE(now);
        EXPECT_EQ(now->probeKind(), c.kind);
        EXPECT_EQ(now->isDualElement(), c.dualElement);
        EXPECT_EQ(int(now->modeMember()->value()), c.mode);
        EXPECT_EQ(int(now->userTypeMember()->value()), c.userType);
        probes->clear();
    }
}

} // namespace
