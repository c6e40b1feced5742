// The question before files are closed: the modified files among the open
// files given as rows, in their order, all selected (a modified node that is
// not given, as the start-up node that no window shows, has none); the Save button's text and state follow
// the selection; Save hands back the selected ids in the list's selection
// order, and each way of ending the dialog gives its code.
#include "app/dialogs/savefilesdialog.h"

#include "dialogdriver.h"

#include "document/filelist.h"
#include "document/filemodifiedflag.h"
#include "document/filenode.h"
#include "document/paramsysinit.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/productprofile.h"

#include "common/offscreenwarnings.h"
#include "common/temporaryprofilefolder.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using hmi::param::ParamLocker;

class SaveFilesDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_profiles.write(currentProductId()));
        paramSysInit();
    }

    void TearDown() override { paramSysDeInit(); }

    // A file of the list of open files with the path (none when empty).
    FileNode *openFile(const QString &path)
    {
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        if (!path.isEmpty())
            file->setFilePath(path);
        return file;
    }

    // Three modified files, in this order: a data file that is not on disk
    // (deleted there, or never written), a new file never saved, and a
    // configuration not on disk in a subfolder; between them a file that is
    // on disk as loaded, which has nothing to save. The open files given to
    // the dialog are these four, in list order; a modified node before them
    // is not given, as the start-up node that no window shows.
    void openFiles()
    {
        const QString unshown = openFile(QString())->objectName();
        const QString onDisk = m_folder.filePath(QStringLiteral("saved.utcfg"));
        QFile touched(onDisk);
        ASSERT_TRUE(touched.open(QIODevice::WriteOnly));
        touched.close();
        ids << openFile(m_folder.filePath(QStringLiteral("scan.utdata")))->objectName();
        unmodifiedId = openFile(onDisk)->objectName();
        ids << openFile(QString())->objectName();
        ids << openFile(m_folder.filePath(QStringLiteral("plates/plate.utcfg")))->objectName();
        shownIds = QStringList{ids.at(0), unmodifiedId, ids.at(1), ids.at(2)};
        ParamLocker locker;
        ASSERT_FALSE(fileList()->typedChild(unmodifiedId)->modifiedState()->value());
        ASSERT_TRUE(fileList()->typedChild(unshown)->modifiedState()->value());
    }

    static QTreeWidget *tree(const QDialog &dialog)
    {
        return dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    }
    static QPushButton *saveButton(const QDialog &dialog)
    {
        return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
    }
    // A click toggles the selection of the row under it.
    static void clickRow(QTreeWidget *list, int row)
    {
        QTreeWidgetItem *item = list->topLevelItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }

    TemporaryProfileFolder m_profiles;
    QTemporaryDir m_folder;
    QStringList ids;
    QString unmodifiedId;
    QStringList shownIds;
};

TEST_F(SaveFilesDialogTest, listsTheModifiedFilesInListOrderAllSelected)
{
    openFiles();
    SaveFilesDialog dialog(nullptr, shownIds);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SaveFilesDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Changes"));
    EXPECT_EQ(dialog.size(), QSize(457, 200));
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_EQ(dialog.layout()->objectName(), QStringLiteral("vboxLayout"));
    auto *message = dialog.findChild<QLabel *>(QStringLiteral("msgLabel"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("The following files have unsaved changes.  Select files to save:"));
    EXPECT_TRUE(message->wordWrap());
    EXPECT_EQ(message->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    QTreeWidget *list = tree(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->columnCount(), 2);
    EXPECT_TRUE(list->header()->isHidden());
    EXPECT_EQ(list->indentation(), 0);
    EXPECT_FALSE(list->rootIsDecorated());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::MultiSelection);

    struct Row
    {
        QString name;
        QString folder;
    };
    const QString folder = QDir::toNativeSeparators(QDir(m_folder.path()).absolutePath());
    const Row rows[] = {
        {QStringLiteral("scan.utdata"), folder},
        {QStringLiteral("<New File>"), QString()},
        {QStringLiteral("plate.utcfg"), folder + QDir::separator() + QStringLiteral("plates")},
    };
    ASSERT_EQ(list->topLevelItemCount(), 3) << "the file on disk has nothing to save, the node not given no row";
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        EXPECT_EQ(item->text(0), rows[i].name);
        EXPECT_EQ(item->text(1), rows[i].folder);
        EXPECT_EQ(item->data(0, Qt::UserRole).toString(), ids.at(i));
        EXPECT_TRUE(item->isSelected()) << i;
    }

    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Ignore);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ignore)->text(), QStringLiteral("Do not Save"));
    EXPECT_TRUE(saveButton(dialog)->isDefault());
    EXPECT_EQ(saveButton(dialog)->minimumWidth(), 130);
    EXPECT_FALSE(hmi::param::ParamSys::isLocked()) << "the lock is held only while the list is read";
}

