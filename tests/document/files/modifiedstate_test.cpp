// The file node's modified state (changes not on disk) and its unsaved-changes
// state (what closing the file would lose) over a file's life: new, loaded,
// edited, saved, deleted on disk, detached.
#include "filefixture.h"

#include "document/filedataflagleaf.h"
#include "document/filemodifiedflag.h"
#include "document/filenodeactionlist.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/undohistory.h"
#include "param/values/boolleaf.h"

#include "common/testleaves.h"

#include <QCoreApplication>
#include <QFile>

namespace {

using hmi::param::ParamLocker;

// Each test brings a file into a known relation to the disk, changes one thing and reads two
// values: the modified state and the state that guards closing. openedFile() supplies a node that
// was loaded from a saved file and so starts with both values false, and setThickness() makes the
// edit that sets them apart from the disk. states() reads the pair under a lock of its own.
// Helpers and blocks keep their locks short, so that an edit, a save or a pause has ended before
// the next step looks at its effect.
class ModifiedStateTest : public FileFixture
{
protected:
    // A file of the list, saved under the name and opened again.
    FileNode *openedFile(const QString &name)
    {
        {
            // The node that saves the file is removed again, so the tests get one that has gone
            // through a load and not one that was edited and saved.
            FileNode *file = editedFile();
            ParamLocker locker;
            file->setFilePath(pathOf(name));
            file->save();
            fileList()->remove(file);
        }
        return fileList()->openFile(pathOf(name));
    }

    static void setThickness(FileNode *file, double value)
    {
        ParamLocker locker;
        file->configRoot()->part()->thickness()->setValue(value);
    }

    struct States
    {
        bool modified;
        bool unsaved;
    };
    // Reads both values under one lock, so that they belong to the same moment.
    static States states(FileNode *file)
    {
        ParamLocker locker;
        return {file->modifiedState()->value(), file->closeGuardState()->value()};
    }
};

TEST_F(ModifiedStateTest, aNewFileHasChangesThatAreNotOnDisk)
{
    FileNode *file = editedFile();
    EXPECT_TRUE(states(file).modified);
    EXPECT_TRUE(states(file).unsaved);
    ParamLocker locker;
    file->setFilePath(pathOf(QStringLiteral("new.utcfg")));
    EXPECT_TRUE(file->modifiedState()->value()) << "the path names no file yet";
}

TEST_F(ModifiedStateTest, editsShowUntilTheyAreSavedAndAgainAfterTheSave)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"));
    ASSERT_FALSE(states(file).modified) << "as loaded";
    ASSERT_FALSE(states(file).unsaved);

    setThickness(file, 21.0);
    EXPECT_TRUE(states(file).modified);
    EXPECT_TRUE(states(file).unsaved);

    {
        ParamLocker locker;
        file->save();
    }
    EXPECT_FALSE(states(file).modified) << "the edit is on disk";
    EXPECT_FALSE(states(file).unsaved);

    setThickness(file, 23.0);
    EXPECT_TRUE(states(file).modified);
    EXPECT_TRUE(states(file).unsaved);
    // Returns to the saved value by a new edit and not by an undo. After the save at 21.0 the
    // thickness goes to 23.0 and back, so the state must follow from the content and not from the
    // number of changes since the save.
    setThickness(file, 21.0);
    EXPECT_FALSE(states(file).modified) << "back to the saved state";
    EXPECT_FALSE(states(file).unsaved) << "a configuration edit raises no modified flag";
    ParamLocker locker;
    // The flag feeds the unsaved-changes state on its own, so an edit that raised it would keep
    // that state true even after the return to 21.0.
    EXPECT_FALSE(file->modifiedFlag()->value());
}

