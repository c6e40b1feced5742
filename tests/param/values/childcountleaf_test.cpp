/*
 * Checks a leaf whose value is the number of children of a list, and that it passes on changes of
 * that number but not other changes of the list. ValueList turns a change of any element's value
 * into a change of its own, so the counting leaf hears of more than appends and removals and has
 * to absorb the rest. Tests read the leaf first, which leaves it clean with a count of 3.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramlist.h"
#include "param/values/childcountleaf.h"

#include <QSignalSpy>

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

namespace {

// A list of plain elements, each with one value; the list tells its
// observers of every change inside an element, as lists of settings do.
class ValueList : public ParamList
{
public:
    ValueList(Param *parent, const QString &name)
        : ParamList(parent, name, 0, NoLimit)
    {
    }
    // Runs while the object is still a ValueList; after this destructor, virtual calls no longer
    // reach the override below.
    ~ValueList() override { beginDestruction(); }

    IntLeaf *appendElement(const QString &name)
    {
        Param *element = createElement(name, QString());
        auto *value = new IntLeaf(element, QStringLiteral("value"));
        // Without this watch a change of the value would not arrive in watchedParamChanged.
        watch(value);
        return value;
    }
    void watchedParamChanged(Param *) override { notifyChanged(); }
};

class ChildCountLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        list = new ValueList(root(), QStringLiteral("scans"));
        // The names are out of order on purpose, so that sortByName has elements to move.
        for (const char *name : {"c", "a", "b"})
            values.append(list->appendElement(QLatin1String(name)));
        count = new ChildCountLeaf(root(), QStringLiteral("scanCount"), list);
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(count);
    }

    ValueList *list = nullptr;
    QList<IntLeaf *> values;
    ChildCountLeaf *count = nullptr;
    CountingObserver *observer = nullptr;
};

TEST_F(ChildCountLeafTest, readsTheNumberOfChildrenOfItsSource)
{
    EXPECT_EQ(count->value(), 3u);
    EXPECT_FALSE(count->isDirty());
}

TEST_F(ChildCountLeafTest, appendingTellsTheObserversOnceAndRemovingAgain)
{
    ASSERT_EQ(count->value(), 3u);
    QSignalSpy changed(count, &Param::nodeChanged);
    {
        ParamLocker locker;
        list->appendElement(QStringLiteral("d"));
        EXPECT_EQ(observer->calls, 1);
    }
    EXPECT_EQ(count->value(), 4u);
    EXPECT_EQ(changed.count(), 1);

    {
        ParamLocker locker;
        // With a null argument the list drops one element, which takes the count from 4 back to 3.
        list->remove(nullptr);
    }
    EXPECT_EQ(observer->calls, 2);
    EXPECT_EQ(count->value(), 3u);
}

TEST_F(ChildCountLeafTest, changesThatKeepTheCountAreAbsorbed)
{
    ASSERT_EQ(count->value(), 3u);
    const quint64 stamp = count->modificationStamp();
    // Travels from the value through the list's notifyChanged to the counting leaf, which finds 3
    // children as before.
    values.at(1)->setValue(5);
    {
        ParamLocker locker;
        list->sortByName();
    }
    EXPECT_EQ(observer->calls, 0);
    EXPECT_FALSE(count->isDirty());
    EXPECT_EQ(count->modificationStamp(), stamp);
    EXPECT_EQ(count->value(), 3u);
}

} // namespace
