// The window's help and properties docks: where they stand, the help that
// the tool box and the properties trees ask for, the help folders of the
// file's product, the TFM tab that follows the file shown, and the current
// 2D data view that the palette commands act on.
#include "windowfixture.h"

#include "shownfiledock.h"

#include "app/panels/helpdisplaydock.h"
#include "app/panels/hinstrumenttoolbar.h"
#include "app/panels/propertiesdock.h"
#include "app/sheets/maintabwidget.h"

#include "gui/editors/buildtfmtab.h"
#include "gui/editors/paramtreeview.h"
#include "gui/menudefinition/applicationmenudefinition.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"
#include "document/live/livedatasource.h"

#include "support/productprofile.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QTextBrowser>

namespace {

// Each use of fileList() in these tests holds a ParamLocker, in a block that ends before the
// window or a dock is told of the change.
class MainWindowDocksTest : public FileWindowFixture
{
protected:
    // A new file of the window, with the scans of the types.
    QString shownFileWithScans(const QStringList &scanTypes)
    {
        QString id;
        {
            // The lock lasts only to the end of the inner block, so showFile runs without it. What
            // leaves the block is the object name, a string of its own, and no pointer to a node.
            hmi::param::ParamLocker locker;
            auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            ScanList *scans = file->configRoot()->scans();
            for (const QString &type : scanTypes)
                scans->append(type);
            id = file->objectName();
        }
        window->showFile(id);
        return id;
    }

    // Plain text leaves the markup out: a help text sent as "<html>Help from the tool box" is read
    // back as "Help from the tool box".
    QString helpShown() const { return window->helpDock()->browser()->toPlainText(); }

