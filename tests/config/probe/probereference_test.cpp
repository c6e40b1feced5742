// The probe list hands out its probes typed; a probe reference designates
// probes of the list only, hands its target out as the probe element base,
// and a subclass narrows it further.

#include "config/probe/probelist.h"
#include "config/probe/probereference.h"
#include "config/registeredtypes.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramtypeexception.h"

#include "common/paramtreefixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamException;
using hmi::param::ParamLocker;
using hmi::param::ParamTypeException;

// A reference that leaves out the probes of the second variant.
class NoBetaProbeReference : public ProbeReference
{
public:
    using ProbeReference::ProbeReference;
    // The argument is already a ProbeConfig, so the class has been checked before this is asked;
    // only kind 2, the Beta probe, is left out here.
    bool acceptTarget(ProbeConfig *probe) const override { return probe->probeKind() != 2; }
};

class ProbeReferenceTest : public ParamTreeTest
{
protected:
    // The base goes first because the list is made under root(). The locker ends with this method,
    // so each case takes its own.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        probes = new ProbeList(root(), QStringLiteral("probes"));
        plain = probes->createElement(QStringLiteral("plain"), ProbeConfig::typeName());
        beta = probes->createElement(QStringLiteral("beta"), ProbeVariantBeta::typeName());
        gamma = probes->createElement(QStringLiteral("gamma"), ProbeVariantGamma::typeName());
    }

    ProbeList *probes = nullptr;
    Param *plain = nullptr;
    Param *beta = nullptr;
    Param *gamma = nullptr;
};

TEST_F(ProbeReferenceTest, theProbeListHandsOutItsProbesTyped)
{
    ParamLocker locker;
    EXPECT_EQ(probes->typedChild(QStringLiteral("gamma"))->probeKind(), 3);
    // A missing name and a child of the wrong class are told apart by the exception:
    // ParamException here, ParamTypeException for the stranger below.
    EXPECT_THROW(probes->typedChild(QStringLiteral("missing")), ParamException);
    const QList<ProbeConfig *> all = probes->childListOf();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(1)->probeKind(), 2);
    // A node of another class among the probes.
    probes->adoptElement(new Param(nullptr, QStringLiteral("stranger")));
    EXPECT_THROW(probes->typedChild(QStringLiteral("stranger")), ParamTypeException<ProbeConfig>);
    // Takes the stranger out again, leaving the list with probes only.
    probes->remove(probes->child(QStringLiteral("stranger")));
}

TEST_F(ProbeReferenceTest, aProbeIsReachedThroughTheReferenceTyped)
{
    ParamLocker locker;
    ProbeReference reference(root(), QStringLiteral("probeItem"), probes, true, false);
    ASSERT_TRUE(reference.setTarget(gamma)) << "a derived variant is a probe";
    ProbeConfig *target = reference.target();
    EXPECT_EQ(target, gamma);
    EXPECT_EQ(target->probeKind(), 3);

    probes->adoptElement(new Param(nullptr, QStringLiteral("stranger")));
    // Both a node of the wrong class and null are refused by the return value, without an
    // exception, and the earlier target stays.
    EXPECT_FALSE(reference.setTarget(probes->child(QStringLiteral("stranger"))));
    EXPECT_FALSE(reference.setTarget(nullptr));
    EXPECT_EQ(reference.target(), gamma) << "a refused node changes nothing";
    // Setting by name does not go through the refusal above, so target() has to check the class
    // itself whenever it is asked.
    reference.setTargetName(QStringLiteral("stranger"));
    EXPECT_THROW(reference.target(), ParamTypeException<ProbeConfig>);
    // The order matters: while the stranger exists the name resolves to the wrong class, and once
    // it is removed the same name resolves to nothing, which raises the other error.
    probes->remove(probes->child(QStringLiteral("stranger")));
    EXPECT_THROW(reference.target(), ParamException) << "the name no longer resolves";
    // Leaves the reference on a probe that exists.
    reference.setTarget(plain);
}

TEST_F(ProbeReferenceTest, aSubclassRefusesAProbeOfTheRightClass)
{
    ParamLocker locker;
    NoBetaProbeReference reference(root(), QStringLiteral("probeNameTx"), probes, true, false);
    ASSERT_TRUE(reference.setTarget(plain));
    // Beta is a probe of the list, so only the subclass's own test can refuse it.
    EXPECT_FALSE(reference.setTarget(beta));
    EXPECT_EQ(reference.target(), plain) << "the refused probe changes nothing";
    EXPECT_TRUE(reference.setTarget(gamma));
    // Asks for the same verdict without setting anything.
    EXPECT_FALSE(reference.acceptsTarget(beta)) << "nor is it offered";
}

} // namespace
