// Sessions of a main window on the X server: the open files with the
// window's sheets written to a session file and loaded back into windows of
// their own, bound to the files opened again; the refusals of a save, the
// questions of a load (files to close, files that moved), unreadable session
// files, the roads to a load (File > Open, a further start, the recent
// entries) and the question of the close event.
#include "../recordeddatafile.h"
#include "../startup/startedservicesfixture.h"

#include "app/dialogs/savefilesdialog.h"
#include "app/dialogs/savesessiondialog.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"
#include "app/window/quillonmainwindow.h"
#include "app/window/quillonmainwindowcontainer.h"
#include "app/window/sessionfiles.h"

#include "gui/settings/appsettings.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"
#include "param/enums/viewtype.h"

#include "support/usermessagepresenter.h"
#include "support/usermessages.h"

#include "common/filedialoganswer.h"
#include "common/qtwarnings.h"
#include "common/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the user at the message boxes: notes every box as
// "title|text" and answers the questions in the order given, No once none
// is left.
class ScriptedPresenter : public UserMessagePresenter
{
public:
    bool deferWhileModalDialogOpen(QObject *, const char *) override { return false; }
    int execMessage(const UserMessage &message) override
    {
        seen << message.title + QLatin1Char('|') + message.text;
        return UserMessage::Ok;
    }
    // Answers are used up from the front: with Yes and Abort set, the first question gets Yes, the
    // second Abort and a third No.
    int execQuestion(const UserMessage &message) override
    {
        seen << message.title + QLatin1Char('|') + message.text;
        // Questions alone add an entry here, while seen also takes the plain messages, so the
        // indexes of the two lists need not match.
        defaults << message.defaultButton;
        return answers.isEmpty() ? int(UserMessage::No) : answers.takeFirst();
    }
    void deliverAnswer(QObject *, const QString &, int) override {}

    QStringList seen;
    QList<int> defaults;
    // Set before the action that asks. What is not used up stays for later questions until a test
    // sets the list anew.
    QList<int> answers;
};

