// Saving and closing the window's file: save-as with its suffixes and the
// window that goes on with the new file, the sheets that a data file keeps,
// a save that fails or is cancelled keeping the file and its work, the check
// of the modified files, and the recent files that follow the saves.
#include "windowfixture.h"

#include "app/dialogs/savefilesdialog.h"
#include "app/sheets/maintabwidget.h"
#include "app/window/quillonmainwindowcontainer.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "document/filemodifiedflag.h"
#include "document/live/livedatasource.h"

#include "views/framework/palettesync.h"

#include "gui/settings/appsettings.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"
#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/questionanswer.h"
#include "common/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <vector>

namespace {

// Answers the next file dialog: types the name and accepts, or cancels for
// an empty name; it looks for the dialog from the event loop.
class FileDialogAnswer
{
public:
    explicit FileDialogAnswer(const QString &name)
    {
        m_poll.setInterval(10);
        // The lambda keeps the name by value and uses this object's members; the connection ends
        // with m_poll, which is its sender and a member.
        QObject::connect(&m_poll, &QTimer::timeout, [this, name] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // One object answers one dialog: the timer stops before the answer, so asked ends as 0
            // or 1 and a further dialog needs another FileDialogAnswer.
            m_poll.stop();
            ++asked;
            // Read before a name is typed, so it is the folder the dialog was opened with.
            startFolder = dialog->directory().absolutePath();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            // The line edit of Qt's own file dialog, found by the object name Qt gives it; a
            // native dialog would have none.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own handling still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        m_poll.start();
    }
    int asked = 0;
    QString startFolder;

private:
    QTimer m_poll;
};

class MainWindowSavingTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Kept before the widget presenter is installed, because TearDown() puts it back.
        m_savedPresenter = userMessagePresenter();
        ASSERT_TRUE(installWidgetMessagePresenter());
        // Save-as dialogs are expected to start in this folder, and each test begins with no
        // recent files.
        AppSettings::instance().setValue(QStringLiteral("lastdirectory"), m_folder.path());
        AppSettings::instance().remove(QStringLiteral("recentFileList"));
    }

    void TearDown() override
    {
        QuillonMainWindowContainer &container = mainWindowContainer();
        for (QuillonMainWindow *shown : container.mainWindows()) {
            // The file and its sheets are closed before the window that shows them, in the same
            // order as the tests that clean up within a loop.
            shown->closeFileAndSheets();
            container.closeMainWindow(shown, true);
        }
        // Deferred deletions are not handled by an ordinary processEvents() at this level, so they
        // are delivered explicitly and the closed windows are gone before the presenter changes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Messages still waiting are finished before the earlier presenter returns, so none is
        // left for the next test.
        for (const UserMessage &message : takePendingUserMessages())
            finishUserMessage(userMessageDigest(message));
        setUserMessagePresenter(m_savedPresenter);
        WindowFixture::TearDown();
    }

    // A window of the container showing the file written under the name;
    // the fixture's stored bytes are no layout, which the window posts.
    QuillonMainWindow *windowWith(const QString &name)
    {
        // The file has to be on disk before the window loads it. On return the window shows it and
        // its messages about stored sheets are used up, so later checks count only what the test
        // causes.
        writeValidFile(name);
        QuillonMainWindow *shown = mainWindowContainer().createMainWindow(QString());
        EXPECT_TRUE(shown->loadFile(pathOf(name)));
        dropStoredSheetMessages();
        return shown;
    }

    static void dropStoredSheetMessages()
    {
        // Any number of messages will do, none included, but each has to be the one about the
        // session; another title fails the test instead of being swallowed.
        for (const UserMessage &message : takePendingUserMessages()) {
            EXPECT_EQ(message.title, QStringLiteral("Error loading session")) << qPrintable(message.text);
            finishUserMessage(userMessageDigest(message));
        }
    }

    static QString shownName(const QuillonMainWindow *shown)
    {
        // The file list is read under the lock. Only the last part of the path is returned, which
        // the tables can compare directly.
        hmi::param::ParamLocker locker;
        FileNode *file = fileList()->typedChild(shown->currentFileId());
        return QFileInfo(file->filePath()).fileName();
    }

