// The properties dock: its two tabs and the TFM tab of a data file with a
// TFM or a full-matrix scan, the rows of the focused view and cursor, the
// announcements that empty them, and the help requests of its three trees.
#include "app/panels/propertiesdock.h"

#include "gui/actions/activeobjects.h"
#include "gui/editors/buildtfmtab.h"
#include "gui/editors/paramtreeview.h"

#include "gui/rowlists/rowlistfiles.h"

#include "config/configflags.h"
#include "param/enums/layerkind.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>

#include <memory>

namespace {

// Builds the dock on an ActiveObjects and calls its file, view and cursor slots directly, in place
// of the announcements the program would send. Files, scans, views and cursors come from the base
// fixture; the tests then read the tab labels and whether the trees have rows. A new dock is made
// and attached to the model for each test.
class PropertiesDockTest : public RowListFilesTest
{
protected:
    void SetUp() override
    {
        RowListFilesTest::SetUp();
        dock.reset(new PropertiesDock(active, nullptr, QStringLiteral("PropertiesDock")));
        dock->attachToModel();
    }

    void TearDown() override
    {
        // The dock shows rows of the open files, so it goes before the base fixture takes those
        // down.
        dock.reset();
        RowListFilesTest::TearDown();
    }

    QStringList tabLabels() const
    {
        QStringList labels;
        for (int i = 0; i < dock->tabs()->count(); ++i)
            labels << dock->tabs()->tabText(i);
        return labels;
    }

    // Sets the flag that makes a configuration count as a data file here. Its scans stay as they
    // are, so the tests can vary the flag and the scan kind separately.
    static void setAcquisitionData(const QString &id)
    {
        hmi::param::ParamLocker locker;
        file(id)->configRoot()->acquisitionDataFlag()->setValue(true);
        hmi::param::ParamSys::commitOrRejectPending();
    }