class SessionFilesWindowTest : public StartedServicesFixture
{
protected:
    void SetUp() override
    {
        StartedServicesFixture::SetUp();
        m_savedPresenter = userMessagePresenter();
        setUserMessagePresenter(&presenter);
        AppSettings &settings = AppSettings::instance();
        // The known start folder lets tests compare the folder in which a dialog opens, and the
        // empty recent lists let them count entries from zero.
        settings.setValue(QStringLiteral("lastdirectory"), folder());
        settings.remove(QStringLiteral("recentSessionList"));
        settings.remove(QStringLiteral("recentFileList"));
        for (const char *name : {"welds.utdata", "nozzle.utdata"}) {
            // The first six characters name the sheet: "welds." with its dot, and "nozzle". The
            // dot comes back in the tab texts expected further down.
            recordeddatafile::write(pathOf(QLatin1String(name)),
                                    recordeddatafile::sheetOf(QLatin1String(name).left(6), {{AScanViewType}}));
        }
        // The save dialogs of the modified files and of the session.
        QObject::connect(&m_dialogs, &QTimer::timeout, [this] {
            // These dialogs run their own event loop and hold up the test's code, but the timer
            // still fires inside that loop and can click for the user.
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *files = qobject_cast<SaveFilesDialog *>(modal)) {
                // Ignore goes on without saving the modified files.
                files->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ignore)->click();
            } else if (auto *session = qobject_cast<SaveSessionDialog *>(modal)) {
                // The text is noted before the click, as the click ends the dialog.
                sessionQuestions << session->findChild<QLabel *>()->text();
                session->findChild<QDialogButtonBox *>()->button(sessionAnswer)->click();
            }
        });
        m_dialogs.start(10);
    }

    void TearDown() override
    {
        m_dialogs.stop();
        closeEveryWindow();
        // Messages posted during the closing are delivered now, while the scripted presenter is
        // still in place; their texts are dropped.
        boxes();
        // The window system refuses the focus to a new window that it has
        // not mapped yet; the window takes it once it is shown.
        for (const QString &warning : takeQtWarnings()) {
            // A warning passes when it holds both marks. One with a single mark, or with neither,
            // fails the test.
            if (!warning.contains(QLatin1String("(BadMatch)")) || !warning.contains(QLatin1String("(SetInputFocus)")))
                ADD_FAILURE() << "Unexpected Qt warning: " << qPrintable(warning);
        }
        // The presenter is a member of this fixture and goes with it, so the application must not
        // keep a pointer to it.
        setUserMessagePresenter(m_savedPresenter);
        StartedServicesFixture::TearDown();
    }

    // The absolute form without a slash at the end, as it is compared with folders from the
    // settings and the dialogs.
    QString folder() const { return QDir(pathOf(QString())).absolutePath(); }

    static void closeEveryWindow()
    {
        QuillonMainWindowContainer &container = mainWindowContainer();
        // The list is held separately, since each close takes a window out of the container.
        const QList<QuillonMainWindow *> windows = container.mainWindows();
        for (QuillonMainWindow *shown : windows) {
            shown->closeFileAndSheets();
            shown->setUpdatesEnabled(true);
            container.closeMainWindow(shown, true);
        }
        // Closed windows are deleted later. Sending these events by hand deletes them now, so none
        // lives on into the next case or into the end of the fixture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The boxes shown since the last call, once the posted ones are shown.
    QStringList boxes()
    {
        // Some messages are posted and reach the presenter from the event loop, so it has to run
        // before the list is read.
        QCoreApplication::processEvents();
        QStringList shown;
        // The swap also empties the presenter's list, so the next call reports new boxes alone.
        shown.swap(presenter.seen);
        return shown;
    }

    // Goes from the window's file id to the node in the file list, under the parameter lock. An id
    // that the list does not know, such as that of a window without a file, gives an empty name.
    static QString shownName(const QuillonMainWindow *window)
    {
        hmi::param::ParamLocker locker;
        const FileNode *file = fileList()->typedChild(window->currentFileId());
        return file ? QFileInfo(file->filePath()).fileName() : QString();
    }

    // The ids of the files that the panes of each sheet show, sheet by sheet.
    static QList<QSet<QString>> sheetFileIds(const QuillonMainWindow *window)
    {
        QList<QSet<QString>> sheets;
        MainTabWidget *tabs = window->tabWidget();
        for (int index = 0; index < tabs->count(); ++index) {
            // A set, so several panes on one file count once and their order does not matter. The
            // order of the sheets does: two sheets on A and B give {A}, {B}, while one sheet with
            // both gives {A, B}.
            QSet<QString> ids;
            for (const LayoutDocItem &item : tabs->sheet(index)->layoutDoc().items)
                ids.insert(item.fileKey);
            sheets << ids;
        }
        return sheets;
    }

    // Whether the panes of each sheet come to show the files: the views are
    // made from the event loop.
    static bool sheetsShow(const QuillonMainWindow *window, const QList<QSet<QString>> &files)
    {
        // Asks again for up to five seconds and tells whether the sets became equal, so a false
        // result means that the views did not come in time.
        return waitUntil([&] { return sheetFileIds(window) == files; }, 5000);
    }

    static QStringList tabTexts(const QuillonMainWindow *window)
    {
        QStringList texts;
        for (int index = 0; index < window->tabWidget()->count(); ++index)
            texts << window->tabWidget()->tabText(index);
        return texts;
    }

    // The first file in a window of its own, the second in a new one, and
    // the first window's sheets over both: its own stored sheet and the
    // second file's.
    QuillonMainWindow *twoFilesShown()
    {
        QuillonMainWindowContainer &container = mainWindowContainer();
        QuillonMainWindow *first = container.createMainWindow(pathOf(QStringLiteral("welds.utdata")));
        // The first window already has a file, so this one opens in a window of its own, which the
        // count of two confirms.
        EXPECT_TRUE(first->openFilePath(pathOf(QStringLiteral("nozzle.utdata"))));
        EXPECT_EQ(container.mainWindows().size(), 2);
        // value() gives null where there is no second window. The helper then returns early with
        // the failed check on record, and the test does not crash.
        QuillonMainWindow *second = container.mainWindows().value(1);
        if (!second)
            return first;
        // Taken for the files of both windows, not just for that of the first.
        LayoutContext both = first->tabWidget()->layoutContextForSession(container.shownFileIds());
        // The items of this copied sheet keep the key of the second file, which is what ties the
        // new sheet to it.
        HLayoutDoc other = second->tabWidget()->sheet(0)->layoutDoc();
        // The name becomes the text of the new tab.
        other.name = QStringLiteral("nozzle");
        both.sheets.front().push_back(other);
        // ItemFiles lets each pane show the file its item names. Without that the added sheet
        // would not meet the check below, which wants the second file's id on it.
        first->tabWidget()->loadSheets(both, true, PaneFiles::ItemFiles);
        EXPECT_TRUE(sheetsShow(first, {{first->currentFileId()}, {second->currentFileId()}}))
            << testing::PrintToString(sheetFileIds(first));
        // Also leaves the list of boxes empty, so a test that starts here reads its own boxes
        // alone.
        EXPECT_EQ(boxes(), QStringList());
        return first;
    }

    // Writes the session of what the windows show under the name typed.
    bool saveSessionAs(QuillonMainWindow *window, const QString &typed)
    {
        // An empty name stands for a cancelled dialog. The answer is set first because saving does
        // not return until the dialog has ended.
        answerNextFileDialog(typed.isEmpty() ? QString() : pathOf(typed));
        return window->sessionFiles().saveSessionToFile();
    }

    ScriptedPresenter presenter;
    // Read by the timer at the moment SaveSessionDialog is open, so a test sets it before it
    // closes a window. Cancel is the start value.
    QDialogButtonBox::StandardButton sessionAnswer = QDialogButtonBox::Cancel;
    QStringList sessionQuestions;

private:
    // The presenter found at the start, kept to be put back and not owned.
    UserMessagePresenter *m_savedPresenter = nullptr;
    QTimer m_dialogs;
};

