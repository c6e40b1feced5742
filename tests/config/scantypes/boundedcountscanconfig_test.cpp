// The scans of kind 6 and the secondary TFM scans hold a count bounded by
// the span of their active transmitting elements; the scans of kind 6 hand
// both to their scan record.

#include "config/scan/inclusivecountleaf.h"
#include "config/scan/scanrecord.h"
#include "config/scantypes/boundedcountleaf.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "scantypefixture.h"

#include <QVariant>

namespace {

using hmi::param::ParamLocker;

using BoundedCountScanTest = ScanTypeFixture<ScanTypeOmega>;

// Moves the first and last active transmitting elements.
void setSpan(ScanTypeOmega &scan, int first, int last)
{
    ParamLocker locker;
    auto *lastLeaf = dynamic_cast<hmi::param::Leaf *>(scan.child(QStringLiteral("lastActiveElementTx")));
    auto *firstLeaf = dynamic_cast<hmi::param::Leaf *>(scan.child(QStringLiteral("firstActiveElementTx")));
    ASSERT_NE(lastLeaf, nullptr);
    ASSERT_NE(firstLeaf, nullptr);
    lastLeaf->setValueFromVariant(last);
    firstLeaf->setValueFromVariant(first);
    ASSERT_EQ(firstLeaf->integerValue(), first);
    ASSERT_EQ(lastLeaf->integerValue(), last);
}

TEST_F(BoundedCountScanTest, aNewScanCountsOneBoundedByItsActiveElementSpan)
{
    ParamLocker locker;
    BoundedCountLeaf *count = params->boundedCount();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->value(), 1);
    EXPECT_EQ(count->parentParam(), scan.get()) << "a member of the scan element, like the others";
    EXPECT_EQ(count->bound(), params->countBound());
    const int first = leaf("firstActiveElementTx")->integerValue();
    const int last = leaf("lastActiveElementTx")->integerValue();
    EXPECT_EQ(qint64(params->countBound()->value()), qint64(last) + 1 - first);
    EXPECT_TRUE(count->isValid());
}

TEST_F(BoundedCountScanTest, theCountFallsBackToItsDefaultOnlyWhenItsBoundShrinksBelowIt)
{
    setSpan(*scan, 0, 7);
    ParamLocker locker;
    BoundedCountLeaf *count = params->boundedCount();
    EXPECT_TRUE(count->setValue(5));
    EXPECT_FALSE(count->accept(9)) << "above the span of 8 elements";
    struct Step
    {
        int first;
        int last;
        int count;
    };
    // Spans of 6, 5 (the count itself), 4, then 8 again: the count stays at
    // 1 once it fell back.
    const Step steps[] = {{0, 5, 5}, {1, 5, 5}, {1, 4, 1}, {0, 7, 1}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.last);
        setSpan(*scan, step.first, step.last);
        EXPECT_EQ(count->value(), step.count);
        EXPECT_TRUE(count->isValid());
    }
}

TEST_F(BoundedCountScanTest, anUnchangedCountStoresNothingAndLeavesTheFileUnmarked)
{
    ParamLocker locker;
    BoundedCountLeaf *count = params->boundedCount();
    const quint64 stamp = count->modificationStamp();
    const int before = file->modifications;
    EXPECT_FALSE(count->setValue(1));
    EXPECT_EQ(file->modifications, before);
    EXPECT_EQ(count->modificationStamp(), stamp);
    setSpan(*scan, 0, 3);
    const int marked = file->modifications;
    EXPECT_TRUE(count->setValue(2));
    EXPECT_EQ(file->modifications, marked + 1);
}

// A scan whose span gives no count at all (the bound below the minimum)
// keeps its default count acceptable: the bound tells of the fault.
TEST_F(BoundedCountScanTest, aBoundBelowTheMinimumKeepsTheDefaultCountAcceptable)
{
    setSpan(*scan, 0, 3);
    ParamLocker locker;
    BoundedCountLeaf *count = params->boundedCount();
    ASSERT_TRUE(count->setValue(3));
    auto *first = leaf("firstActiveElementTx");
    // The first element just past the last: a span of no element.
    first->setValueFromVariant(4);
    ASSERT_EQ(first->integerValue(), 4);
    EXPECT_EQ(params->countBound()->value(), 0u);
    EXPECT_EQ(count->value(), 1);
    EXPECT_TRUE(count->isValid());
    EXPECT_FALSE(count->accept(2));
}

TEST_F(BoundedCountScanTest, theScanRecordTakesTheBoundAndTheCountOnlyWhileTheBoundIsValid)
{
    setSpan(*scan, 0, 5);
    ParamLocker locker;
    ASSERT_TRUE(params->boundedCount()->setValue(4));
    ScanRecord record;
    record.boundingValue = -7;
    record.boundedCount = -7;
    ASSERT_TRUE(params->fillScanRecord(record));
    EXPECT_EQ(record.boundingValue, 6);
    EXPECT_EQ(record.boundedCount, 4);

    // A span whose first element lies two past its last is no count: the
    // record keeps what it held.
    auto *first = leaf("firstActiveElementTx");
    first->setValueFromVariant(7);
    ASSERT_EQ(first->integerValue(), 7);
    QString message;
    EXPECT_FALSE(params->countBound()->isValid(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("firstActiveElementTx"))) << qPrintable(message);
    ScanRecord refused;
    refused.boundingValue = -7;
    refused.boundedCount = -7;
    EXPECT_FALSE(params->fillScanRecord(refused));
    EXPECT_EQ(refused.boundingValue, -7);
    EXPECT_EQ(refused.boundedCount, -7);
}

} // namespace