    // Declared before the dock, which is built on it, so it also outlives the dock.
    hmi::gui::ActiveObjects active;
    std::unique_ptr<PropertiesDock> dock;
};

const QStringList kTwoTabs{QStringLiteral("View Properties"), QStringLiteral("Cursor Properties")};
const QStringList kThreeTabs{QStringLiteral("View Properties"), QStringLiteral("Cursor Properties"),
                             QStringLiteral("TFM Properties")};

TEST_F(PropertiesDockTest, showsTheViewAndCursorTabsUnderItsTitleAndToggledByF4)
{
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Properties"));
    // The tab widget is the dock's own content, with no container in between.
    EXPECT_EQ(dock->widget(), dock->tabs());
    EXPECT_EQ(tabLabels(), kTwoTabs);
    EXPECT_EQ(dock->viewTree()->objectName(), QStringLiteral("View Properties"));
    EXPECT_EQ(dock->cursorTree()->objectName(), QStringLiteral("Cursor Properties"));
    EXPECT_EQ(dock->toggleViewAction()->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_FALSE(dock->toggleViewAction()->icon().isNull());
    for (int i = 0; i < dock->tabs()->count(); ++i)
        EXPECT_TRUE(dock->tabs()->tabIcon(i).isNull());
}

// Two conditions have to meet: the acquisition flag and a scan of one of the two kinds. The table
// holds files that lack one or the other, and ids without a file.
TEST_F(PropertiesDockTest, theTfmTabComesOnceForADataFileWithATfmOrFullMatrixScan)
{
    const QString tfmFile = openFile();
    appendScan(tfmFile, TfmScanKind);
    const QString fmcFile = openFile();
    appendScan(fmcFile, FmcScanKind);
    const QString fmcConfiguration = openFile();
    appendScan(fmcConfiguration, FmcScanKind);
    // fmcConfiguration is left out on purpose: it has the scan but not the flag.
    for (const QString &id : {tfmFile, fmcFile, firstId})
        setAcquisitionData(id);
    const struct
    {
        const char *what;
        QString fileId;
        QStringList tabs;
    } cases[] = {
        {"a data file with a TFM scan", tfmFile, kThreeTabs},
        {"a data file with a full-matrix scan", fmcFile, kThreeTabs},
        {"a configuration with a full-matrix scan", fmcConfiguration, kTwoTabs},
        {"a data file without either", firstId, kTwoTabs},
        {"no file", QString(), kTwoTabs},
        {"a file closed meanwhile", QStringLiteral("config_File999"), kTwoTabs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from a file that has the tab makes the two-tab rows prove its removal.
        dock->onFileChanged(tfmFile);
        dock->onFileChanged(c.fileId);
        // The repeated call would show a tab that is added twice.
        dock->onFileChanged(c.fileId);
        EXPECT_EQ(tabLabels(), c.tabs);
    }
}

TEST_F(PropertiesDockTest, removingTheOptionalTabsKeepsTheTfmTabForTheNextFile)
{
    appendScan(firstId, FmcScanKind);
    setAcquisitionData(firstId);
    dock->onFileChanged(firstId);
    // A QPointer turns null when its object is deleted, so it can tell a removed tab from a
    // destroyed one.
    const QPointer<BuildTFMTab> tab = dock->tfmTab();
    EXPECT_EQ(dock->tabs()->indexOf(tab), 2);
    EXPECT_TRUE(tab->treeView()->hasRows());
    dock->removeOptionalTabs();
    // With the tab already gone, a second call must change nothing.
    dock->removeOptionalTabs();
    EXPECT_EQ(tabLabels(), kTwoTabs);
    ASSERT_FALSE(tab.isNull());
    dock->onFileChanged(firstId);
    // The same object comes back; it is not built again.
    EXPECT_EQ(dock->tabs()->widget(2), tab.data());
}

// Fills both trees once, then empties them in several ways, filling them again before each.
TEST_F(PropertiesDockTest, theTreesShowTheFocusedViewAndCursorAndEmptyIdsEmptyThem)
{
    addDataView(firstId, QStringLiteral("beams"), BeamSectionViewType, scan(firstId, 0));
    LayerProperties *cursor =
        addCursor(firstId, QStringLiteral("c1"), CartesianLayerKind, XAxisKind, ZAxisKind, QStringLiteral("beams"), 4);
    const QString cursorId = cursor->objectName();
    dock->onViewChanged(firstId, QStringLiteral("beams"));
    dock->onCursorChanged(firstId, cursorId);
    EXPECT_TRUE(dock->viewTree()->hasRows());
    ASSERT_TRUE(dock->cursorTree()->hasRows());

    const struct
    {
        const char *what;
        QString fileId;
        QString id;
    } emptying[] = {
        {"an empty id", firstId, QString()},
        {"no file", QString(), QStringLiteral("beams")},
        {"a file closed meanwhile", QStringLiteral("config_File999"), QStringLiteral("beams")},
    };
    for (const auto &c : emptying) {
        SCOPED_TRACE(c.what);
        // Without this refill the second row of the table would find the tree already empty and
        // pass for nothing.
        dock->onViewChanged(firstId, QStringLiteral("beams"));
        dock->onViewChanged(c.fileId, c.id);
        EXPECT_FALSE(dock->viewTree()->hasRows());
        dock->onCursorChanged(firstId, cursorId);
        // The table's id names a view, so only its emptiness is carried over. In the rows with a
        // bad file the real cursor id is passed, and the file alone is the reason for the empty
        // tree.
        dock->onCursorChanged(c.fileId, c.id.isEmpty() ? QString() : cursorId);
        EXPECT_FALSE(dock->cursorTree()->hasRows());
    }
    // An id that names no cursor of the file, the other file's among them.
    dock->onCursorChanged(firstId, cursorId);
    // The cursor exists, but in the first file: an id is looked up only in the file it is
    // announced with.
    dock->onCursorChanged(secondId, cursorId);
    EXPECT_FALSE(dock->cursorTree()->hasRows());
}

TEST_F(PropertiesDockTest, everyTreesHelpRequestLeavesTheDock)
{
    QSignalSpy help(dock.get(), &PropertiesDock::signalHelpWanted);
    // The TFM tab's tree can be used although this test has announced no file.
    const hmi::gui::ParamTreeView *trees[] = {dock->viewTree(), dock->cursorTree(), dock->tfmTab()->treeView()};
    // The trees are listed as const, so the cast is needed to emit their signal. Each sends its
    // own object name, which tells the three relayed requests apart below.
    for (const hmi::gui::ParamTreeView *tree : trees)
        emit const_cast<hmi::gui::ParamTreeView *>(tree)->signalHelpWanted(tree->objectName());
    ASSERT_EQ(help.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(help.at(i).at(0).toString(), trees[i]->objectName());
}

} // namespace
