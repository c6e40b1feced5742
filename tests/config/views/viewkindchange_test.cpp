// Writing the view kind: the structure is replaced in its list by one of the
// new kind, under its name and at its position, with the members of the same
// names carried over; writes that cannot replace change nothing.

#include "config/views/viewparams.h"

#include "param/core/paramlocker.h"

#include "common/loggederrors.h"
#include "common/testleaves.h"
#include "viewcollectionfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Writes the kind leaf of a view structure and checks what then stands in the view list. SetUp()
// makes three base structures and gives the middle one a scan key and a title, the settings that a
// replacement must carry over. A successful write puts another object in the list under the same
// name, so the tests call middle() again afterwards and do not go on with the pointer they wrote
// through. Refused writes return false and leave the same object in place.
class ViewKindChangeTest : public ViewCollectionTest
{
protected:
    void SetUp() override
    {
        ViewCollectionTest::SetUp();
        ParamLocker locker;
        // Neighbours on both sides make a replacement that lands at the front or the end of the
        // list show up in names().
        for (const char *name : {"first", "middle", "last"})
            views->createElement(QLatin1String(name), ViewParams::typeName());
        middle()->setScanKey(QStringLiteral("scan2"));
        middle()->titleLeaf()->setValueText(QStringLiteral("Side view"));
    }

    // Looks the structure up by name at each call, so it returns the one that is in the list now.
    ViewParams *middle() { return views->typedChild(QStringLiteral("middle")); }
    QStringList names() const
    {
        QStringList list;
        for (Param *child : views->children())
            list.append(child->objectName());
        return list;
    }
};

TEST_F(ViewKindChangeTest, anotherKindReplacesTheStructureInPlaceKeepingItsSettings)
{
    // The rows run in sequence on one list, starting from a base structure. Neighbouring rows must
    // differ in kind, because writing the current kind returns false.
    const struct
    {
        int kind;
        const QString &typeName;
    } cases[] = {
        {DataViewStructure, DataViewParams::typeName()},
        {View3DStructure, View3DParams::typeName()},
        {BaseViewStructure, ViewParams::typeName()},
    };
    ParamLocker locker;
    for (const auto &c : cases) {
        ViewParams *old = middle();
        ASSERT_TRUE(old->kindLeaf()->setValue(ThreeWayChoiceU(c.kind))) << c.kind;
        ViewParams *now = middle();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->elementTypeName(), c.typeName);
        EXPECT_EQ(now->structureKind(), c.kind);
        EXPECT_EQ(int(now->kindLeaf()->value()), c.kind);
        EXPECT_EQ(names(), QStringList({"first", "middle", "last"})) << "name and position kept";
        EXPECT_EQ(now->scanKey(), QStringLiteral("scan2")) << c.kind;
        EXPECT_EQ(now->titleLeaf()->valueText(), QStringLiteral("Side view")) << c.kind;
        EXPECT_EQ(views->childCount(), 3);
    }
}

TEST_F(ViewKindChangeTest, optionsOfAnotherClassAreNotCarriedOver)
{
    ParamLocker locker;
    ASSERT_TRUE(middle()->kindLeaf()->setValue(DataViewStructure));
    auto *dataView = static_cast<DataViewParams *>(middle());
    // A key other than the scan2 of SetUp() shows that the value is taken from the data view being
    // replaced.
    dataView->setScanKey(QStringLiteral("scan3"));
    ASSERT_TRUE(dataView->kindLeaf()->setValue(View3DStructure));
    auto *view3d = dynamic_cast<View3DParams *>(middle());
    ASSERT_NE(view3d, nullptr);
    EXPECT_EQ(view3d->scanKey(), QStringLiteral("scan3"));
    EXPECT_TRUE(view3d->options()->findChild(QStringLiteral("wireOnly"))->variantValue().toBool())
        << "the 3D options keep their defaults";
    EXPECT_EQ(views->childCount(), 3);
}

TEST_F(ViewKindChangeTest, aKindChangeInATransactionThatFailsLeavesTheListAsCommitted)
{
    // Fetched before the transaction, while the list still holds the base structure.
    ViewParams *old = middle();
    {
        ParamLocker locker;
        auto *guard = new testing_leaves::IntLeaf(root(), QStringLiteral("guard"), 0);
        guard->setRange(0, 1);
        // The replacement itself succeeds inside the transaction; it is undone when the locker's
        // scope ends.
        ASSERT_TRUE(old->kindLeaf()->setValue(DataViewStructure));
        // 2 is above the guard's range of 0 to 1, which makes the whole transaction fail, the
        // replaced structure included.
        guard->setValue(2);
    }
    ParamLocker locker;
    EXPECT_EQ(names(), QStringList({"first", "middle", "last"}));
    ASSERT_NE(middle(), nullptr);
    EXPECT_EQ(middle()->structureKind(), BaseViewStructure);
    EXPECT_EQ(middle()->scanKey(), QStringLiteral("scan2"));
}

TEST_F(ViewKindChangeTest, theCurrentKindReplacesNothing)
{
    ParamLocker locker;
    ViewParams *old = middle();
    EXPECT_FALSE(old->kindLeaf()->setValue(BaseViewStructure));
    EXPECT_EQ(middle(), old);
}

TEST_F(ViewKindChangeTest, aStructureLockedByAnotherTransactionKeepsItsKind)
{
    {
        ParamLocker locker;
        // The lock is set and committed in a transaction of its own, so the write below meets it
        // as an earlier transaction's lock.
        middle()->setEditState(Param::LockedEdit);
    }
    ParamLocker locker;
    ViewParams *old = middle();
    EXPECT_FALSE(old->kindLeaf()->setValue(DataViewStructure));
    EXPECT_EQ(middle(), old);
}

TEST_F(ViewKindChangeTest, aKindThatNamesNoStructureLogsOneErrorAndChangesNothing)
{
    ParamLocker locker;
    ViewParams *old = middle();
    // structureTypeName() throws for 3, but a write through the leaf reports it as a logged error
    // and a false result.
    EXPECT_FALSE(old->kindLeaf()->setValue(ThreeWayChoiceU(3)));
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(old->kindLeaf()->path())) << errors.first().toStdString();
    EXPECT_EQ(middle(), old);
    EXPECT_EQ(names(), QStringList({"first", "middle", "last"}));
}

TEST_F(ViewKindChangeTest, aStructureOutsideAListKeepsItsKindWithAnError)
{
    ParamLocker locker;
    // The collection is a plain parameter, not a list, so there is no list in which the structure
    // could be replaced.
    auto *stray = new ViewParams(collection, QStringLiteral("stray"));
    EXPECT_FALSE(stray->kindLeaf()->setValue(DataViewStructure));
    EXPECT_EQ(takeLoggedErrors().size(), 1);
    EXPECT_EQ(collection->findChild(QStringLiteral("stray")), stray);
    EXPECT_EQ(int(stray->kindLeaf()->value()), BaseViewStructure);
}

} // namespace