    static QStringList recentFiles()
    {
        // Read from the settings and not from a window, so it shows what was really stored.
        return AppSettings::instance().value(QStringLiteral("recentFileList")).toStringList();
    }

    // The messages posted since the last call, as "title|text".
    static QStringList postedMessages()
    {
        QStringList posted;
        for (const UserMessage &message : takePendingUserMessages()) {
            posted << message.title + QLatin1Char('|') + message.text;
            finishUserMessage(userMessageDigest(message));
        }
        return posted;
    }

    // Null until SetUp() has run.
    UserMessagePresenter *m_savedPresenter = nullptr;
};

// A typed name without a known suffix gets that of the source. With the same suffix the window
// goes on with the new file; with another it keeps its own, and a second window shows the new one.
TEST_F(MainWindowSavingTest, saveAsAddsTheKindsSuffixAndANewTypeOpensInAWindowOfItsOwn)
{
    struct Case
    {
        const char *source;
        const char *typed;
        const char *written;
        // What the first window shows afterwards, and a second one (none: empty).
        const char *firstShows;
        const char *secondShows;
    };
    // In the third case ".txt" is no kind of file, so it stays part of the name: "scan.txt"
    // becomes "scan.txt.utdata". In the fourth "utcfg" differs from "utdata", so the first window
    // still shows first.utdata.
    const Case cases[] = {
        {"first.utdata", "scan", "scan.utdata", "scan.utdata", ""},
        {"first.utcfg", "scan", "scan.utcfg", "scan.utcfg", ""},
        {"first.utdata", "scan.txt", "scan.txt.utdata", "scan.txt.utdata", ""},
        {"first.utdata", "second.utcfg", "second.utcfg", "first.utdata", "second.utcfg"},
        {"first.utdata", "third.utdata", "third.utdata", "third.utdata", ""},
        // The suffixes differ in case: another type.
        {"first.utdata", "fourth.UTDATA", "fourth.UTDATA", "first.utdata", "fourth.UTDATA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QuillonMainWindow *first = windowWith(QLatin1String(c.source));
        // Has to exist before the save, which waits in the dialog until the timer answers it.
        FileDialogAnswer answer{QLatin1String(c.typed)};
        EXPECT_TRUE(first->saveFileAs(first->currentFileId()));
        dropStoredSheetMessages();
        EXPECT_EQ(answer.asked, 1);
        EXPECT_EQ(answer.startFolder, m_folder.path());
        EXPECT_TRUE(QFileInfo::exists(pathOf(QLatin1String(c.written))));
        EXPECT_EQ(shownName(first), QLatin1String(c.firstShows));
        const QList<QuillonMainWindow *> windows = mainWindowContainer().mainWindows();
        // The first character decides: an empty text begins with the null character and expects
        // one window, any other expects two. The assertion also guards at(1) below.
        ASSERT_EQ(windows.size(), *c.secondShows ? 2 : 1);
        if (*c.secondShows) {
            EXPECT_EQ(shownName(windows.at(1)), QLatin1String(c.secondShows));
        }
        EXPECT_EQ(recentFiles().first(), pathOf(QLatin1String(c.written)));
        EXPECT_EQ(postedMessages(), QStringList());
        // Each case starts without windows, or the count above would include those of the case
        // before.
        for (QuillonMainWindow *shown : windows) {
            shown->closeFileAndSheets();
            mainWindowContainer().closeMainWindow(shown, true);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The written file is removed too, so that a "scan.utdata" of an earlier case cannot
        // satisfy the check that this one was written.
        for (const QString &name : folderEntries())
            QFile::remove(pathOf(name));
    }
}

TEST_F(MainWindowSavingTest, aDataFileSavedAndOpenedAgainShowsTheSameSheetsAConfigurationStoresNone)
{
    for (const char *name : {"scan.utdata", "weld.utcfg"}) {
        SCOPED_TRACE(name);
        // Decides which of the two outcomes the rest of the round expects.
        const bool data = QLatin1String(name).endsWith(QLatin1String("utdata"));
        QuillonMainWindow *shown = windowWith(QLatin1String(name));
        MainTabWidget *tabs = shown->tabWidget();
        // Two tabs are added because the renaming below needs a tab at index 2. The changed title
        // shows that texts come back, not just the number of tabs.
        tabs->slotAddTab();
        tabs->slotAddTab();
        tabs->setTabText(2, QStringLiteral("Third"));
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        EXPECT_TRUE(shown->saveFile(shown->currentFileId()));
        EXPECT_EQ(postedMessages(), QStringList());
        shown->closeFileAndSheets();
        shown->setUpdatesEnabled(true);
        // Closing leaves a single tab, so further tabs after the load can only come from the file.
        ASSERT_EQ(tabs->count(), 1);
        EXPECT_TRUE(shown->loadFile(pathOf(QLatin1String(name))));
        if (data) {
            EXPECT_EQ(postedMessages(), QStringList()) << "the stored sheets are a layout now";
        } else {
            // The fixture's bytes, which a configuration's save leaves alone.
            dropStoredSheetMessages();
        }
        // For scan.utdata this has to match all the titles read before the save, "Third" included;
        // for weld.utcfg only the first remains.
        QStringList reopened;
        for (int i = 0; i < tabs->count(); ++i)
            reopened << tabs->tabText(i);
        // A configuration file stores no sheets.
        EXPECT_EQ(reopened, data ? titles : QStringList({titles.first()}));
        shown->closeFileAndSheets();
        mainWindowContainer().closeMainWindow(shown, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowSavingTest, aFailedOrCancelledSaveKeepsTheFileOpenAndTheRecentFilesAsTheyWere)
{
    // A plain file stands where the path needs a folder, so writing to "notafolder/x.utdata" has
    // to fail.
    QFile blocker(pathOf(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QuillonMainWindow *shown = windowWith(QStringLiteral("scan.utdata"));
    const QString fileId = shown->currentFileId();
    // Already holds scan.utdata from the load; the failed saves must neither add to it nor reorder
    // it.
    const QStringList recentBefore = recentFiles();

    // Goes straight to the save without a file dialog, so the one message below comes from the
    // failed write.
    EXPECT_FALSE(shown->saveFileTo(QFileInfo(pathOf(QStringLiteral("notafolder/x.utdata"))), fileId));
    const QStringList posted = postedMessages();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_TRUE(posted.first().startsWith(QStringLiteral("Error saving file|Error saving file:\n")))
        << qPrintable(posted.first());
    EXPECT_TRUE(posted.first().contains(QStringLiteral("notafolder"))) << qPrintable(posted.first());
    EXPECT_EQ(recentFiles(), recentBefore);
    EXPECT_EQ(shown->currentFileId(), fileId);

    // A file never saved: Save in the close question, then a save-as that is
    // cancelled or fails. The file stays, and so does the window.
    shown->closeFileAndSheets();
    // Updates are switched on here, so the check in the loop shows that a refused close leaves
    // them on.
    shown->setUpdatesEnabled(true);
    QString newId;
    {
        hmi::param::ParamLocker locker;
        // A node without a path: Save cannot write it directly and has to ask for a name.
        newId = fileList()->append(FileNode::typeName())->objectName();
    }
    shown->showFile(newId);
    // The empty name cancels the file dialog, the other one accepts a path that cannot be written.
    for (const char *typed : {"", "notafolder/y"}) {
        SCOPED_TRACE(typed);
        // Both helpers are set up before the close: the question comes first, and its Save leads
        // to the file dialog.
        QuestionAnswer save(QMessageBox::Save);
        FileDialogAnswer answer{QLatin1String(typed)};
        EXPECT_FALSE(shown->closeCurrentFile());
        EXPECT_EQ(save.asked, 1);
        EXPECT_EQ(save.text, QStringLiteral("You have unsaved changes in file \"<New File>\"."));
        EXPECT_EQ(answer.asked, 1);
        EXPECT_EQ(shown->currentFileId(), newId);
        EXPECT_TRUE(shown->updatesEnabled());
        // Cancelling is the user's own choice and posts nothing; the failed write posts one
        // message.
        EXPECT_EQ(postedMessages().size(), *typed ? 1 : 0);
        EXPECT_EQ(recentFiles(), recentBefore);
    }
    // Replaces the Save answers of the loop, which ended with each round.
    QuestionAnswer cancel(QMessageBox::Cancel);
    EXPECT_FALSE(shown->close()) << "the close event is ignored";
    EXPECT_EQ(mainWindowContainer().mainWindows(), QList<QuillonMainWindow *>({shown}));
}

TEST_F(MainWindowSavingTest, theModifiedFilesCheckCountsOnlyFilesAWindowShowsAndCancelStopsTheCaller)
{
    QuillonMainWindow *shown = windowWith(QStringLiteral("weld.utcfg"));
    // A node that no window shows, as the model's start-up node.
    const QString unshown = openedFileId(QStringLiteral("weld.utcfg"));
    {
        hmi::param::ParamLocker locker;
        // Modifies only the unshown node, so the first check has a changed file that it must leave
        // out.
        fileList()->typedChild(unshown)->configRoot()->part()->thickness()->setValue(31.0);
    }
    bool dialogShown = false;
    // Keeps running through the test and acts only on a SaveFilesDialog, so it can cancel
    // whichever one appears.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<SaveFilesDialog *>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        }
    });
    watch.start(10);
    // True lets the caller go on: the shown file is unchanged and the other node does not count.
    EXPECT_TRUE(shown->saveModifiedFiles());
    EXPECT_FALSE(dialogShown);

    {
        hmi::param::ParamLocker locker;
        fileList()->typedChild(shown->currentFileId())->configRoot()->part()->thickness()->setValue(32.0);
    }
    // The same call now finds a changed file in the window, asks, and returns false for Cancel.
    EXPECT_FALSE(shown->saveModifiedFiles());
    EXPECT_TRUE(dialogShown);

    // Save chosen for a file never saved, whose save-as is cancelled: the
    // caller is told not to go on.
    shown->closeFileAndSheets();
    shown->setUpdatesEnabled(true);
    QString newId;
    {
        hmi::param::ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        file->configRoot()->part()->thickness()->setValue(33.0);
        newId = file->objectName();
    }
    shown->showFile(newId);
    // Drops the cancelling handler, while the timer itself goes on and drives the Save handler
    // connected next.
    watch.disconnect();
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<SaveFilesDialog *>(QApplication::activeModalWidget()))
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
    });
    // The two pollers do not disturb each other, since each looks for its own dialog class. The
    // empty name cancels the save-as that Save leads to.
    FileDialogAnswer cancelled{QString()};
    EXPECT_FALSE(shown->saveModifiedFiles());
    EXPECT_EQ(cancelled.asked, 1);

    // The session path goes with the last file a window shows, though the
    // unshown node stays.
    shown->closeFileAndSheets();
    hmi::param::ParamLocker locker;
    EXPECT_TRUE(fileList()->hasChild(unshown));
    EXPECT_EQ(mainWindowContainer().shownFileIds(), QStringList());
}

// Every walk over the open files sees the files some window shows, and not
// a modified node that no window shows, as the model's start-up node.
TEST_F(MainWindowSavingTest, theWalksOverTheOpenFilesLeaveOutTheNodeThatNoWindowShows)
{
    QuillonMainWindow *shown = windowWith(QStringLiteral("weld.utcfg"));
    QString unshown;
    {
        hmi::param::ParamLocker locker;
        unshown = fileList()->append(FileNode::typeName())->objectName();
        fileList()->typedChild(shown->currentFileId())->configRoot()->part()->thickness()->setValue(32.0);
        // A new node counts as modified without any edit, and the test depends on it: otherwise
        // leaving the node out would prove nothing.
        ASSERT_TRUE(fileList()->typedChild(unshown)->modifiedState()->value());
    }
    const auto dialogRows = [&] {
        QStringList rows;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<SaveFilesDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before the dialog is answered, so a later tick cannot add the rows a second
            // time.
            watch.stop();
            auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
            // The rows are read before Cancel closes the dialog. The user data of the first column
            // holds the file's id, which is compared below.
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                rows << list->topLevelItem(row)->data(0, Qt::UserRole).toString();
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        watch.start(10);
        // Returns once the timer has cancelled the dialog, so the rows are complete by then.
        EXPECT_FALSE(shown->saveModifiedFiles());
        return rows;
    };
    const auto sessionFiles = [&] {
        QStringList keys;
        // The window's layout is built from the shown ids alone, and the result must not bring in
        // further files.
        const LayoutContext set = shown->tabWidget()->layoutContextForSession(mainWindowContainer().shownFileIds());
        for (const LayoutDocNode &file : set.files)
            keys << file.fileKey;
        return keys;
    };
    const struct
    {
        const char *walk;
        // std::function lets lambdas with and without captures share one table.
        std::function<QStringList()> ids;
    } walks[] = {
        {"the open files", [] { return mainWindowContainer().shownFileIds(); }},
        {"the save-files question", dialogRows},
        {"the session's layout", sessionFiles},
    };
    for (const auto &walk : walks)
        EXPECT_EQ(walk.ids(), QStringList{shown->currentFileId()}) << walk.walk;
}

TEST_F(MainWindowSavingTest, theRecentFilesFollowLoadsAndSavesAndClearingDisablesTheirMenu)
{
    QuillonMainWindow *shown = windowWith(QStringLiteral("weld.utcfg"));
    QAction *menu = shown->actions().action(QStringLiteral("file_openRecentFile"));
    EXPECT_EQ(recentFiles(), QStringList({pathOf(QStringLiteral("weld.utcfg"))}));
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(shown->recentFileCount(), 1);

    // The new name goes to the front and the loaded file moves to second place; it is not
    // replaced.
    EXPECT_TRUE(shown->saveFileTo(QFileInfo(pathOf(QStringLiteral("copy.utcfg"))), shown->currentFileId()));
    EXPECT_EQ(recentFiles(), QStringList({pathOf(QStringLiteral("copy.utcfg")), pathOf(QStringLiteral("weld.utcfg"))}));
    QMenu *entries = menu->menu();
    // Entries show a number as mnemonic and the bare file name, while the settings keep the full
    // path.
    EXPECT_EQ(entries->actions().at(0)->text(), QStringLiteral("&1 copy.utcfg"));
    EXPECT_EQ(entries->actions().at(1)->text(), QStringLiteral("&2 weld.utcfg"));

    shown->actions().action(QStringLiteral("file_clearfilehistory"))->trigger();
    // Lets queued updates of the menu run before its state is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(recentFiles(), QStringList());
    EXPECT_FALSE(menu->isEnabled());
    // Cleared entries are hidden, not removed: the menu keeps at least ten actions, and at(i)
    // relies on that.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(entries->actions().at(i)->isVisible()) << i;
}

TEST_F(MainWindowSavingTest, aChangeOfTheLayoutFilesInOneWindowRebuildsTheListsOfEveryWindow)
{
    QuillonMainWindow *first = windowWith(QStringLiteral("first.utcfg"));
    QuillonMainWindow *second = windowWith(QStringLiteral("second.utcfg"));
    // The spies start after both loads, so signals sent while loading are not counted.
    QSignalSpy firstLists(first, &QuillonMainWindow::refreshAllLayoutLists);
    QSignalSpy secondLists(second, &QuillonMainWindow::refreshAllLayoutLists);
    QSignalSpy ownLists(window.get(), &QuillonMainWindow::refreshAllLayoutLists);
    // The fixture's own window is no window of the container: it hears only
    // its own changes.
    first->slotLayoutFilesChanged();
    EXPECT_EQ(firstLists.count(), 1);
    EXPECT_EQ(secondLists.count(), 1);
    EXPECT_EQ(ownLists.count(), 0);
    // The other direction does work: a change in the fixture's window also reaches those of the
    // container, which brings the second one to 2.
    window->slotLayoutFilesChanged();
    EXPECT_EQ(ownLists.count(), 1);
    EXPECT_EQ(secondLists.count(), 2);
}

// Has the plain window fixture without the message presenter and settings that the saving tests
// install.
class MainWindowSettingsTest : public WindowFixture
{
};

TEST_F(MainWindowSettingsTest, anEditedPaletteRepaintsTheTwoViewsThatPaintItAndChangesNoChoice)
{
    std::vector<hmi::param::Leaf *> palettes;
    {
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // The middle view is the counterexample: it has another palette and must not be told.
        for (const char *name : {"weld", "other", "weld"}) {
            auto *view =
                static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
            auto *palette =
                qobject_cast<hmi::param::Leaf *>(view->options()->child(QLatin1String(dataviewoptionkeys::palette)));
            dynamic_cast<hmi::param::ShownOption &>(*palette).setShown(true);
            palette->setVariant(QLatin1String(name));
            palettes.push_back(palette);
        }
    }
    // Filled to its full size before the connections are made, as the lambdas write into it by
    // index.
    std::vector<int> told(palettes.size(), 0);
    // Connected after the palettes are set, so the counts start with the call below.
    for (std::size_t i = 0; i < palettes.size(); ++i)
        QObject::connect(palettes[i], &hmi::param::Param::affected, [&told, i] { ++told[i]; });

    window->slotPalettesChanged(QStringLiteral("weld"));

    // One notice for each view with "weld" and none for "other"; a second notice would fail as
    // well.
    EXPECT_EQ(told, std::vector<int>({1, 0, 1}));
    hmi::param::ParamLocker locker;
    EXPECT_EQ(palettes[0]->valueText(), QStringLiteral("weld"));
    EXPECT_EQ(palettes[1]->valueText(), QStringLiteral("other"));
    // This fixture has no TearDown() of its own that would delete the instance.
    PaletteSync::deleteInstance();
}

TEST_F(MainWindowSettingsTest, theFirstStartIsMaximisedAndARestartRestoresTheSizeAndTheToolBars)
{
    // Without stored values the next window behaves as on a first start.
    AppSettings::instance().remove(QStringLiteral("geometry"));
    AppSettings::instance().remove(QStringLiteral("state"));
    {
        QuillonMainWindow first(nullptr, QStringLiteral("MainWindow_1"), QString());
        EXPECT_TRUE(first.windowState() & Qt::WindowMaximized);
        // The size the window would take once it is no longer maximised.
        EXPECT_EQ(first.normalGeometry(), QRect(0, 0, 1024, 768));
        // The maximised state is cleared before the resize, so that 900 by 700 becomes the normal
        // size that is saved.
        first.setWindowState(Qt::WindowNoState);
        first.show();
        first.resize(900, 700);
        auto *fileBar = first.findChild<QToolBar *>(QStringLiteral("m_ptrFileToolBar"));
        // Triggering the toggle of a visible bar hides it, the way a user would.
        fileBar->toggleViewAction()->trigger();
        EXPECT_TRUE(fileBar->isHidden());
        first.saveWindowSettings();
    }
    // The first window is destroyed by now, and this one has another object name: what is restored
    // does not depend on the name.
    QuillonMainWindow second(nullptr, QStringLiteral("MainWindow_2"), QString());
    EXPECT_FALSE(second.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(second.size(), QSize(900, 700));
    second.show();
    // isHidden() tells of a bar hidden on purpose, not of one whose window is merely not shown.
    EXPECT_TRUE(second.findChild<QToolBar *>(QStringLiteral("m_ptrFileToolBar"))->isHidden());
    EXPECT_FALSE(second.findChild<QToolBar *>(QStringLiteral("m_ptrDisplayToolBar"))->isHidden());
}

TEST_F(MainWindowSettingsTest, theDestructorSavesThePreferencesAndSaysSo)
{
    // The line is of the information level, on standard output.
    const int previous = logLevel();
    // Raised before the window exists and put back before the check, so a failure does not leave
    // the level changed for other tests.
    setLogLevel(2);
    testing::internal::CaptureStdout();
    // Built and destroyed at once; the captured output covers both, and the text searched for is
    // the one about saving.
    delete new QuillonMainWindow(nullptr, QStringLiteral("MainWindow_1"), QString());
    const std::string logged = testing::internal::GetCapturedStdout();
    setLogLevel(previous);
    EXPECT_NE(logged.find("\" - Saving preferences file"), std::string::npos) << logged;
}

} // namespace
