// The reference A-scan option of a 2D data view follows the file's list of
// reference A-scans: an addition or a removal tells the option's observers.

#include "config/referenceascanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"

#include "../encoders/encodersfixture.h"
#include "common/testleaves.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// Builds view options under a parent chosen by the test and watches their reference option with a
// counting observer. Under the file, the option passes on changes of the file's reference list;
// under the root it has no list to follow, so the same change stays unheard.
class ReferenceAScanOptionTest : public EncodersFixture
{
protected:
    Param *referenceOption(Param *parent)
    {
        // The tests already hold a lock when they call this, so the locks nest.
        ParamLocker locker;
        auto *options = new DataViewOptions(parent, QStringLiteral("options"));
        return options->findChild(QString::fromLatin1(dataviewoptionkeys::referenceAScan));
    }
};

TEST_F(ReferenceAScanOptionTest, everyChangeOfTheFilesReferencesReachesTheOptionsObservers)
{
    ParamLocker locker;
    Param *option = referenceOption(file);
    ASSERT_NE(option, nullptr);
    testing_leaves::CountingObserver observer(root(), QStringLiteral("observer"));
    observer.watch(option);
    ReferenceAScanList *references = configuration->referenceAScans();
    const QString name = addReferenceAScan(references, QStringLiteral("Reference 1"), {1, 2, 3});
    // Only growth is checked, since one change may send more than one notice.
    const int afterAdding = observer.calls;
    EXPECT_GT(afterAdding, 0) << "added";
    // The option itself is the source the observer sees, not the list that changed.
    EXPECT_EQ(observer.lastSource, option);
    references->remove(references->findChild(name));
    EXPECT_GT(observer.calls, afterAdding) << "removed";
}

TEST_F(ReferenceAScanOptionTest, anOptionOutsideAFileWatchesNoReferences)
{
    ParamLocker locker;
    Param *option = referenceOption(root());
    ASSERT_NE(option, nullptr);
    testing_leaves::CountingObserver observer(root(), QStringLiteral("observer"));
    observer.watch(option);
    addReferenceAScan(configuration->referenceAScans(), QStringLiteral("Reference 1"), {1});
    EXPECT_EQ(observer.calls, 0);
}

} // namespace
