#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramref.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/configboundcomputedleafa.h"
#include "param/values/configboundcomputedleafb.h"
#include "param/values/configboundcomputedleafsource.h"

#include "support/hexception.h"

#include <memory>

using namespace hmi::param;
using testing_leaves::RealLeaf;

namespace {

class ConfigNode : public Param
{
public:
    using Param::Param;
    int kind() const override { return ConfigRootKind; }
};

// Plays the scan structure: its members are children of the scan node.
struct TestScan : ConfigBoundComputedLeafSource
{
    TestScan(Param *node, Param *probes)
        : probe(new ParamRef(node, QStringLiteral("probeNameTx"), probes, false, false))
        , range(new RealLeaf(node, QStringLiteral("range"), 2.0))
        , start(new RealLeaf(node, QStringLiteral("start"), 3.0))
        , beams(new RealLeaf(node, QStringLiteral("beams"), 5.0))
    {
    }

    ParamRef *configBoundProbeReference() const override { return probe; }
    Param *configBoundFirstInput() const override { return range; }
    Param *configBoundSecondInput() const override { return start; }
    Param *configBoundExtraInput() const override { return beams; }

    ParamRef *probe;
    RealLeaf *range;
    RealLeaf *start;
    RealLeaf *beams;
};

// Sums the scan's inputs and counts its computations.
template <typename Base>
class SummingLeaf : public Base
{
public:
    using Base::Base;
    int computations = 0;

protected:
    bool recompute() override
    {
        ++computations;
        const auto *scan = static_cast<TestScan *>(this->source());
        this->setComputedValue(scan->range->value() + scan->start->value());
        return true;
    }
};

using BaseLeaf = SummingLeaf<ConfigBoundComputedLeaf>;
using LeafA = SummingLeaf<ConfigBoundComputedLeafA>;
using LeafB = SummingLeaf<ConfigBoundComputedLeafB>;

Param *makePath(Param *top, const QStringList &parts)
{
    Param *current = top;
    for (const QString &part : parts)
        current = current->hasChild(part) ? current->child(part) : new Param(current, part);
    return current;
}

Param *at(Param *top, const QStringList &parts)
{
    QStringList copy = parts;
    return top->findByParts(copy);
}

class ConfigBoundComputedLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        config = new ConfigNode(root(), QStringLiteral("config"));
        probes = new Param(root(), QStringLiteral("probes"));
        profiles = new Param(root(), QStringLiteral("profiles"));
        for (const QString &name : {QStringLiteral("p1"), QStringLiteral("p2")}) {
            Param *probe = new Param(probes, name);
            for (const QStringList &path : ConfigBoundComputedLeaf::probePaths())
                new RealLeaf(makePath(probe, path.mid(0, path.size() - 1)), path.last());
        }
        for (const QString &name : {QStringLiteral("h1"), QStringLiteral("h2")}) {
            Param *profile = new Param(profiles, name);
            QList<QStringList> all = ConfigBoundComputedLeafA::phasedArrayPaths();
            all += ConfigBoundComputedLeafA::conventionalPaths();
            all += ConfigBoundComputedLeafB::pulsePaths();
            for (const QStringList &path : qAsConst(all)) {
                Param *group = makePath(profile, path.mid(0, path.size() - 1));
                if (!group->hasChild(path.last()))
                    new RealLeaf(group, path.last());
            }
        }
        profileRef = new ParamRef(new Param(config, QStringLiteral("inspection")), QStringLiteral("hardwareProfile"),
                                  profiles, false, false);
        scanNode = new Param(config, QStringLiteral("scan"));
        scan = std::make_unique<TestScan>(scanNode, probes);
    }

    void TearDown() override
    {
        {
            ParamLocker locker;
            delete config;
        }
        ParamTreeTest::TearDown();
    }

    static void change(Param *node)
    {
        auto *leaf = dynamic_cast<RealLeaf *>(node);
        ASSERT_NE(leaf, nullptr) << node->path().toStdString();
        leaf->setValue(leaf->value() + 1.0);
    }

    // Reads the leaf clean, changes the node and tells whether the leaf became dirty.
    template <typename L>
    static bool dirtiedBy(L *leaf, Param *node)
    {
        leaf->value();
        EXPECT_FALSE(leaf->isDirty());
        change(node);
        return leaf->isDirty();
    }

    Param *probeLeaf(const QString &probe) const
    {
        return at(probes->child(probe), ConfigBoundComputedLeaf::probePaths().first());
    }

    ConfigNode *config = nullptr;
    Param *probes = nullptr;
    Param *profiles = nullptr;
    ParamRef *profileRef = nullptr;
    Param *scanNode = nullptr;
    std::unique_ptr<TestScan> scan;
};

TEST_F(ConfigBoundComputedLeafTest, aNewLeafIsDirtyAndItsFirstReadComputesFromTheSourcesInputs)
{
    ParamLocker locker;
    auto *leaf = new BaseLeaf(scanNode, QStringLiteral("leaf"), scan.get());
    EXPECT_TRUE(leaf->isDirty());
    EXPECT_EQ(leaf->computations, 0);
    EXPECT_DOUBLE_EQ(leaf->value(), 5.0);
    EXPECT_DOUBLE_EQ(leaf->value(), 5.0);
    EXPECT_EQ(leaf->computations, 1);
    EXPECT_EQ(leaf->source(), scan.get());
}

TEST_F(ConfigBoundComputedLeafTest, theTwoInputsAndTheValueBelowTheDesignatedProbeMakeTheLeafDirty)
{
    ParamLocker locker;
    auto *leaf = new BaseLeaf(scanNode, QStringLiteral("leaf"), scan.get());
    EXPECT_TRUE(dirtiedBy(leaf, scan->range));
    EXPECT_TRUE(dirtiedBy(leaf, scan->start));
    EXPECT_TRUE(dirtiedBy(leaf, probeLeaf(QStringLiteral("p1"))));
    EXPECT_FALSE(dirtiedBy(leaf, probeLeaf(QStringLiteral("p2"))));
    EXPECT_FALSE(dirtiedBy(leaf, scan->beams));
}

