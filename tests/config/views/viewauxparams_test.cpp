// The auxiliary view structure: made by type name with its two members at
// their defaults, its data source keeping a value transform, written and
// read back, and a failed transaction leaving it as committed.

#include "config/views/viewauxparams.h"

#include "param/core/paramfactory.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// Makes auxiliary view structures in a parameter tree and checks their defaults, value transform,
// XML round trip and rollback. make() runs in a transaction of its own, so a test starts from a
// committed structure and opens a further ParamLocker for its own writes. A transaction is
// validated where its locker's scope ends, so the braces inside a test decide which writes are
// kept or undone together.
class ViewAuxParamsTest : public ParamTreeTest
{
protected:
    ViewAuxParams *make(const QString &name)
    {
        ParamLocker locker;
        Param *made = viewAuxParamsRegistration()->create(root(), name, ViewAuxParams::typeName());
        return dynamic_cast<ViewAuxParams *>(made);
    }
    static bool follows(const ViewAuxParams &aux) { return aux.followsMaster()->variantValue().toBool(); }
};

TEST_F(ViewAuxParamsTest, theStructureIsMadeByTypeNameWithItsMembersAtTheirDefaults)
{
    ViewAuxParams *aux = make(QStringLiteral("aux"));
    ASSERT_NE(aux, nullptr);
    ParamLocker locker;
    ASSERT_EQ(aux->childCount(), 2);
    EXPECT_EQ(aux->childAt(0), aux->dataSource());
    EXPECT_EQ(aux->childAt(1), aux->followsMaster());
    EXPECT_EQ(int(aux->dataSource()->value()), 0);
    EXPECT_FALSE(follows(*aux));
    EXPECT_TRUE(aux->dataSource()->transform().isIdentity());
    EXPECT_EQ(aux->dataSource()->displayName(), QStringLiteral("Data source"));
}

TEST_F(ViewAuxParamsTest, theDataSourceAppliesTheTransformItWasGivenUntilCleared)
{
    ViewAuxParams *aux = make(QStringLiteral("aux"));
    ValueTransform line;
    line.setLinear(Point2D(0.0, 1.0), Point2D(1.0, 3.0));
    line.setOffset(0.5);
    aux->dataSource()->assignTransform(line);
    EXPECT_TRUE(aux->dataSource()->transform() == line);
    // The line through (0, 1) and (1, 3) has slope 2, so 2.0 gives 1 + 2 * 2 = 5; the 0.5 offset
    // adds nothing to a linear transform.
    EXPECT_DOUBLE_EQ(aux->dataSource()->apply(2.0), 5.0);
    aux->dataSource()->clearTransform();
    EXPECT_EQ(aux->dataSource()->transform().kind(), ValueTransform::None);
    // Without a transform the result is 0.0, not the 2.0 passed in.
    EXPECT_EQ(aux->dataSource()->apply(2.0), 0.0);
}

TEST_F(ViewAuxParamsTest, aWrittenStructureReadsBackUnchanged)
{
    ViewAuxParams *written = make(QStringLiteral("written"));
    {
        ParamLocker locker;
        written->dataSource()->setValue(TenWayChoice(4));
        written->followsMaster()->setValueFromVariant(true);
    }
    const XmlSnapshot snapshot(written);
    // The second structure starts at 0 and false, so the 4 and true found below can come only from
    // the snapshot.
    ViewAuxParams *read = make(QStringLiteral("read"));
    snapshot.restoreInto(read);
    EXPECT_EQ(int(read->dataSource()->value()), 4);
    EXPECT_TRUE(follows(*read));
}

TEST_F(ViewAuxParamsTest, aTransactionThatFailsValidationLeavesTheStructureAsCommitted)
{
    ViewAuxParams *aux = make(QStringLiteral("aux"));
    {
        ParamLocker locker;
        // The guard is committed with a valid 0 first, so the next transaction fails through its
        // value alone.
        auto *guard = new testing_leaves::IntLeaf(root(), QStringLiteral("guard"), 0);
        guard->setRange(0, 1);
    }
    {
        ParamLocker locker;
        aux->dataSource()->setValue(TenWayChoice(7));
        aux->followsMaster()->setValueFromVariant(true);
        // 5 lies outside 0 to 1, so validation fails at the closing brace and takes the two valid
        // writes above with it.
        static_cast<testing_leaves::IntLeaf *>(root()->findChild(QStringLiteral("guard")))->setValue(5);
    }
    EXPECT_EQ(int(aux->dataSource()->value()), 0);
    EXPECT_FALSE(follows(*aux));
}

} // namespace
