// The connectors of a file's probes: a free one for each new conventional
// probe, none for a phased-array probe, two for a dual-element probe, a
// duplicate reported on the probe that takes it, and the registry that the
// probe list keeps of them.

#include "config/probe/listuniqueintleaf.h"
#include "config/probe/probevariantdelta.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/units/namedvaluelist.h"

#include "config/probe/probelistfixture.h"

#include <vector>

namespace {

using hmi::param::ParamLocker;

// Reads connectors through the probes that own them, so a test never has to hold a leaf apart from
// its probe.
class ConnectorTest : public ProbeListTest
{
protected:
    static unsigned int connectorOf(ProbeConfig *probe) { return probe->connectorMember()->value(); }

    // The connector's validity, and the message that says why it fails.
    static bool connectorValid(ProbeConfig *probe, QString *message = nullptr)
    {
        QString text = QStringLiteral("");
        const bool valid = probe->connectorMember()->isValid(&text);
        if (message)
            *message = text;
        return valid;
    }
};

// More conventional probes than the instrument takes are judged at the end
// of the transaction; the connectors are judged here, within it.
TEST_F(ConnectorTest, newConventionalProbesTakeTheLowestFreeConnectorAndTheFifthADuplicate)
{
    // One lock spans the additions and all the checks, so the fifth conventional probe is still in
    // the list when its connector is read.
    ParamLocker outer;
    std::vector<unsigned int> connectors;
    std::vector<bool> valid;
    std::vector<ProbeConfig *> added;
    for (int i = 0; i < 5; ++i) {
        // Even rounds add a Gamma and odd rounds a Delta, so the two conventional kinds draw their
        // numbers from one common pool.
        added.push_back(add(i % 2 ? ProbeVariantDelta::typeName() : ProbeVariantGamma::typeName()));
        ASSERT_TRUE(added.back());
        connectors.push_back(connectorOf(added.back()));
    }
    // Validity is asked in a second pass. In the first loop the fourth probe would still be alone
    // on 4 and would count as valid.
    for (ProbeConfig *probe : added)
        valid.push_back(connectorValid(probe));
    EXPECT_EQ(connectors, (std::vector<unsigned int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(valid, (std::vector<bool>{true, true, true, false, false})) << "both probes on 4 are reported";
    QString message;
    EXPECT_FALSE(connectorValid(added.back(), &message));
    // The message has to name the number and the other probe that holds it, here the fourth one
    // added.
    EXPECT_TRUE(message.contains(QLatin1String("connector 4"))) << message.toStdString();
    EXPECT_TRUE(message.contains(added.at(3)->objectName())) << message.toStdString();

    ProbeConfig *phasedArray = add(ProbeVariantAlpha::typeName());
    EXPECT_EQ(connectorOf(phasedArray), 0u) << "a phased-array probe takes no connector";
    EXPECT_TRUE(connectorValid(phasedArray)) << "any number of probes have none";
}

TEST_F(ConnectorTest, aDualElementProbeTakesTheNextConnectorToo)
{
    ParamLocker outer;
    ProbeConfig *dual = add(ProbeVariantDelta::typeName());
    ASSERT_EQ(connectorOf(dual), 1u);
    // The second connector is the one after the probe's own, so a probe on 1 now occupies 1 and 2.
    dual->dualElementMember()->setValue(true);
    EXPECT_EQ(dual->connectorMember()->secondaryConnector(), 2u);

    ProbeConfig *next = add(ProbeVariantGamma::typeName());
    EXPECT_EQ(connectorOf(next), 3u) << "2 is the dual-element probe's second";
    EXPECT_EQ(next->connectorMember()->secondaryConnector(), 3u) << "a single element takes one";
    EXPECT_TRUE(connectorValid(next));
    // The setter takes the colliding number. The conflict shows only when the validity is asked.
    next->connectorMember()->setValue(2u);
    QString message;
    EXPECT_FALSE(connectorValid(next, &message));
    EXPECT_TRUE(message.contains(dual->objectName())) << message.toStdString();
    EXPECT_TRUE(connectorValid(dual)) << "the second connector is reported on the other probe";

    // Nothing is written to the other probe here; its validity is worked out from what the
    // dual-element probe occupies at the moment of asking.
    dual->dualElementMember()->setValue(false);
    EXPECT_TRUE(connectorValid(next)) << "a single element leaves 2 free";
}

TEST_F(ConnectorTest, aDualElementProbeOffersOnlyTheFirstConnectorOfEachPair)
{
    ParamLocker outer;
    ProbeConfig *probe = add(ProbeVariantDelta::typeName());
    EXPECT_TRUE(probe->connectorMember()->allowedValues(false).isEmpty()) << "a single element: the limits";
    probe->dualElementMember()->setValue(true);
    const hmi::param::NamedValueList offered = probe->connectorMember()->allowedValues(false);
    // Four connectors form the pairs 1-2 and 3-4, which leaves 1 and 3 to choose from. Each offer
    // is a name and a value, and the names must tell the two apart.
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered.at(0).second.toUInt(), 1u);
    EXPECT_EQ(offered.at(1).second.toUInt(), 3u);
    EXPECT_FALSE(offered.at(0).first.isEmpty());
    EXPECT_NE(offered.at(0).first, offered.at(1).first);
}

TEST_F(ConnectorTest, theChannelKindDecidesWhetherAProbeTakesAConnector)
{
    ParamLocker outer;
    ListUniqueIntLeaf *conventional = add(ProbeVariantGamma::typeName())->connectorMember();
    ListUniqueIntLeaf *phasedArray = add(ProbeVariantBeta::typeName())->connectorMember();
    struct Case
    {
        unsigned int value;
        bool conventional;
        bool phasedArray;
    };
    // The values sit on the edges: 0 means no connector, 1 and 4 are the ends of the range, and 5
    // is past it for both kinds.
    const Case cases[] = {{0, false, true}, {1, true, false}, {4, true, false}, {5, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(conventional->accept(c.value), c.conventional);
        EXPECT_EQ(phasedArray->accept(c.value), c.phasedArray);
    }
}

TEST_F(ConnectorTest, aChangedConnectorHasTheOthersJudgedAgain)
{
    // Both probes are added before this test opens its own lock, so the first connector starts
    // without a pending change.
    ProbeConfig *first = add(ProbeVariantGamma::typeName());
    ProbeConfig *second = add(ProbeVariantGamma::typeName());
    ParamLocker outer;
    EXPECT_FALSE(first->connectorMember()->isChanged()) << "committed";
    // The second probe was given 2; moving it to 1 puts it on the first probe's connector, which
    // has to be marked although nobody wrote to it.
    second->connectorMember()->setValue(1u);
    EXPECT_TRUE(first->connectorMember()->isChanged()) << "the other probe's connector is validated at the end";
    EXPECT_FALSE(connectorValid(first));
}

TEST_F(ConnectorTest, theRegistryHoldsEachLivingConnectorWithItsProbesName)
{
    ProbeConfig *first = add(ProbeVariantGamma::typeName());
    ProbeConfig *second = add(ProbeVariantAlpha::typeName());
    // A reference to the list's own map: the sizes read below go from 2 to 1 without the registry
    // being asked for again.
    const QMap<ListUniqueIntLeaf *, QString> &registry = probes->connectorRegistry();
    {
        // The inner scope ends the transaction and so commits the removal. After it the second
        // probe no longer exists and its pointer must not be used.
        ParamLocker locker;
        ASSERT_EQ(registry.size(), 2);
        EXPECT_EQ(registry.value(first->connectorMember()), first->objectName());
        EXPECT_EQ(registry.value(second->connectorMember()), second->objectName());
        probes->remove(second);
        EXPECT_EQ(registry.size(), 2) << "a committed probe lives until the removal is committed";
    }
    ParamLocker locker;
    ASSERT_EQ(registry.size(), 1) << "the committed removal destroyed the probe";
    EXPECT_TRUE(registry.contains(first->connectorMember()));

    // The first probe still holds 1 and the removed phased-array probe held none, so the lowest
    // free number is 2.
    ProbeConfig *third = add(ProbeVariantGamma::typeName());
    EXPECT_EQ(connectorOf(third), 2u);
}

} // namespace