// Title and text joined by a bar, as ScriptedPresenter notes them. The two spaces between the
// sentences belong to the text that is compared.
const QString kCloseFiles =
    QStringLiteral("Close Files?|This operation will close all existing files and sheets.  Do you want to continue?");

TEST_F(SessionFilesWindowTest, aSessionOfTwoFilesComesBackInTwoWindowsWithItsSheetsBoundToTheNewFileIds)
{
    QuillonMainWindow *first = twoFilesShown();
    // Kept because the load opens the files again under new ids; the checks below need the old
    // ones to prove the change.
    const QString oldFirst = first->currentFileId();
    const QString oldSecond = mainWindowContainer().mainWindows().value(1)->currentFileId();
    ASSERT_TRUE(saveSessionAs(first, QStringLiteral("two")));
    const QString session = pathOf(QStringLiteral("two.utsession"));
    EXPECT_TRUE(QFileInfo::exists(session));
    // A save also binds the window to the session file, which later decides whether closing the
    // window asks about the session.
    EXPECT_EQ(first->currentSessionPath(), session);
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("recentSessionList")).toStringList(), QStringList{session});

    // Another window shows a file of the session: it goes with its window.
    presenter.answers = {UserMessage::Yes};
    // The window that is asked stays and takes the first file; the other window is closed and a
    // new one is made for the second file.
    first->sessionFiles().loadSessionFile(session);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes(), QStringList{kCloseFiles});
    // The box itself offers No, so pressing Enter would not close the files.
    EXPECT_EQ(presenter.defaults, QList<int>{QMessageBox::No});
    const QList<QuillonMainWindow *> windows = mainWindowContainer().mainWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows.first(), first);
    EXPECT_EQ(shownName(first), QStringLiteral("welds.utdata"));
    EXPECT_EQ(shownName(windows.at(1)), QStringLiteral("nozzle.utdata"));
    const QString newFirst = first->currentFileId();
    const QString newSecond = windows.at(1)->currentFileId();
    EXPECT_NE(newFirst, oldFirst);
    EXPECT_NE(newSecond, oldSecond);
    EXPECT_EQ(tabTexts(first), (QStringList{QStringLiteral("welds."), QStringLiteral("nozzle")}));
    // The session was written with the old ids, so this holds only if the load replaced them in
    // the items: the sheets on the old first and second file now show the new first and second.
    EXPECT_TRUE(sheetsShow(first, (QList<QSet<QString>>{{newFirst}, {newSecond}})))
        << testing::PrintToString(sheetFileIds(first));
    EXPECT_EQ(mainWindowContainer().shownFileIds(), (QStringList{newFirst, newSecond}));
    // A window left with its updates off would no longer repaint.
    EXPECT_TRUE(first->updatesEnabled());
    EXPECT_EQ(first->currentSessionPath(), session);
    // Saving and then loading the same path leaves one entry, not two.
    EXPECT_EQ(first->recentSessionCount(), 1);
}

