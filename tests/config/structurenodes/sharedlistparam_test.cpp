// The list-valued node: every write notifies, a committed transaction keeps
// the list and a failed one restores the committed list.

#include "config/structurenodes/sharedlistparam.h"

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

namespace {

using hmi::param::ParamLocker;
using testing_leaves::CountingObserver;
using testing_leaves::IntLeaf;

// Has no equality operator, so two lists of peaks cannot be compared directly; the tests compare
// their positions instead.
struct Peak
{
    double position;
    double amplitude;
};
using PeakList = SharedListParam<Peak>;

// Keeps the order of the list, so a comparison also notices peaks that changed places.
QList<double> positionsOf(const PeakList::List &list)
{
    QList<double> positions;
    for (const Peak &peak : list)
        positions.append(peak.position);
    return positions;
}

class SharedListParamTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        peaks = new PeakList(root(), QStringLiteral("peaks"));
        observer = new CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(peaks);
        guard = new IntLeaf(root(), QStringLiteral("guard"), 0);
        // Gives the tests a way to fail a transaction: a value of 11 lies outside this range.
        guard->setRange(0, 10);
    }

    PeakList *peaks = nullptr;
    CountingObserver *observer = nullptr;
    IntLeaf *guard = nullptr;
};

TEST_F(SharedListParamTest, anEqualListStillTakesAStampAndNotifies)
{
    const PeakList::List list{{1.0, 50.0}, {2.0, 80.0}};
    ASSERT_TRUE(peaks->setValue(list));
    const quint64 stamp = peaks->modificationStamp();
    const int calls = observer->calls;
    // The very same list again. It still returns true and adds exactly one call, unlike a node
    // that skips equal values.
    EXPECT_TRUE(peaks->setValue(list));
    EXPECT_GT(peaks->modificationStamp(), stamp);
    EXPECT_EQ(observer->calls, calls + 1);
}

TEST_F(SharedListParamTest, aCommittedTransactionKeepsTheListAndAFailedOneRestoresIt)
{
    ASSERT_TRUE(peaks->setValue({{1.0, 50.0}}));
    EXPECT_EQ(positionsOf(peaks->committedValue()), QList<double>({1.0}));
    {
        ParamLocker locker;
        peaks->setValue({{2.0, 60.0}});
        // The second write in the transaction, so the restore must skip the list at 2.0 as well
        // and return to the committed one at 1.0.
        peaks->setValue({{3.0, 70.0}, {4.0, 20.0}});
        guard->setValue(11); // refused when the transaction ends
    }
    EXPECT_EQ(positionsOf(peaks->value()), QList<double>({1.0}));
    EXPECT_FALSE(peaks->isChanged());
    // A write after the refusal is stored and committed as usual, so the failed transaction leaves
    // nothing behind that blocks the node.
    ASSERT_TRUE(peaks->setValue({{5.0, 10.0}}));
    EXPECT_EQ(positionsOf(peaks->value()), QList<double>({5.0}));
    EXPECT_EQ(positionsOf(peaks->committedValue()), QList<double>({5.0}));
}

} // namespace
