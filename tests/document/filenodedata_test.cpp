// What a new file node holds of its file's data: two closed, empty frame
// stores, a modified state that hears of every change the node reports, two
// empty system texts of one class, and a recording date that editors see in
// local time while the file keeps it in universal time.
#include "document/filemodifiedflag.h"
#include "document/filenode.h"
#include "document/store/framestore.h"

#include "param/core/paramlocker.h"
#include "param/units/unitdisplayparams.h"
#include "param/values/boolleaf.h"
#include "param/values/datetimeleaf.h"
#include "param/values/stringleaf.h"

#include "common/testleaves.h"
#include "document/openfilesfixture.h"

#include <QTimeZone>

#include <typeinfo>

namespace filenodedatatest {

using hmi::param::ParamLocker;

class FileNodeDataTest : public OpenFilesTest
{
protected:
    // Appends a file in a transaction of its own. The lock is released on return, so the tests
    // take another one before they work with the node.
    FileNode *newFile()
    {
        ParamLocker locker;
        return static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }
};

TEST_F(FileNodeDataTest, aNewFileHoldsClosedEmptyStoresAndEmptyStateLeaves)
{
    FileNode *file = newFile();
    ParamLocker locker;
    for (const FrameStore *store : {file->frameStore(), file->secondaryFrameStore()}) {
        EXPECT_FALSE(store->isOpen());
        EXPECT_EQ(store->frameCount(), 0);
    }
    // The loop above would also pass if both accessors returned one and the same store, so their
    // difference is checked separately.
    EXPECT_NE(file->frameStore(), file->secondaryFrameStore());
    EXPECT_FALSE(file->modifiedFlag()->value());
    EXPECT_FALSE(file->loadingFlag()->value());
    EXPECT_TRUE(file->recordingDateLeaf()->value().isNull());

    StringLeaf *recorded = file->recordingSystemTextLeaf();
    StringLeaf *saved = file->savedSystemTextLeaf();
    EXPECT_NE(recorded, saved);
    // typeid on the dereferenced pointers compares the classes of the objects themselves; the
    // pointer type is StringLeaf for both and would tell nothing.
    EXPECT_EQ(typeid(*recorded), typeid(*saved));
    EXPECT_TRUE(recorded->value().isEmpty());
    EXPECT_TRUE(saved->value().isEmpty());
}

TEST_F(FileNodeDataTest, theModifiedStateHearsOfAChangeTheFileNodeReports)
{
    FileNode *file = newFile();
    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        // Watching starts in one transaction and the path changes in the next. The calls are read
        // after the second locker is gone, and their exact number is left open: at least one must
        // have arrived.
        observer = new testing_leaves::CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(file->modifiedState());
    }
    {
        ParamLocker locker;
        file->setFilePath(QStringLiteral("/nowhere/renamed.utcfg"));
    }
    EXPECT_GT(observer->calls, 0);
    ParamLocker locker;
    EXPECT_TRUE(file->modifiedState()->value()) << "a path with no file behind it";
}

TEST_F(FileNodeDataTest, editorsSeeTheRecordingDateInLocalTimeAndTheFileKeepsItInUniversalTime)
{
    FileNode *file = newFile();
    ParamLocker locker;
    DateTimeLeaf *date = file->recordingDateLeaf();
    // The leaf's traits object is itself a parameter, a child of the leaf that also has the leaf
    // as its source. Editors read and write the date through it.
    auto *shown = dynamic_cast<LocalTimeDisplayParam *>(date->traits());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentParam(), date);
    EXPECT_EQ(shown->source(), date);
    EXPECT_TRUE(shown->value().isNull());

    const QDateTime recorded(QDate(2024, 3, 4), QTime(5, 6, 7), Qt::UTC);
    date->setValue(recorded);
    // QDateTime compares points in time and not clock readings, so a UTC value equals its local
    // form in whatever zone the test runs. The time spec needs its own check for that reason.
    EXPECT_EQ(shown->value(), recorded);
    EXPECT_EQ(shown->value().timeSpec(), Qt::LocalTime);

    // 10:11 at an offset of 3600 * 2 seconds is 08:11 in universal time. toLocalTime() turns it
    // into the form an editor hands over, and the leaf must then hold the same moment with a UTC
    // time spec.
    const QDateTime typed = QDateTime(QDate(2024, 8, 9), QTime(10, 11), QTimeZone(3600 * 2)).toLocalTime();
    EXPECT_TRUE(shown->setValue(typed));
    EXPECT_EQ(date->value(), typed);
    EXPECT_EQ(date->value().timeSpec(), Qt::UTC);
}

} // namespace filenodedatatest