TEST_F(SessionFilesWindowTest, aSessionWithoutFilesOrWithAFileNeverSavedIsRefusedWithoutADialogAndNothingIsWritten)
{
    struct Case
    {
        const char *name;
        bool newFileShown;
        const char *message;
    };
    const Case cases[] = {
        {"no file open", false, "Error saving session|Cannot save empty session."},
        {"a new file", true, "Error saving session|Cannot save session containing unsaved new files."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QuillonMainWindow *window = mainWindowContainer().createMainWindow(QString());
        if (c.newFileShown) {
            // A node appended to the list without a path is a file that has not been saved. The
            // inner block frees the lock before the window is told to show the node.
            QString newId;
            {
                hmi::param::ParamLocker locker;
                newId = fileList()->append(FileNode::typeName())->objectName();
            }
            window->showFile(newId);
        }
        // A file dialog that came up would be cancelled, and counted.
        int fileDialogs = 0;
        QTimer watch;
        // The fixture's timer knows the two save dialogs and no file dialog, so this one keeps an
        // unexpected file dialog from stopping the test.
        QObject::connect(&watch, &QTimer::timeout, [&fileDialogs] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                ++fileDialogs;
                dialog->reject();
            }
        });
        watch.start(10);
        EXPECT_FALSE(window->sessionFiles().saveSessionToFile());
        watch.stop();
        EXPECT_EQ(fileDialogs, 0);
        EXPECT_EQ(boxes(), QStringList{QLatin1String(c.message)});
        // The star after the suffix also catches a file whose name goes on beyond it, such as a
        // partly written one.
        EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.utsession*")}), QStringList());
        EXPECT_EQ(window->currentSessionPath(), QString());
        // The save looks at the files of all windows, so a window left from one case could change
        // the outcome of the next.
        closeEveryWindow();
    }
}

TEST_F(SessionFilesWindowTest, theSuffixIsAddedToANameWithoutItAndKeptInCapitals)
{
    // A name that ends in the suffix in either case is left alone. Another suffix is not replaced
    // but followed by the right one: "notes.txt" becomes "notes.txt.utsession".
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {
        {"plain", "plain.utsession"},
        {"CAPITALS.UTSESSION", "CAPITALS.UTSESSION"},
        {"notes.txt", "notes.txt.utsession"},
    };
    QuillonMainWindow *window = mainWindowContainer().createMainWindow(pathOf(QStringLiteral("welds.utdata")));
    ASSERT_EQ(shownName(window), QStringLiteral("welds.utdata"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Made anew for each case and removed at its end, so the listing shows what this save
        // wrote and nothing from before.
        ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("sub")));
        EXPECT_TRUE(saveSessionAs(window, QStringLiteral("sub/") + QLatin1String(c.typed)));
        const QString written = pathOf(QStringLiteral("sub/") + QLatin1String(c.written));
        EXPECT_EQ(QDir(pathOf(QStringLiteral("sub"))).entryList(QDir::Files), QStringList{QLatin1String(c.written)});
        EXPECT_EQ(window->currentSessionPath(), written);
        // The folder of the save is remembered as the start of the next dialog.
        EXPECT_EQ(AppSettings::instance().value(QStringLiteral("lastdirectory")).toString(),
                  QDir(pathOf(QStringLiteral("sub"))).absolutePath());
        ASSERT_TRUE(QDir(pathOf(QStringLiteral("sub"))).removeRecursively());
    }
    EXPECT_EQ(boxes(), QStringList());
}