TEST_F(ConfigBoundComputedLeafTest, theProbeWatchFollowsTheReference)
{
    ParamLocker locker;
    auto *leaf = new BaseLeaf(scanNode, QStringLiteral("leaf"), scan.get());
    ASSERT_TRUE(scan->probe->setTargetName(QStringLiteral("p2")));
    EXPECT_TRUE(dirtiedBy(leaf, probeLeaf(QStringLiteral("p2"))));
    EXPECT_FALSE(dirtiedBy(leaf, probeLeaf(QStringLiteral("p1"))));
}

TEST_F(ConfigBoundComputedLeafTest, theFlagChoosesTheProfileSectionThatLeafAWatches)
{
    ParamLocker locker;
    for (const bool phasedArray : {true, false}) {
        SCOPED_TRACE(phasedArray);
        const QString name = phasedArray ? QStringLiteral("pa") : QStringLiteral("conventional");
        auto *leaf = new LeafA(scanNode, name, scan.get(), phasedArray);
        const auto &watched = phasedArray ? LeafA::phasedArrayPaths() : LeafA::conventionalPaths();
        const auto &other = phasedArray ? LeafA::conventionalPaths() : LeafA::phasedArrayPaths();
        EXPECT_EQ(PathWatchRegistry::instance().pathLists(profileRef, leaf), watched);
        Param *profile = profileRef->target();
        for (const QStringList &path : watched)
            EXPECT_TRUE(dirtiedBy(leaf, at(profile, path))) << path.join('/').toStdString();
        for (const QStringList &path : other)
            EXPECT_FALSE(dirtiedBy(leaf, at(profile, path))) << path.join('/').toStdString();
        EXPECT_TRUE(dirtiedBy(leaf, scan->range)) << "the base's inputs stay";
        EXPECT_TRUE(dirtiedBy(leaf, probeLeaf(QStringLiteral("p1"))));
        delete leaf;
    }
}

TEST_F(ConfigBoundComputedLeafTest, leafBWatchesThePulseLimitsOfTheDesignatedProfileAndTheExtraInput)
{
    ParamLocker locker;
    auto *leaf = new LeafB(scanNode, QStringLiteral("leaf"), scan.get());
    EXPECT_EQ(PathWatchRegistry::instance().pathLists(profileRef, leaf), LeafB::pulsePaths());
    for (const QStringList &path : LeafB::pulsePaths())
        EXPECT_TRUE(dirtiedBy(leaf, at(profileRef->target(), path))) << path.join('/').toStdString();
    EXPECT_TRUE(dirtiedBy(leaf, scan->beams));
    EXPECT_TRUE(dirtiedBy(leaf, scan->start));

    ASSERT_TRUE(profileRef->setTargetName(QStringLiteral("h2")));
    EXPECT_TRUE(dirtiedBy(leaf, at(profiles->child(QStringLiteral("h2")), LeafB::pulsePaths().first())));
    EXPECT_FALSE(dirtiedBy(leaf, at(profiles->child(QStringLiteral("h1")), LeafB::pulsePaths().first())));
}

TEST_F(ConfigBoundComputedLeafTest, aDestroyedLeafLeavesNoWatchBehind)
{
    ParamLocker locker;
    Param *probeValue = probeLeaf(QStringLiteral("p1"));
    Param *pulse = at(profileRef->target(), LeafB::pulsePaths().first());
    auto *leaf = new LeafB(scanNode, QStringLiteral("leaf"), scan.get());
    ASSERT_TRUE(probeValue->observers() && probeValue->observers()->contains(leaf));
    ASSERT_TRUE(pulse->observers() && pulse->observers()->contains(leaf));
    // The address is only compared: the registry must not keep it.
    Param *volatile gone = leaf;
    delete leaf;
    EXPECT_TRUE(PathWatchRegistry::instance().pathLists(scan->probe, gone).isEmpty());
    EXPECT_TRUE(PathWatchRegistry::instance().pathLists(profileRef, gone).isEmpty());
    for (Param *node : {probeValue, pulse, static_cast<Param *>(scan->probe), static_cast<Param *>(profileRef)})
        EXPECT_TRUE(!node->observers() || node->observers()->isEmpty()) << node->path().toStdString();
    // A later resolution of both containers walks what is left.
    EXPECT_TRUE(scan->probe->setTargetName(QStringLiteral("p2")));
    EXPECT_TRUE(profileRef->setTargetName(QStringLiteral("h2")));
}

TEST_F(ConfigBoundComputedLeafTest, aLeafOutsideAConfigurationFailsWithTheRootLookupsError)
{
    ParamLocker locker;
    Param *outside = new Param(root(), QStringLiteral("outside"));
    Param *probeValue = probeLeaf(QStringLiteral("p1"));
    for (const bool leafA : {true, false}) {
        SCOPED_TRACE(leafA);
        try {
            if (leafA)
                new LeafA(outside, QStringLiteral("leaf"), scan.get(), true);
            else
                new LeafB(outside, QStringLiteral("leaf"), scan.get());
            ADD_FAILURE() << "no exception";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::MissingElement);
            EXPECT_TRUE(error.message().contains(QStringLiteral("outside/leaf"))) << error.message().toStdString();
        }
        EXPECT_EQ(outside->childCount(), 0);
        EXPECT_TRUE(!probeValue->observers() || probeValue->observers()->isEmpty());
    }
}

} // namespace