TEST_F(ModifiedStateTest, aSaveWhileTheHistoryIsPausedIsAStateToReturnTo)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"));
    ConfigRoot *config = file->configRoot();
    // Switches the pause under its own lock, which ends before the next edit or save begins.
    const auto paused = [config](bool on) {
        ParamLocker locker;
        hmi::param::ParamSys::setUndoHistoryPaused(config, on, false);
    };
    paused(true);
    setThickness(file, 21.0);
    {
        ParamLocker locker;
        // The save falls between two edits that are not recorded one by one. It still has to mark
        // a point in the history: an undo after the edit to 23.0 must stop at 21.0 and not go back
        // to the thickness as loaded.
        file->save();
    }
    setThickness(file, 23.0);
    // Lifting the pause records the last edit as one step.
    paused(false);
    {
        ParamLocker locker;
        // A true result shows that lifting the pause did leave a step to undo.
        EXPECT_TRUE(hmi::param::ParamSys::undoLastChange(config));
    }
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(config->part()->thickness()->value(), 21.0) << "back to the saved state";
    EXPECT_FALSE(file->modifiedState()->value());
}

TEST_F(ModifiedStateTest, observersOfTheModifiedStateHearOfEveryRecordedChange)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"));
    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        observer = new testing_leaves::CountingObserver(root(), QStringLiteral("observer"));
        observer->watch(file->modifiedState());
    }
    // Every edit is recorded in the history, the first as the later ones.
    setThickness(file, 21.0);
    // Delivers what the first edit has queued before the calls are counted, so that a late
    // notification of it is not taken for one of the second edit.
    QCoreApplication::processEvents();
    const int heard = observer->calls;
    setThickness(file, 23.0);
    QCoreApplication::processEvents();
    // The state is already true after the first edit, so an observer told only of a changed value
    // would hear nothing here. The number of calls for an edit is left open; at least one must
    // come.
    EXPECT_GT(observer->calls, heard);
}

TEST_F(ModifiedStateTest, theModifiedFlagAloneMakesChangesUnsaved)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"));
    ParamLocker locker;
    file->modifiedFlag()->setValue(true);
    // The flag does not enter the comparison with the disk; only the state that guards closing
    // takes it into account.
    EXPECT_FALSE(file->modifiedState()->value());
    EXPECT_TRUE(file->closeGuardState()->value());
}

// The editors make a file's actions as they first show their rows.
TEST_F(ModifiedStateTest, makingTheFilesActionsChangesNothingUnsaved)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"));
    {
        ParamLocker locker;
        // A null result would mean that no action was made, and the checks below would then show
        // nothing.
        ASSERT_NE(file->actions()->ensureAction(QStringLiteral("addprobe")), nullptr);
    }
    // Lets delayed effects of making the action arrive before the states are read.
    QCoreApplication::processEvents();
    const States after = states(file);
    EXPECT_FALSE(after.modified);
    EXPECT_FALSE(after.unsaved);
}

TEST_F(ModifiedStateTest, aFileDeletedOnDiskHasUnsavedChangesAtTheNextRead)
{
    FileNode *file = openedFile(QStringLiteral("setup.utcfg"));
    ASSERT_FALSE(states(file).unsaved);
    {
        ParamLocker locker;
        // The store is closed first, so the node no longer has the file open when it is deleted.
        file->frameStore()->close(false);
    }
    ASSERT_TRUE(QFile::remove(pathOf(QStringLiteral("setup.utcfg"))));
    // Nothing tells the node of the deletion: there is no reload and no event in between, so the
    // state has to look at the disk when it is read.
    EXPECT_TRUE(states(file).modified);
    EXPECT_TRUE(states(file).unsaved);
}

TEST_F(ModifiedStateTest, aDetachedFileOfAnExistingPathHasNoChangesWhateverItsEdits)
{
    // Only puts a saved file at the path; the node that is returned is not used.
    openedFile(QStringLiteral("setup.utcfg"));
    ParamLocker locker;
    // Without a parent the node is not in the list of open files. It is declared after the locker
    // and therefore destroyed before the lock is released.
    FileNode scratch(nullptr, QStringLiteral("scratch"));
    scratch.setFilePath(pathOf(QStringLiteral("setup.utcfg")));
    scratch.configRoot()->part()->thickness()->setValue(30.0);
    EXPECT_FALSE(scratch.modifiedState()->value());
    // The edit to 30.0 is still there in both checks; what changes the answer is whether a file
    // exists at the path.
    scratch.setFilePath(pathOf(QStringLiteral("missing.utcfg")));
    EXPECT_TRUE(scratch.modifiedState()->value());
}

} // namespace
