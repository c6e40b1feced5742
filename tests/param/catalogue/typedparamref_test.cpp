// References that designate instances of one class only.

#include "common/paramtreefixture.h"

#include "param/catalogue/typedparamref.h"
#include "param/core/paramexception.h"
#include "param/core/paramlist.h"
#include "param/core/paramsysnotifier.h"

#include <QSignalSpy>

using namespace hmi::param;

namespace {

class RefProbe : public Param
{
    HMI_PARAM_TYPE(RefProbe, Param)

public:
    using Param::Param;
};

class RefPhasedArrayProbe : public RefProbe
{
    HMI_PARAM_TYPE(RefPhasedArrayProbe, RefProbe)

public:
    using RefProbe::RefProbe;
};

class RefWedge : public Param
{
    HMI_PARAM_TYPE(RefWedge, Param)

public:
    using Param::Param;
};

// Refuses the probes whose key starts with "spare".
class ActiveProbeRef : public TypedParamRef<RefProbe>
{
public:
    using TypedParamRef::TypedParamRef;
    bool acceptTarget(RefProbe *probe) const override
    {
        return !probe->objectName().startsWith(QLatin1String("spare"));
    }
};

class TypedParamRefTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        probes = new ParamList(root(), QStringLiteral("probes"), 0, ParamList::NoLimit);
        first = new RefProbe(probes, QStringLiteral("first"));
        phased = new RefPhasedArrayProbe(probes, QStringLiteral("phased"));
        wedge = new RefWedge(probes, QStringLiteral("wedge"));
        spare = new RefProbe(probes, QStringLiteral("spare1"));
        holder = new Param(root(), QStringLiteral("scan"));
        ref = new TypedParamRef<RefProbe>(holder, QStringLiteral("probe"), probes, false, false);
        active = new ActiveProbeRef(holder, QStringLiteral("activeProbe"), probes, false, false);
    }

    ParamList *probes = nullptr;
    RefProbe *first = nullptr;
    RefPhasedArrayProbe *phased = nullptr;
    RefWedge *wedge = nullptr;
    RefProbe *spare = nullptr;
    Param *holder = nullptr;
    TypedParamRef<RefProbe> *ref = nullptr;
    ActiveProbeRef *active = nullptr;
};

TEST_F(TypedParamRefTest, designatesInstancesOfItsClassAndRefusesOthersUnchanged)
{
    ParamLocker locker;
    EXPECT_EQ(ref->target(), first) << "the first child from the start";
    EXPECT_TRUE(ref->setTarget(phased)) << "a derived class";
    EXPECT_EQ(ref->target(), phased);
    EXPECT_FALSE(ref->setTarget(wedge));
    EXPECT_FALSE(ref->setTarget(nullptr));
    EXPECT_EQ(ref->target(), phased);
    EXPECT_EQ(ref->value(), QStringLiteral("phased"));
}

TEST_F(TypedParamRefTest, aSubclassRefusesTargetsOfTheRightClassThroughAcceptTarget)
{
    ParamLocker locker;
    EXPECT_TRUE(active->setTarget(phased));
    EXPECT_FALSE(active->setTarget(spare));
    EXPECT_EQ(active->target(), phased);
    QStringList offered;
    for (const auto &entry : active->allowedValues(true))
        offered << entry.second.toString();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("first"), QStringLiteral("phased")}));
}

TEST_F(TypedParamRefTest, aNameOfAnotherClassFailsValidationAndTheTypedTarget)
{
    QSignalSpy failures(ParamSysNotifier::instance(), &ParamSysNotifier::validationFailed);
    {
        ParamLocker locker;
        // As a document read would set it: by name.
        ref->setValueText(QStringLiteral("wedge"));
        EXPECT_THROW(ref->target(), ParamTypeException<RefProbe>);
    }
    EXPECT_EQ(failures.count(), 1);
    ParamLocker locker;
    EXPECT_EQ(ref->target(), first) << "the rejected transaction restored the designation";
}

TEST_F(TypedParamRefTest, aKeyThatNoLongerResolvesGivesTheCoresError)
{
    ParamLocker locker;
    ASSERT_TRUE(ref->setTarget(phased));
    ref->setContainer(holder);
    EXPECT_THROW(ref->target(), ParamException);
    ref->setContainer(probes);
}

TEST_F(TypedParamRefTest, theTypePathExtendsTheReferencesPath)
{
    EXPECT_EQ(TypedParamRef<RefProbe>::typePath(),
              ParamRef::typePath() + QLatin1Char('[') + TypedParamRef<RefProbe>::typeName() + QLatin1Char(']'));
    EXPECT_TRUE(TypedParamRef<RefProbe>::typeName().contains(QLatin1String("RefProbe")));
}

} // namespace