TEST_F(SessionFilesWindowTest, theCloseFilesQuestionAnsweredNoChangesNothing)
{
    QuillonMainWindow *first = twoFilesShown();
    ASSERT_TRUE(saveSessionAs(first, QStringLiteral("kept")));
    // Ids and not names are compared, because a file closed and opened again would have the same
    // name but a new id.
    const QStringList shownBefore = mainWindowContainer().shownFileIds();
    const QList<QSet<QString>> sheetsBefore = sheetFileIds(first);

    presenter.answers = {UserMessage::No};
    first->sessionFiles().loadSessionFile(pathOf(QStringLiteral("kept.utsession")));
    // Had the load closed a window in spite of the answer, it would be deleted here and missing
    // from the count below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes(), QStringList{kCloseFiles});
    EXPECT_EQ(mainWindowContainer().mainWindows().size(), 2);
    EXPECT_EQ(mainWindowContainer().shownFileIds(), shownBefore);
    EXPECT_EQ(sheetFileIds(first), sheetsBefore);
    EXPECT_TRUE(first->updatesEnabled());
}

TEST_F(SessionFilesWindowTest, aMovedFileIsAskedForOnceAndAbortLeavesTheWindowEmptyWhileANewLocationLoads)
{
    QuillonMainWindow *first = twoFilesShown();
    ASSERT_TRUE(saveSessionAs(first, QStringLiteral("moved")));
    const QString session = pathOf(QStringLiteral("moved.utsession"));
    const QString recorded = pathOf(QStringLiteral("nozzle.utdata"));
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("elsewhere")));
    const QString moved = pathOf(QStringLiteral("elsewhere/nozzle.utdata"));
    // The session still holds the old path, so the load cannot find the file although it exists
    // elsewhere.
    ASSERT_TRUE(QFile::rename(recorded, moved));
    const QString notFound =
        QStringLiteral("File not found|The following file could not be found, would you like to search at another "
                       "location?\n\n")
        + recorded;

    // Abort, and a cancelled search for the file.
    for (const QList<int> &answers :
         {QList<int>{UserMessage::Yes, QMessageBox::Abort}, QList<int>{UserMessage::Yes, QMessageBox::Yes}}) {
        // The second answer is the one to the question about the missing file: Abort ends the load
        // there, while Yes opens a file dialog, which this pass cancels.
        const bool searches = answers.last() == QMessageBox::Yes;
        SCOPED_TRACE(searches ? "search cancelled" : "abort");
        presenter.answers = answers;
        // The list grows over the passes, and index 1 below has to be the second question of this
        // one.
        presenter.defaults.clear();
        if (searches)
            answerNextFileDialog(QString());
        first->sessionFiles().loadSessionFile(session);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(boxes(), (QStringList{kCloseFiles, notFound}));
        EXPECT_EQ(presenter.defaults.value(1), int(QMessageBox::Abort));
        // The files are closed before the missing one is asked for, so giving up does not bring
        // them back: the second window is gone, and the first stays without a file.
        EXPECT_EQ(mainWindowContainer().mainWindows(), QList<QuillonMainWindow *>{first});
        EXPECT_EQ(first->currentFileId(), QString());
        EXPECT_TRUE(first->updatesEnabled());
        // Opened again for the next case.
        EXPECT_TRUE(first->openFilePath(pathOf(QStringLiteral("welds.utdata"))));
    }

    presenter.answers = {UserMessage::Yes, QMessageBox::Yes};
    SeenFileDialog seen;
    answerNextFileDialog(moved, &seen);
    first->sessionFiles().loadSessionFile(session);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes(), (QStringList{kCloseFiles, notFound}));
    EXPECT_EQ(seen.directory, folder());
    EXPECT_EQ(seen.caption, QStringLiteral("Open File"));
    // The filter names the missing file, so the user can see which one is wanted, and its pattern
    // admits files of the same kind.
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("nozzle.utdata (*.utdata)")});
    const QList<QuillonMainWindow *> windows = mainWindowContainer().mainWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(shownName(first), QStringLiteral("welds.utdata"));
    {
        // The lock ends with this block, before sheetsShow waits for views that are made from the
        // event loop.
        hmi::param::ParamLocker locker;
        EXPECT_EQ(fileList()->typedChild(windows.at(1)->currentFileId())->filePath(), moved);
    }
    EXPECT_TRUE(sheetsShow(first, (QList<QSet<QString>>{{first->currentFileId()}, {windows.at(1)->currentFileId()}})))
        << testing::PrintToString(sheetFileIds(first));
    EXPECT_TRUE(first->updatesEnabled());
}

