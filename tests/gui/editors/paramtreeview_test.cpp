// Binding the parameter tree view to open files: the same id binds nothing
// anew, a null id unbinds, and an id that names no open file leaves the view
// bound to no file under no id, so that the next call tries again.
#include "gui/editors/parampathselection.h"
#include "gui/editors/paramtreeview.h"

#include "config/configroot.h"
#include "config/preferences.h"
#include "document/configtreemodel.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"
#include "common/temporaryprofilefolder.h"

#include <QSignalSpy>

namespace {

using hmi::gui::ParamTreeView;
using hmi::param::ParamLocker;

// Gives each test two open files, so that a view moved to another file can be told from one that
// stayed where it was.
class ParamTreeViewTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ASSERT_TRUE(profiles.write(currentProductId(), "advanced=0\n"));
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        // Taken after the preferences and the file list are created, and held while the files are
        // appended.
        ParamLocker locker;
        // The loop variable is a reference to the pointer, so the assignment fills the array
        // itself.
        for (FileNode *&file : files)
            file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }

    void TearDown() override
    {
        // Reverse order of SetUp(). The views are locals of the tests, so they are gone before the
        // files they were bound to.
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    // A file's id is its node's object name, copied out under the lock so that callers use it with
    // the lock released.
    static QString idOf(FileNode *file)
    {
        ParamLocker locker;
        return file->objectName();
    }

    TemporaryProfileFolder profiles;
    FileNode *files[2] = {};
};

TEST_F(ParamTreeViewTest, bindsToTheFileOfTheIdAndOnlyOnceForTheSameId)
{
    ParamTreeView view(nullptr, QStringLiteral("parameters"));
    ConfigTreeModel *model = view.parameterModel();
    view.setFileId(idOf(files[0]));
    EXPECT_EQ(view.fileId(), idOf(files[0]));
    EXPECT_EQ(model->configRoot(), files[0]->configRoot());
    EXPECT_EQ(view.pathModel()->sourceModel(), model);

    // Created after the first binding, so they record only the repeated call. A sum of 0 means the
    // model was neither reset nor repainted.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
    view.setFileId(idOf(files[0]));
    EXPECT_EQ(resets.count() + changes.count(), 0);

    view.setFileId(idOf(files[1]));
    EXPECT_EQ(model->configRoot(), files[1]->configRoot());
    // A null id unbinds quietly, whereas an unknown one throws.
    view.setFileId(QString());
    EXPECT_TRUE(view.fileId().isNull());
    EXPECT_EQ(model->configRoot(), nullptr);
}

TEST_F(ParamTreeViewTest, anIdOfNoOpenFileUnbindsTheViewAndThrowsEachTime)
{
    ParamTreeView view(nullptr, QStringLiteral("parameters"));
    // Bound first, so that the first attempt has something to undo. The second starts from a null
    // id and must still throw, which shows that the refused id was not kept as the current one.
    view.setFileId(idOf(files[0]));
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_THROW(view.setFileId(QStringLiteral("notOpen")), hmi::param::ParamException);
        EXPECT_TRUE(view.fileId().isNull());
        EXPECT_EQ(view.parameterModel()->configRoot(), nullptr);
        EXPECT_EQ(view.pathModel()->sourceModel(), nullptr);
        EXPECT_FALSE(view.hasRows());
    }
    // A file that is open binds again.
    view.setFileId(idOf(files[1]));
    EXPECT_EQ(view.parameterModel()->configRoot(), files[1]->configRoot());
    EXPECT_EQ(view.pathModel()->sourceModel(), view.parameterModel());
}

TEST_F(ParamTreeViewTest, aRootNodeInAFileBindsTheViewToThatFile)
{
    ParamTreeView view(nullptr, QStringLiteral("parameters"));
    // No id is passed: the view finds the file from the node, here the second one.
    view.setRootNode(files[1]->configRoot(), true);
    EXPECT_EQ(view.fileId(), idOf(files[1]));
    EXPECT_EQ(view.parameterModel()->rootNode(), files[1]->configRoot());
    EXPECT_EQ(view.parameterModel()->configRoot(), files[1]->configRoot());
    // A subtree outside the files binds none, and still shows its rows.
    view.setRootNode(root()->findChild(QStringLiteral("prefs")), true);
    EXPECT_TRUE(view.fileId().isNull());
    EXPECT_EQ(view.parameterModel()->configRoot(), nullptr);
    // Unlike after a refused id, the path model keeps its source although no file is bound.
    EXPECT_EQ(view.pathModel()->sourceModel(), view.parameterModel());
}

} // namespace