    int tabCount() const { return window->propertiesDock()->tabs()->count(); }
};

TEST_F(MainWindowDocksTest, bothDocksStartClosedAtTheRight)
{
    // The null checks are assertions, because every line below calls through these pointers.
    ASSERT_NE(window->helpDock(), nullptr);
    ASSERT_NE(window->propertiesDock(), nullptr);
    EXPECT_EQ(window->helpDock()->objectName(), QStringLiteral("HelpDisplayDock"));
    EXPECT_EQ(window->propertiesDock()->objectName(), QStringLiteral("PropertiesDock"));
    EXPECT_EQ(window->dockWidgetArea(window->helpDock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(window->propertiesDock()), Qt::RightDockWidgetArea);
    // isHidden() looks at the dock's own state. isVisible() would also be false for an open dock
    // whose window is not shown, so it could not prove that the dock is closed.
    EXPECT_TRUE(window->helpDock()->isHidden());
    EXPECT_TRUE(window->propertiesDock()->isHidden());
}

TEST_F(MainWindowDocksTest, helpAskedForByTheToolBoxAndThePropertiesTreesReachesTheClosedHelpDock)
{
    writeValidFile(QStringLiteral("weld.utcfg"));
    ASSERT_TRUE(window->loadFile(pathOf(QStringLiteral("weld.utcfg"))));
    HInstrumentToolbar *toolBox = shownFileDock(*window);
    ASSERT_NE(toolBox, nullptr);
    PropertiesDock *properties = window->propertiesDock();
    // Each row emits the signal of one sender itself, so what is tested is the connection from
    // that sender to the help dock, not how the sender comes to ask.
    const struct
    {
        const char *what;
        std::function<void(const QString &)> ask;
    } askers[] = {
        {"the tool box", [&](const QString &text) { emit toolBox->signalHelpWanted(text); }},
        {"the view tree", [&](const QString &text) { emit properties->viewTree()->signalHelpWanted(text); }},
        {"the cursor tree", [&](const QString &text) { emit properties->cursorTree()->signalHelpWanted(text); }},
        {"the TFM tree", [&](const QString &text) { emit properties->tfmTab()->treeView()->signalHelpWanted(text); }},
    };
    for (const auto &asker : askers) {
        SCOPED_TRACE(asker.what);
        // The text differs for each sender. Otherwise the text left by the row before would fail
        // the check before the events run, and would pass the check after them even without a
        // delivery.
        const QString text = QStringLiteral("Help from ") + QLatin1String(asker.what);
        asker.ask(QStringLiteral("<html>") + text);
        // Delivered from the event loop.
        EXPECT_NE(helpShown(), text);
        QCoreApplication::processEvents();
        EXPECT_EQ(helpShown(), text);
        // New help fills the browser but must not open a dock that is closed.
        EXPECT_TRUE(window->helpDock()->isHidden());
    }
}

TEST_F(MainWindowDocksTest, theHelpFoldersAreThoseTheFilesProductNames)
{
    // The last row has blanks before, between and after the folders. They separate entries but
    // make none themselves: "  :/help  /opt/help " gives exactly two paths.
    const struct
    {
        const char *what;
        QByteArray profileLine;
        QStringList paths;
    } cases[] = {
        {"no entry", QByteArray(), {}},
        {"an empty entry", "helpSearchPaths=\n", {}},
        {"two folders and blanks", "helpSearchPaths= :/help  /opt/help \n", {":/help", "/opt/help"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The profile is written before the file is shown, since showing the file is what brings
        // the folders to the browser.
        ASSERT_TRUE(m_profiles.write(currentProductId(), c.profileLine));
        // Read again by the next file.
        setProductProfileFolder(productProfileFolder());
        // Two of the rows expect an empty list. With a path already set, an empty list proves that
        // showing the file replaced the old folders; without it, a browser that was never touched
        // would pass too.
        window->helpDock()->setSearchPaths({QStringLiteral("left over")});
        shownFileWithScans({});
        ASSERT_NE(shownFileDock(*window), nullptr);
        EXPECT_EQ(window->helpDock()->browser()->searchPaths(), c.paths);
        // Each row starts from a window without a file. Updates are switched on again so that the
        // window can repaint in the next round, whatever state the closing left.
        window->closeFileAndSheets();
        window->setUpdatesEnabled(true);
    }
}

TEST_F(MainWindowDocksTest, aLoadedConfigurationHasTwoTabsAndClosingRemovesTheTfmTab)
{
    // The TFM rows come from the program's menu definition.
    hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
    writeValidFile(QStringLiteral("weld.utcfg"));
    ASSERT_TRUE(window->loadFile(pathOf(QStringLiteral("weld.utcfg"))));
    // The count goes from 2 to 3 and back to 2: the third tab is there only while a file with an
    // FMC scan and acquisition data is shown.
    EXPECT_EQ(tabCount(), 2);
    {
        hmi::param::ParamLocker locker;
        ConfigRoot *config = fileList()->typedChild(window->currentFileId())->configRoot();
        config->scans()->append(FmcScan::typeName());
        config->acquisitionDataFlag()->setValue(true);
    }
    // The dock is told directly, after the lock has ended, so the test does not depend on the
    // changes above being announced by themselves.
    window->propertiesDock()->onFileChanged(window->currentFileId());
    EXPECT_EQ(tabCount(), 3);
    window->closeFileAndSheets();
    window->setUpdatesEnabled(true);
    EXPECT_EQ(tabCount(), 2);
}

TEST_F(MainWindowDocksTest, aTfmResultOpensAsAnyFileDoes)
{
    writeValidFile(QStringLiteral("result.utdata"));
    emit window->propertiesDock()->tfmTab()->signalOpenFile(pathOf(QStringLiteral("result.utdata")));
    // An empty id would leave the lookup below without a file to find, so the test stops here.
    ASSERT_FALSE(window->currentFileId().isEmpty());
    hmi::param::ParamLocker locker;
    // Only the file name is compared, so the spelling of the folder does not matter.
    EXPECT_EQ(QFileInfo(fileList()->typedChild(window->currentFileId())->filePath()).fileName(),
              QStringLiteral("result.utdata"));
}

TEST_F(MainWindowDocksTest, theCurrentDataViewIsTheFocused2dViewOfTheWindowsFile)
{
    const QString id = shownFileWithScans({});
    {
        hmi::param::ParamLocker locker;
        // The views hang on the file's live data source, one of each type, under the ids that the
        // table below uses.
        ViewList *views = fileList()->typedChild(id)->liveDataSource()->views();
        views->createElement(QStringLiteral("bscan"), DataViewParams::typeName());
        views->createElement(QStringLiteral("volume"), View3DParams::typeName());
    }
    // The row that finds a view comes first, so the later rows also prove that the earlier view is
    // not kept when the new id names no 2D view.
    const struct
    {
        const char *what;
        const char *viewId;
        bool found;
    } cases[] = {
        {"a 2D data view", "bscan", true},
        {"a 3D view", "volume", false},
        {"a view the file does not have", "gone", false},
        {"no view", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        window->onViewChanged(id, QLatin1String(c.viewId));
        DataViewParams *view = window->currentDataView();
        EXPECT_EQ(view != nullptr, c.found);
        // The expectation above does not end the test when it fails, so the pointer is checked
        // before it is used.
        if (view) {
            EXPECT_EQ(view->objectName(), QLatin1String(c.viewId));
        }
    }
    // The last row left no current view. A view is made current again here, because otherwise the
    // null pointer after the closing would prove nothing.
    window->onViewChanged(id, QStringLiteral("bscan"));
    window->closeFileAndSheets();
    window->setUpdatesEnabled(true);
    EXPECT_EQ(window->currentDataView(), nullptr) << "without a file";
}

} // namespace