TEST_F(SessionFilesWindowTest, anOpeningThatFailsClosesWhatTheLoadOpened)
{
    QuillonMainWindow *first = twoFilesShown();
    ASSERT_TRUE(saveSessionAs(first, QStringLiteral("damaged")));
    // With no file shown the load has no question to ask, so the one box expected below is the
    // error.
    closeEveryWindow();
    QFile damaged(pathOf(QStringLiteral("nozzle.utdata")));
    // The file stays at its path with other content, so it is found and the failure comes from
    // reading it, not from the search.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a data file");
    damaged.close();

    QuillonMainWindow *window = mainWindowContainer().createMainWindow(QString());
    window->sessionFiles().loadSessionFile(pathOf(QStringLiteral("damaged.utsession")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QLatin1String("Error loading file|"))) << qPrintable(shown.first());
    EXPECT_TRUE(shown.first().contains(QLatin1String("nozzle.utdata"))) << qPrintable(shown.first());
    // The window that was asked remains, and the empty list of files in the next check shows that
    // the good file of the session was closed again too.
    EXPECT_EQ(mainWindowContainer().mainWindows(), QList<QuillonMainWindow *>{window});
    EXPECT_EQ(mainWindowContainer().shownFileIds(), QStringList());
    // A load that fails leaves the window without a session path, so closing it later asks nothing
    // about a session.
    EXPECT_EQ(window->currentSessionPath(), QString());
    EXPECT_TRUE(window->updatesEnabled());
}

TEST_F(SessionFilesWindowTest, anUnreadableSessionFileIsNamedChangesNothingAndItsRecentEntryGoesWithItsFile)
{
    QuillonMainWindow *window = mainWindowContainer().createMainWindow(pathOf(QStringLiteral("welds.utdata")));
    const QString fileId = window->currentFileId();
    QFile bad(pathOf(QStringLiteral("bad.utsession")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The content breaks off inside a tag, so the file exists but cannot be read as a session.
    bad.write("<session");
    bad.close();
    window->sessionFiles().loadSessionFile(bad.fileName());
    QStringList shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QLatin1String("Error loading session|Error loading session: ")))
        << qPrintable(shown.first());
    EXPECT_TRUE(shown.first().contains(QLatin1String("bad.utsession"))) << qPrintable(shown.first());
    // The same id, so the file was not closed and opened again: the session is read before
    // anything is closed.
    EXPECT_EQ(window->currentFileId(), fileId);
    EXPECT_EQ(window->currentSessionPath(), QString());

    // A recent entry whose file went after the menu was made.
    ASSERT_TRUE(saveSessionAs(window, QStringLiteral("gone")));
    QAction *recent = window->actions().action(QStringLiteral("file_openRecentSession"));
    EXPECT_TRUE(recent->isEnabled());
    QAction *entry = recent->menu()->actions().first();
    EXPECT_EQ(entry->text(), QStringLiteral("&1 gone.utsession"));
    // Removed behind the menu's back; the entry stays visible until something rebuilds the list.
    ASSERT_TRUE(QFile::remove(pathOf(QStringLiteral("gone.utsession"))));
    entry->trigger();
    shown = boxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QLatin1String("Error loading session|Error loading session: ")))
        << qPrintable(shown.first());
    // The failed load rebuilt the list, and an entry without a file is hidden.
    EXPECT_FALSE(entry->isVisible());
    // The count also shows that bad.utsession, which still exists, was not entered by its failed
    // load.
    EXPECT_EQ(window->recentSessionCount(), 0);
    EXPECT_FALSE(recent->isEnabled());
    EXPECT_EQ(window->currentFileId(), fileId);
}

