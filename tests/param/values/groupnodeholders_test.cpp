#include "common/groupnodeholdercheck.h"

#include "param/core/typepath.h"
#include "param/values/groupnodetypes.h"
#include "param/values/intvalueleaf.h"

#include <QVector3D>

using namespace hmi::param;

namespace {

bool sameValue(const DoublePair &a, const DoublePair &b)
{
    return a.first == b.first && a.second == b.second;
}
template <typename V>
bool sameValue(const V &a, const V &b)
{
    return a == b;
}

// The holder's default is `expected`.
template <typename V>
auto equalTo(V expected)
{
    return [expected](const V &value) { return sameValue(value, expected); };
}

class GroupNodeHoldersTest : public GroupNodeHolderTest
{
protected:
    template <typename Holder>
    void expectDefaultAfterEveryCompute(const typename Holder::ValueType &other,
                                        const typename Holder::ValueType &expected)
    {
        GroupNodeHolderTest::expectDefaultAfterEveryCompute<Holder>(other, equalTo(expected));
    }
};

TEST_F(GroupNodeHoldersTest, aHolderNobodyComputesReadsAsItsDefaultOnEveryRead)
{
    expectDefaultAfterEveryCompute<GroupNodeTypeK>({Point2D(1.0, -2.0), Point2D(0.5, 3.0)}, {});
    expectDefaultAfterEveryCompute<GroupNodeTypeP>(-7, 0);
    expectDefaultAfterEveryCompute<GroupNodeTypeQ>(Q_UINT64_C(1) << 40, 0);
    expectDefaultAfterEveryCompute<GroupNodeTypeR>(3, 0);
    expectDefaultAfterEveryCompute<GroupNodeTypeS>(4, 0);
    expectDefaultAfterEveryCompute<GroupNodeTypeT>(5, 0);
    expectDefaultAfterEveryCompute<GroupNodeTau>({1, 2, 3}, {});
    expectDefaultAfterEveryCompute<GroupNodeVariantHash>({{QStringLiteral("k"), QVariant(2)}}, {});
    expectDefaultAfterEveryCompute<GroupNodeTextVector>({QStringLiteral("a")}, {});
    expectDefaultAfterEveryCompute<GroupNodeDoublePair>({1.5, -2.0}, {0.0, 0.0});
    QMatrix4x4 shifted;
    shifted.translate(1.0f, 2.0f, 3.0f);
    expectDefaultAfterEveryCompute<GroupNodeTransform>(shifted, QMatrix4x4());
}

TEST_F(GroupNodeHoldersTest, theTransformHolderMapsEveryPointToItself)
{
    ParamLocker locker;
    auto *holder = new Poked<GroupNodeTransform>(part, QStringLiteral("frame"));
    QMatrix4x4 scaled;
    scaled.scale(2.0f);
    holder->poke(scaled);
    holder->addInput(input);
    input->setValue(1);
    const QMatrix4x4 frame = holder->value();
    EXPECT_TRUE(frame.isIdentity());
    for (const QVector3D &point : {QVector3D(0, 0, 0), QVector3D(1.5f, -2, 7), QVector3D(-1e3f, 4, 0.25f)})
        EXPECT_EQ(frame.map(point), point);
    delete holder;
}

TEST_F(GroupNodeHoldersTest, aCopyTakenBeforeTheResetKeepsItsElements)
{
    ParamLocker locker;
    auto *holder = new Poked<GroupNodeTextVector>(part, QStringLiteral("names"));
    holder->addInput(input);
    holder->updateIfNeeded();
    holder->poke({QStringLiteral("first"), QStringLiteral("second")});
    const QVector<QString> kept = holder->value();
    input->setValue(1);
    EXPECT_TRUE(holder->value().isEmpty());
    EXPECT_EQ(kept, (QVector<QString>{QStringLiteral("first"), QStringLiteral("second")}));
    delete holder;
}

// The levels whose derived classes fill records of their own.
class TwoArrays : public GroupNodeTypeU
{
public:
    using GroupNodeTypeU::GroupNodeTypeU;
    void fill() { m_items = m_secondItems = {1, 2}; }
    int itemCount() const { return m_items.size() + m_secondItems.size(); }
};

class TwoWorkspaces : public GroupNodeTypeL
{
public:
    using GroupNodeTypeL::GroupNodeTypeL;
    void fill()
    {
        m_firstWorkspace.centres = {1.0, 2.0, 3.0};
        m_secondWorkspace.flags = {true};
    }
    int filled() const { return m_firstWorkspace.centres.size() + m_secondWorkspace.flags.size(); }
};

TEST_F(GroupNodeHoldersTest, theRecordLevelsAreEmptiedByTheirDefaultComputation)
{
    ParamLocker locker;
    auto *arrays = new TwoArrays(part, QStringLiteral("arrays"));
    auto *workspaces = new TwoWorkspaces(part, QStringLiteral("workspaces"));
    arrays->addInput(input);
    workspaces->addInput(input);
    arrays->updateIfNeeded();
    workspaces->updateIfNeeded();
    arrays->fill();
    workspaces->fill();
    input->setValue(1);
    arrays->updateIfNeeded();
    workspaces->updateIfNeeded();
    EXPECT_EQ(arrays->itemCount(), 0);
    EXPECT_EQ(workspaces->filled(), 0);
    delete arrays;
    delete workspaces;
}

TEST(GroupNodeHolders, eachTypePathIsTheComputedNodePathWithItsOwnName)
{
    struct Row
    {
        const QString &(*typePath)();
        const QString &(*typeName)();
    };
    const Row rows[] = {
        {&GroupNodeTypeK::typePath, &GroupNodeTypeK::typeName},
        {&GroupNodeTransform::typePath, &GroupNodeTransform::typeName},
        {&GroupNodeVariantHash::typePath, &GroupNodeVariantHash::typeName},
        {&GroupNodeTextVector::typePath, &GroupNodeTextVector::typeName},
        {&GroupNodeDoublePair::typePath, &GroupNodeDoublePair::typeName},
    };
    const QString &computed = typePath<ComputedParam, Param>();
    for (const Row &row : rows)
        EXPECT_EQ(row.typePath(), computed + QLatin1Char('[') + row.typeName() + QLatin1Char(']'));
}

} // namespace
