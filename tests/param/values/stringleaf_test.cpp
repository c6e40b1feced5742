// The text leaf in a transaction: the setter compares, stamps and tells the
// observers at once; commit keeps the text; reject restores the committed
// text and stamps only a real restore.

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/values/stringleaf.h"

#include <QSignalSpy>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

class StringLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // Held to the end of the set-up, so the tests start with "committed" as the committed
        // text.
        ParamLocker locker;
        Param *group = new Param(root(), QStringLiteral("view"));
        leaf = new StringLeaf(group, QStringLiteral("scanKey"), QStringLiteral("committed"));
        // A text beyond the limit of texts makes the transaction fail.
        blocker = new StringLeaf(group, QStringLiteral("blocker"));
        observer = new CountingObserver(group, QStringLiteral("observer"));
        observer->watch(leaf);
    }

    StringLeaf *leaf = nullptr;
    StringLeaf *blocker = nullptr;
    CountingObserver *observer = nullptr;
};

TEST_F(StringLeafTest, theSetterStampsAndTellsTheObserversOnlyForAnotherText)
{
    // The order matters, as both cases use one leaf: after "draft" has been committed, setting
    // "committed" would be a change.
    const struct
    {
        const char *text;
        bool changes;
    } cases[] = {{"committed", false}, {"draft", true}};
    for (const auto &c : cases) {
        // Made before the lock is taken, because the signal goes out when the lock is released,
        // unlike the observer's call.
        QSignalSpy changed(leaf, &Param::nodeChanged);
        {
            ParamLocker locker;
            const quint64 before = leaf->modificationStamp();
            // The count runs on from case to case, so it starts anew here.
            observer->calls = 0;
            EXPECT_EQ(leaf->setValue(QLatin1String(c.text)), c.changes) << c.text;
            // Told before the setter returned, inside the transaction.
            EXPECT_EQ(observer->calls, c.changes ? 1 : 0) << c.text;
            EXPECT_EQ(leaf->modificationStamp() > before, c.changes) << c.text;
            EXPECT_EQ(leaf->isChanged(), c.changes) << c.text;
        }
        EXPECT_EQ(changed.count(), c.changes ? 1 : 0) << c.text;
        ParamLocker locker;
        EXPECT_EQ(leaf->savedValue(), QLatin1String(c.text)) << "the commit keeps the text";
    }
}

TEST_F(StringLeafTest, aRejectedTransactionRestoresTheCommittedTextAndStampsOnlyARealRestore)
{
    // In the second case both writes are changes, but the text ends where it began, so the reject
    // has nothing to restore and the stamp stays.
    const struct
    {
        const char *name;
        QStringList texts;
        bool newStamp;
    } cases[] = {
        {"another text", {QStringLiteral("draft")}, true},
        {"set back to the committed text", {QStringLiteral("draft"), QStringLiteral("committed")}, false},
    };
    for (const auto &c : cases) {
        QSignalSpy changed(leaf, &Param::nodeChanged);
        quint64 afterSetting = 0;
        {
            ParamLocker locker;
            for (const QString &text : c.texts)
                leaf->setValue(text);
            // Taken after the last write and before the failure, so a higher stamp later can come
            // only from the restore.
            afterSetting = leaf->modificationStamp();
            // One character over the limit of 9999. The leaf under test holds a valid text, yet it
            // is rolled back with the whole transaction.
            blocker->setValue(QString(10000, QLatin1Char('x')));
        }
        EXPECT_EQ(leaf->value(), QStringLiteral("committed")) << c.name;
        EXPECT_EQ(leaf->modificationStamp() > afterSetting, c.newStamp) << c.name;
        EXPECT_FALSE(leaf->isChanged()) << c.name;
        // A rejected transaction leaves no change to announce, even though the setter told the
        // observer.
        EXPECT_EQ(changed.count(), 0) << c.name;
    }
}

} // namespace