// The model's own file node, which no window shows, is no file of the
// session: neither a never-saved file for the save nor a file to close for
// the load.
TEST_F(SessionFilesWindowTest, withTheStartUpFileNodePresentASessionOfOneFileSavesAndLoadsWithoutQuestions)
{
    QString startUpNode;
    {
        hmi::param::ParamLocker locker;
        // The services alone put this one node in the list, before any window opens a file.
        ASSERT_EQ(fileList()->childCount(), 1);
        startUpNode = fileList()->childListOf().first()->objectName();
    }
    QuillonMainWindow *window = mainWindowContainer().createMainWindow(pathOf(QStringLiteral("welds.utdata")));
    ASSERT_TRUE(saveSessionAs(window, QStringLiteral("one")));
    EXPECT_EQ(boxes(), QStringList());
    // Emptied by hand, so the file node that remains is the one candidate for a question during
    // the load.
    window->closeFileAndSheets();
    window->setUpdatesEnabled(true);

    window->sessionFiles().loadSessionFile(pathOf(QStringLiteral("one.utsession")));
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(shownName(window), QStringLiteral("welds.utdata"));
    EXPECT_TRUE(sheetsShow(window, QList<QSet<QString>>{{window->currentFileId()}}))
        << testing::PrintToString(sheetFileIds(window));
    hmi::param::ParamLocker locker;
    // The load replaces what windows show and leaves other nodes in the list alone.
    EXPECT_TRUE(fileList()->hasChild(startUpNode));
}

TEST_F(SessionFilesWindowTest, aSessionPathGivenToFileOpenOrHandedOverByAFurtherStartLoadsTheSession)
{
    {
        QuillonMainWindow *window = mainWindowContainer().createMainWindow(pathOf(QStringLiteral("welds.utdata")));
        ASSERT_TRUE(saveSessionAs(window, QStringLiteral("road")));
        // The session must be loaded into a fresh window, which has nothing to close and so asks
        // no question.
        closeEveryWindow();
    }
    const QString session = pathOf(QStringLiteral("road.utsession"));
    const struct
    {
        const char *road;
        std::function<void(QuillonMainWindow *)> ask;
    } roads[] = {
        {"File > Open",
         [session](QuillonMainWindow *window) {
             answerNextFileDialog(session);
             window->slotOpenFile();
         }},
        {"a further start", [session](QuillonMainWindow *window) { window->handleMessageReceived(session); }},
    };
    // Both ways are also used for data files, so the path itself has to lead to the session. The
    // two must end alike: the recorded file shown and the window bound to the session.
    for (const auto &road : roads) {
        SCOPED_TRACE(road.road);
        QuillonMainWindow *window = mainWindowContainer().createMainWindow(QString());
        road.ask(window);
        EXPECT_EQ(boxes(), QStringList());
        EXPECT_EQ(shownName(window), QStringLiteral("welds.utdata"));
        EXPECT_EQ(window->currentSessionPath(), session);
        closeEveryWindow();
    }
}

