#include "common/paramtreefixture.h"

#include "param/core/paramsys.h"
#include "param/core/typepath.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"
#include "param/values/groupnodetypes.h"
#include "param/values/intvalueleaf.h"
#include "param/values/nodeparamag.h"

#include <QSet>
#include <QSignalSpy>

#include <vector>

using namespace hmi::param;

namespace {

const QString &computedNodePath()
{
    return typePath<ComputedParam, Param>();
}

// A computed member of the part section: the sum of its two inputs.
class SumOfInputs : public GroupNodeTypeP
{
public:
    SumOfInputs(Param *parent, const QString &name, IntValueLeaf *first, IntValueLeaf *second)
        : GroupNodeTypeP(parent, name)
        , m_first(first)
        , m_second(second)
    {
        addInput(first);
        addInput(second);
    }

    bool compute() override
    {
        ++computations;
        sum = m_first->value() + m_second->value();
        return true;
    }

    unsigned sum = 0;
    int computations = 0;

private:
    IntValueLeaf *m_first;
    IntValueLeaf *m_second;
};

// The TFM settings' member: it counts the items its arrays hold.
class ItemCounter : public GroupNodeTypeU
{
public:
    using GroupNodeTypeU::GroupNodeTypeU;

    bool compute() override { return true; }
    int itemCount() const { return m_items.size() + m_secondItems.size(); }
};

class GroupNodeTypesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        part = new Param(root(), QStringLiteral("part"));
        first = new IntValueLeaf(part, QStringLiteral("first"));
        second = new IntValueLeaf(part, QStringLiteral("second"));
        refusing = new EnumLeaf<TwoWayChoiceL>(part, QStringLiteral("refusing"));
        sum = new SumOfInputs(part, QStringLiteral("sum"), first, second);
    }

    Param *part = nullptr;
    IntValueLeaf *first = nullptr;
    IntValueLeaf *second = nullptr;
    EnumLeaf<TwoWayChoiceL> *refusing = nullptr;
    SumOfInputs *sum = nullptr;
};

TEST(GroupNodeTypes, eachTypePathIsTheComputedNodePathWithItsOwnDistinctName)
{
    struct Row
    {
        const QString &(*typePath)();
        const QString &(*typeName)();
    };
    const std::vector<Row> rows = {
        {&GroupNodeTypeP::typePath, &GroupNodeTypeP::typeName}, {&GroupNodeTypeQ::typePath, &GroupNodeTypeQ::typeName},
        {&GroupNodeTypeR::typePath, &GroupNodeTypeR::typeName}, {&GroupNodeTypeS::typePath, &GroupNodeTypeS::typeName},
        {&GroupNodeTypeT::typePath, &GroupNodeTypeT::typeName}, {&GroupNodeTypeU::typePath, &GroupNodeTypeU::typeName},
        {&GroupNodeTypeA::typePath, &GroupNodeTypeA::typeName}, {&GroupNodeSigma::typePath, &GroupNodeSigma::typeName},
        {&GroupNodeTau::typePath, &GroupNodeTau::typeName},     {&GroupNodeTypeL::typePath, &GroupNodeTypeL::typeName},
    };
    QSet<QString> names;
    for (const Row &row : rows) {
        EXPECT_EQ(row.typePath(), computedNodePath() + QLatin1Char('[') + row.typeName() + QLatin1Char(']'));
        names.insert(row.typeName());
    }
    EXPECT_EQ(names.size(), int(rows.size()));
    EXPECT_EQ(GroupNodeTypeP::typeName(), QStringLiteral("param::GroupNodeTypeP"));
    EXPECT_EQ(computedNodePath(), Param::typePath() + QStringLiteral("[param::ComputedParam]"));
    EXPECT_EQ(&GroupNodeTypeS2::typePath(), &computedNodePath()) << "no type path of its own";
}

TEST(GroupNodeTypes, thePlainStructureNodeSitsDirectlyBelowTheRoot)
{
    EXPECT_EQ(NodeParamAG::typeName(), QStringLiteral("NodeParamAG"));
    EXPECT_EQ(NodeParamAG::typePath(), Param::typePath() + QStringLiteral("[NodeParamAG]"));
}

TEST_F(GroupNodeTypesTest, aCommitSignalsOnceHoweverManyInputsChangedAndLeavesTheNodeUnchanged)
{
    EXPECT_EQ(sum->isValid(), true);
    QSignalSpy own(sum, &Param::nodeChanged);
    QSignalSpy upward(sum, &Param::affected);
    QSignalSpy parentUpward(part, &Param::affected);
    {
        ParamLocker locker;
        first->setValue(2);
        second->setValue(3);
        first->setValue(4);
        EXPECT_TRUE(sum->isChanged());
    }
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(upward.count(), 1);
    EXPECT_EQ(parentUpward.count(), 1);
    EXPECT_FALSE(sum->isChanged());
    sum->updateIfNeeded();
    EXPECT_EQ(sum->sum, 7u);
}

TEST_F(GroupNodeTypesTest, aRejectLeavesTheChangedNodeDirtyUnchangedWithALargerStampAndNoSignal)
{
    sum->updateIfNeeded();
    QSignalSpy own(sum, &Param::nodeChanged);
    quint64 stampInTransaction = 0;
    {
        ParamLocker locker;
        first->setValue(5);
        refusing->setValue(TwoWayChoiceL(2));
        stampInTransaction = sum->modificationStamp();
    }
    EXPECT_EQ(first->value(), 0u) << "rejected";
    EXPECT_TRUE(sum->isDirty());
    EXPECT_FALSE(sum->isChanged());
    EXPECT_GT(sum->modificationStamp(), stampInTransaction);
    EXPECT_EQ(own.count(), 0);
    sum->updateIfNeeded();
    EXPECT_EQ(sum->sum, 0u) << "computed again from the restored inputs";
}

TEST_F(GroupNodeTypesTest, aRejectOfAnUnchangedNodeOnlyMakesItDirty)
{
    {
        ParamLocker locker;
        sum->updateIfNeeded();
    }
    ASSERT_FALSE(sum->isChanged());
    const quint64 stamp = sum->modificationStamp();
    {
        ParamLocker locker;
        sum->reject();
    }
    EXPECT_TRUE(sum->isDirty());
    EXPECT_FALSE(sum->isChanged());
    EXPECT_EQ(sum->modificationStamp(), stamp);
}

TEST_F(GroupNodeTypesTest, theArraysOfANewUNodeAreEmpty)
{
    ParamLocker locker;
    auto *counter = new ItemCounter(part, QStringLiteral("counter"));
    EXPECT_EQ(counter->itemCount(), 0);
    delete counter;
}

} // namespace