TEST_F(SaveFilesDialogTest, theSaveButtonSaysWhatItSavesAndNeedsASelection)
{
    openFiles();
    SaveFilesDialog dialog(nullptr, shownIds);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget *list = tree(dialog);
    struct Step
    {
        int toggledRow; // -1: as the dialog starts
        const char *text;
        bool enabled;
    };
    const Step steps[] = {
        {-1, "Save All", true},     {1, "Save Selected", true}, {0, "Save Selected", true}, {2, "Save", false},
        {2, "Save Selected", true}, {0, "Save Selected", true}, {1, "Save All", true},
    };
    for (const Step &step : steps) {
        if (step.toggledRow >= 0)
            clickRow(list, step.toggledRow);
        EXPECT_EQ(saveButton(dialog)->text(), QLatin1String(step.text)) << "after row " << step.toggledRow;
        EXPECT_EQ(saveButton(dialog)->isEnabled(), step.enabled) << "after row " << step.toggledRow;
    }
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

TEST_F(SaveFilesDialogTest, eachWayOfEndingGivesItsCodeAndSaveListsTheSelectionInItsOrder)
{
    openFiles();
    struct Row
    {
        DialogEnd end;
        QDialogButtonBox::StandardButton code;
        int result;
        QList<int> selectedRows; // selected in this order before the end
        QList<int> savedRows;
    };
    const Row rows[] = {
        {DialogEnd::ClickSave, QDialogButtonBox::Save, QDialog::Accepted, {2, 0}, {2, 0}},
        {DialogEnd::ClickSave, QDialogButtonBox::Save, QDialog::Accepted, {0, 1, 2}, {0, 1, 2}},
        {DialogEnd::ClickDoNotSave, QDialogButtonBox::Ignore, QDialog::Rejected, {1}, {}},
        {DialogEnd::ClickCancel, QDialogButtonBox::Cancel, QDialog::Rejected, {1}, {}},
        {DialogEnd::PressEscape, QDialogButtonBox::Cancel, QDialog::Rejected, {0, 1}, {}},
        {DialogEnd::CloseWindow, QDialogButtonBox::Cancel, QDialog::Rejected, {2}, {}},
    };
    for (const Row &row : rows) {
        QWidget parent;
        SaveFilesDialog dialog(&parent, shownIds);
        EXPECT_EQ(dialog.clickedButton(), QDialogButtonBox::Cancel);
        QTreeWidget *list = tree(dialog);
        QStringList reported;
        const int result = execAndEnd(dialog, row.end, [&] {
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                clickRow(list, i);
            ASSERT_TRUE(list->selectedItems().isEmpty());
            for (int selected : row.selectedRows)
                clickRow(list, selected);
            for (const QTreeWidgetItem *item : list->selectedItems())
                reported << item->data(0, Qt::UserRole).toString();
        });
        const char *how = dialogEndName(row.end);
        EXPECT_EQ(result, row.result) << how;
        EXPECT_EQ(dialog.clickedButton(), row.code) << how;
        QStringList expected;
        for (int saved : row.savedRows)
            expected << ids.at(saved);
        EXPECT_EQ(dialog.filesToSave(), expected) << how;
        if (row.code == QDialogButtonBox::Save) {
            EXPECT_EQ(dialog.filesToSave(), reported) << "the order the list reports";
        }
    }
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

} // namespace