TEST_F(SessionFilesWindowTest, theCloseEventAsksAboutTheSessionOnlyInAWindowWithASessionPath)
{
    // The session is asked about first and the file after it. Cancel stops at the first question
    // and keeps the window; Ignore and Save go on to the second. A window without a session path
    // starts at the second.
    const struct
    {
        const char *name;
        bool savedSession;
        QDialogButtonBox::StandardButton answer;
        bool closes;
    } cases[] = {
        {"no session", false, QDialogButtonBox::Cancel, true},
        {"cancelled", true, QDialogButtonBox::Cancel, false},
        {"not saved", true, QDialogButtonBox::Ignore, true},
        // Written again where it was, though its file went meanwhile.
        {"saved", true, QDialogButtonBox::Save, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QuillonMainWindow *window = mainWindowContainer().createMainWindow(pathOf(QStringLiteral("welds.utdata")));
        // The number of the button makes the name differ between the cases that save a session, so
        // none finds the file of another.
        const QString session = pathOf(QStringLiteral("closing%1.utsession").arg(int(c.answer)));
        if (c.savedSession) {
            ASSERT_TRUE(saveSessionAs(window, QStringLiteral("closing%1").arg(int(c.answer))));
            // With the file gone, its presence after the close proves that the close wrote it.
            ASSERT_TRUE(QFile::remove(session));
        }
        sessionAnswer = c.answer;
        sessionQuestions.clear();
        // The close-file question that follows the session's.
        presenter.answers = {QMessageBox::Discard};
        // The close event is handled before this returns, with the timer clicking in the session
        // dialog and the presenter answering the question about the file.
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList asked = c.savedSession
            ? QStringList{QStringLiteral("File \"%1\" has unsaved changes.").arg(session)}
            : QStringList();
        EXPECT_EQ(sessionQuestions, asked);
        EXPECT_EQ(QFileInfo::exists(session), c.answer == QDialogButtonBox::Save);
        EXPECT_EQ(mainWindowContainer().mainWindows().isEmpty(), c.closes);
        const QStringList shown = boxes();
        // A window that closes has shown one box, the question about its file. After Cancel there
        // is none, as the close ended before reaching it.
        EXPECT_EQ(shown.size(), c.closes ? 1 : 0) << qPrintable(shown.join(QLatin1Char('\n')));
        // Takes away the window that the cancelled case leaves open.
        closeEveryWindow();
    }
}

TEST_F(SessionFilesWindowTest, theSessionCommandsAreEnabledWithoutAFileAndTheRecentSessionsWhileTheyShowAnEntry)
{
    QuillonMainWindow *window = mainWindowContainer().createMainWindow(QString());
    // A reference, since the actions belong to the window and change state with it.
    hmi::gui::ActionsQLN &registry = window->actions();
    QAction *recent = registry.action(QStringLiteral("file_openRecentSession"));
    EXPECT_TRUE(registry.action(QStringLiteral("file_loadSession"))->isEnabled());
    // Saving is offered even with nothing to save; the refusal comes as a message once the command
    // runs.
    EXPECT_TRUE(registry.action(QStringLiteral("file_saveSession"))->isEnabled());
    EXPECT_FALSE(recent->isEnabled());

    // Saving through the command with no file open; it runs from the
    // event loop.
    registry.action(QStringLiteral("file_saveSession"))->trigger();
    // The trigger does no more than queue the command, so without this call no box would have been
    // shown yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Error saving session|Cannot save empty session.")});

    // Loading through the command asks in the last folder.
    SeenFileDialog seen;
    // The empty answer cancels the dialog, while seen records how it was set up.
    answerNextFileDialog(QString(), &seen);
    registry.action(QStringLiteral("file_loadSession"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.caption, QStringLiteral("Load session..."));
    // The folder that SetUp stored as the last one used.
    EXPECT_EQ(seen.directory, folder());
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("Session files (*.utsession)")});

    ASSERT_TRUE(window->openFilePath(pathOf(QStringLiteral("welds.utdata"))));
    ASSERT_TRUE(saveSessionAs(window, QStringLiteral("listed")));
    // The save added an entry, and the submenu is enabled at once without opening the menu.
    EXPECT_TRUE(recent->isEnabled());
    EXPECT_EQ(recent->menu()->actions().first()->text(), QStringLiteral("&1 listed.utsession"));
    registry.action(QStringLiteral("file_clearsessionhistory"))->trigger();
    QCoreApplication::processEvents();
    // Disabled although listed.utsession still exists: the list was emptied, not its file removed.
    EXPECT_FALSE(recent->isEnabled());
    EXPECT_EQ(AppSettings::instance().value(QStringLiteral("recentSessionList")).toStringList(), QStringList());
    EXPECT_EQ(boxes(), QStringList());
}

} // namespace
