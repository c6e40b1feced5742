// The main window around its file: the title in each state, the status bar,
// the reset that closes the file, the close that asks about unsaved changes, the CSV export of a capture-only file, the
// lookups from a widget, and the drag data of an image.
#include "windowfixture.h"

#include "app/frames/panepayload.h"
#include "app/panels/hinstrumenttoolbar.h"
#include "app/window/mainwindowlookup.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramsysnotifier.h"

#include "support/usermessagepresenter.h"
#include "support/widgets/widgetmessagepresenter.h"

#include "common/loggederrors.h"
#include "common/questionanswer.h"
#include "common/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <thread>

namespace {

using hmi::gui::ActionsQLN;

class MainWindowFileStateTest : public WindowFixture
{
protected:
    // A new file whose scan list holds the scans of these types, in order.
    QString fileWithScans(const QStringList &scanTypes)
    {
        // Held from the append to the return, so the file is never seen by others with only part
        // of its scans. The caller gets the id, not the node.
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ScanList *scans = file->configRoot()->scans();
        // A new file can bring scans of its own. They are removed from the front until none is
        // left, so that the list ends up with exactly the requested types; an empty list of types
        // gives a file without scans.
        while (scans->childCount() > 0)
            scans->remove(scans->childAt(0));
        for (const QString &type : scanTypes)
            scans->append(type);
        return file->objectName();
    }

    // True only when both actions are enabled, so a false result says that at least one of them is
    // off, not that both are.
    bool fileActionsEnabled() const
    {
        return window->actions().action(QStringLiteral("layout_saveSheet"))->isEnabled()
            && window->actions().action(QStringLiteral("file_closeFile"))->isEnabled();
    }
};

TEST_F(MainWindowFileStateTest, titleShowsTheFileNameOrNewFileWhileAFileIsShownAndFollowsTheFile)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillon+ 4.5.7"));
    EXPECT_FALSE(fileActionsEnabled());

    writeValidFile(QStringLiteral("valid.utcfg"));
    const QString fileId = openedFileId(QStringLiteral("valid.utcfg"));
    window->showFile(fileId);
    EXPECT_EQ(window->currentFileId(), fileId);
    // The "[*]" is Qt's placeholder for the mark of a modified window. windowTitle() returns it as
    // it was set, so it belongs to the expected text whether or not the file has changes.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("valid.utcfg[*] - Quillon+ 4.5.7"));
    EXPECT_TRUE(fileActionsEnabled());
    EXPECT_FALSE(window->actions().action(QStringLiteral("view_zoomin"))->isEnabled());

    // The title follows the file's changes once their transaction has ended.
    {
        hmi::param::ParamLocker locker;
        fileList()->typedChild(fileId)->setFilePath(pathOf(QStringLiteral("renamed.utcfg")));
    }
    EXPECT_TRUE(waitUntil([&] { return window->windowTitle().startsWith(QLatin1String("renamed.utcfg[*]")); }));

    window->closeFileAndSheets();
    // Updates are switched on again by the caller after closeFileAndSheets(). The tests do this
    // after each close when they go on using the same window.
    window->setUpdatesEnabled(true);
    EXPECT_EQ(window->currentFileId(), QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillon+ 4.5.7"));
    EXPECT_FALSE(fileActionsEnabled());
    {
        hmi::param::ParamLocker locker;
        EXPECT_EQ(fileList()->childCount(), 0);
    }

    // A second window with a file that was never saved: it has no path to take a name from, so the
    // title says "New File".
    QuillonMainWindow other(nullptr, QStringLiteral("MainWindow_1"), QString());
    other.showFile(fileWithScans({}));
    EXPECT_EQ(other.windowTitle(), QStringLiteral("New File[*] - Quillon+ 4.5.7"));
}

// Whether the window had a dock when the first paint after the start of
// the watch reached any of its widgets.
class DockAtFirstPaint : public QObject
{
public:
    explicit DockAtFirstPaint(QuillonMainWindow &window)
        : m_window(window)
    {
        // Installed on the application, the filter sees the events of every widget, so one object
        // covers the window and all its children.
        qApp->installEventFilter(this);
    }
    ~DockAtFirstPaint() override { qApp->removeEventFilter(this); }

    // Tells whether docked means anything: docked is also false when no paint was seen at all.
    bool painted = false;
    bool docked = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // Only the first paint counts, since painted shuts out the later ones. Comparing window()
        // accepts any widget inside the watched window and leaves out those of other windows;
        // watched objects that are not widgets give a null pointer and are skipped.
        if (!painted && event->type() == QEvent::Paint && widget && widget->window() == &m_window) {
            painted = true;
            docked = m_window.findChild<HInstrumentToolbar *>() != nullptr;
        }
        // Passes the base class's answer on, so the watch does not swallow events.
        return QObject::eventFilter(watched, event);
    }

private:
    QuillonMainWindow &m_window;
};

// The title shows the file at once and the window paints it; the dock, the
// slowest part, comes after, and only for the file shown then.
TEST_F(MainWindowFileStateTest, theFilesDockFollowsItsTitleAndOnlyTheFileStillShownGetsOne)
{
    // A window that is not exposed gets no paint events, and the watch below would then have
    // nothing to record.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // What happens between showing the file and the creation of its dock.
    enum Then {
        Nothing,
        ShowAnother,
        Close
    };
    const struct
    {
        const char *what;
        Then then;
        bool docked;
    } cases[] = {
        {"shown", Nothing, true},
        {"another file shown before the dock", ShowAnother, true},
        {"closed before the dock", Close, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Replaced by the second id when another file is shown, so the expected dock name below is
        // that of the file shown last.
        QString shown = fileWithScans({});
        // Starts before showFile(), so that a paint made during that call is caught too.
        const DockAtFirstPaint paint(*window);
        window->showFile(shown);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("New File[*] - Quillon+ 4.5.7"));
        EXPECT_EQ(window->findChild<HInstrumentToolbar *>(), nullptr);
        if (c.then == ShowAnother) {
            shown = fileWithScans({});
            window->showFile(shown);
        } else if (c.then == Close) {
            window->closeFileAndSheets();
            window->setUpdatesEnabled(true);
        }
        // Delivers the events posted to the window itself, of all types, without running the whole
        // event loop. The dock was absent up to here, so this is the step that creates it if a
        // file is still shown.
        QCoreApplication::sendPostedEvents(window.get(), 0);
        QStringList docks;
        // Collects every dock, not just one, so that a dock made for the file shown first would
        // appear as an extra entry. After two showFile() calls the list must hold one name, the
        // second file's.
        for (const HInstrumentToolbar *dock : window->findChildren<HInstrumentToolbar *>())
            docks << dock->objectName();
        EXPECT_EQ(docks, c.docked ? QStringList{QStringLiteral("HInstrumentToolbar_") + shown} : QStringList());
        EXPECT_TRUE(paint.painted);
        EXPECT_FALSE(paint.docked) << "the window was painted only once the dock was there";
        // Leaves no file and no dock behind, which the next row needs for its check that no dock
        // exists right after showFile().
        window->closeFileAndSheets();
        window->setUpdatesEnabled(true);
    }
}

TEST_F(MainWindowFileStateTest, aNewWindowMakesTheUserFilesFolderWhenItIsMissing)
{
    const QString myFiles = pathOf(QStringLiteral("Documents/My Quillon+ Files"));
    // The property belongs to the whole application, so it is put back as soon as the window is
    // built. The folder must therefore be made while the constructor runs.
    const QVariant saved = qApp->property("MyFilesPath");
    qApp->setProperty("MyFilesPath", myFiles);
    QuillonMainWindow made(nullptr, QStringLiteral("MainWindow_1"), QString());
    qApp->setProperty("MyFilesPath", saved);
    EXPECT_TRUE(QDir(myFiles).exists());
}

TEST_F(MainWindowFileStateTest, closingTheFileAnnouncesItBeforeItLeavesTheListOfOpenFiles)
{
    const QString fileId = fileWithScans({});
    window->showFile(fileId);
    // Starts as false, so the test also fails if the signal never comes.
    bool presentWhenAnnounced = false;
    QString announced;
    // The receiver goes before what it writes: the window outlives the test.
    QObject receiver;
    QObject::connect(window.get(), &QuillonMainWindow::signalFileAboutToBeClosed, &receiver, [&](const QString &id) {
        announced = id;
        hmi::param::ParamLocker locker;
        presentWhenAnnounced = fileList()->hasChild(id);
    });
    window->closeFileAndSheets();
    window->setUpdatesEnabled(true);
    EXPECT_EQ(announced, fileId);
    EXPECT_TRUE(presentWhenAnnounced);
}

TEST_F(MainWindowFileStateTest, statusBarShowsReadyAndTheParameterSystemsMessagesFromAnyThread)
{
    QStatusBar *bar = window->findChild<QStatusBar *>(QStringLiteral("status_bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("Ready"));
    std::thread sender([] { emit hmi::param::ParamSysNotifier::instance()->validationFailed("Gain out of range", 0); });
    // The emit has finished before the wait begins. Widgets may be touched only on the GUI thread,
    // so the message has to cross over to it, and the bar is polled until it has.
    sender.join();
    EXPECT_TRUE(waitUntil([&] { return bar->currentMessage() == QLatin1String("Gain out of range"); }));
}

TEST_F(MainWindowFileStateTest, closingAFileAsksAboutUnsavedChangesOrWhetherToCloseAndCancelKeepsIt)
{
    // Kept so that the presenter in place before this test can be restored at its end.
    UserMessagePresenter *saved = userMessagePresenter();
    ASSERT_TRUE(installWidgetMessagePresenter());
    writeValidFile(QStringLiteral("scan.utdata"));
    writeValidFile(QStringLiteral("weld.utcfg"));
    // The two ways end differently: close() gives its result at once and may close the window,
    // while the command does its work in later events and leaves the window open.
    enum Way {
        CloseWindow,
        CloseFileCommand
    };
    struct Case
    {
        const char *what;
        // Empty: a new file, never saved.
        const char *file;
        bool changed;
        Way way;
        int answer;
        const char *shownName;
        // The question about unsaved changes, else whether to close.
        bool unsavedQuestion;
        bool closed;
    };
    const Case cases[] = {
        {"a changed data file, kept", "scan.utdata", true, CloseWindow, QMessageBox::Cancel, "scan.utdata", true,
         false},
        {"a changed data file, discarded", "scan.utdata", true, CloseWindow, QMessageBox::Discard, "scan.utdata", true,
         true},
        {"a new file, kept", "", false, CloseFileCommand, QMessageBox::Cancel, "<New File>", true, false},
        {"a new file, discarded", "", false, CloseFileCommand, QMessageBox::Discard, "<New File>", true, true},
        // Its sheets and cursors go with it, and nothing tracks them.
        {"a data file as it is on disk", "scan.utdata", false, CloseWindow, QMessageBox::Discard, "scan.utdata", true,
         true},
        {"a configuration as it is on disk, kept", "weld.utcfg", false, CloseFileCommand, QMessageBox::Cancel,
         "weld.utcfg", false, false},
        {"a configuration as it is on disk, closed", "weld.utcfg", false, CloseFileCommand, QMessageBox::Close,
         "weld.utcfg", false, true},
        {"a changed configuration", "weld.utcfg", true, CloseFileCommand, QMessageBox::Discard, "weld.utcfg", true,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty name means a new file; any other name is opened afresh from disk, so an edit
        // made in an earlier row is not carried over.
        const QString fileId = *c.file ? openedFileId(QLatin1String(c.file)) : fileWithScans({});
        if (c.changed) {
            hmi::param::ParamLocker locker;
            // One edit is enough to make the file unsaved. It turns the question for "weld.utcfg"
            // from whether to close into the one about unsaved changes.
            fileList()->typedChild(fileId)->configRoot()->part()->thickness()->setValue(31.0);
        }
        window->showFile(fileId);
        // Must exist before the close starts, since the question is asked, and has to be answered,
        // while the close is running.
        QuestionAnswer answer(c.answer);
        bool windowClosed = false;
        if (c.way == CloseWindow) {
            windowClosed = window->close();
        } else {
            window->actions().action(QStringLiteral("file_closeFile"))->trigger();
            // The command's work follows the trigger, so the question is not asked until the
            // events are processed.
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(answer.asked, 1);
        EXPECT_EQ(answer.title, QStringLiteral("Close File"));
        EXPECT_EQ(answer.text,
                  (c.unsavedQuestion ? QStringLiteral("You have unsaved changes in file \"%1\".")
                                     : QStringLiteral("Are you sure you want to close file \"%1\"?"))
                      .arg(QLatin1String(c.shownName)));
        EXPECT_EQ(answer.defaultButton, int(QMessageBox::Cancel));
        EXPECT_EQ(window->currentFileId(), c.closed ? QString() : fileId);
        EXPECT_EQ(windowClosed, c.closed && c.way == CloseWindow) << "the last window stays for the command";
        {
            hmi::param::ParamLocker locker;
            EXPECT_EQ(fileList()->hasChild(fileId), !c.closed);
        }
        // After a Cancel the file is still shown. Closing it here gives the next row a window
        // without a file.
        window->closeFileAndSheets();
        window->setUpdatesEnabled(true);
    }
    setUserMessagePresenter(saved);
}

TEST_F(MainWindowFileStateTest, csvExportLeavesTheFileAndReportMenusOnlyForAFileWhoseOnlyScanIsACapture)
{
    struct Case
    {
        const char *what;
        QStringList scanTypes;
        bool offered;
    };
    const Case cases[] = {
        {"one capture scan", {FmcScan::typeName()}, false},
        {"one beam scan", {BeamScan::typeName()}, true},
        {"a capture and a beam scan", {FmcScan::typeName(), BeamScan::typeName()}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a window of its own, so menus changed for one file cannot affect the next
        // row.
        QuillonMainWindow shown(nullptr, QStringLiteral("MainWindow_1"), QString());
        const QString fileId = fileWithScans(c.scanTypes);
        {
            hmi::param::ParamLocker locker;
            ASSERT_EQ(fileList()->typedChild(fileId)->configRoot()->scans()->childCount(), c.scanTypes.size());
        }
        shown.showFile(fileId);
        shown.updateActionsAfterOpen();
        QAction *csv = shown.actions().action(QStringLiteral("export_generate"));
        // Looks at the menus' lists of actions, not at the enabled state: for a lone capture the
        // action has to be absent from both menus, though the window's registry is still asked for
        // it.
        for (const char *menu : {"m_fileMenu", "m_reportMenu"})
            EXPECT_EQ(shown.findChild<QMenu *>(QLatin1String(menu))->actions().contains(csv), c.offered) << menu;
        shown.closeFileAndSheets();
    }
}

TEST_F(MainWindowFileStateTest, widgetsFindTheirWindowTheFileAndTheActionsThroughTheParentChain)
{
    window->showFile(fileWithScans({}));
    // Nested two deep, so that the lookups have to climb past a plain widget before they reach the
    // window, which owns both.
    auto *inner = new QWidget(new QWidget(window.get()));
    EXPECT_EQ(findParentMainWindow(inner), window.get());
    EXPECT_EQ(currentFileIdOfWidget(inner), window->currentFileId());
    EXPECT_EQ(actionsOfWidget(inner), &window->actions());
    EXPECT_EQ(findActionOfWidget(QStringLiteral("file_saveFile"), inner),
              window->actions().action(QStringLiteral("file_saveFile")));
    EXPECT_EQ(findActionOfWidget(QStringLiteral("no_suchAction"), inner), nullptr);
    // Also prepares the dialog part below, which relies on the action being disabled.
    setActionEnabledOfWidget(QStringLiteral("file_saveFile"), inner, false);
    EXPECT_FALSE(window->actions().action(QStringLiteral("file_saveFile"))->isEnabled());

    // A dialog without a parent ends the chain before any main window, so the lookups give null or
    // an empty id.
    QDialog dialog;
    auto *inDialog = new QWidget(&dialog);
    EXPECT_EQ(findParentMainWindow(inDialog), nullptr);
    EXPECT_EQ(currentFileIdOfWidget(inDialog), QString());
    EXPECT_EQ(actionsOfWidget(inDialog), nullptr);
    EXPECT_EQ(findActionOfWidget(QStringLiteral("file_saveFile"), inDialog), nullptr);
    // Must have no effect. As the action was disabled above, a call that reached it anyway would
    // show up as enabled.
    setActionEnabledOfWidget(QStringLiteral("file_saveFile"), inDialog, true);
    EXPECT_FALSE(window->actions().action(QStringLiteral("file_saveFile"))->isEnabled());
    window->closeFileAndSheets();
}

TEST_F(MainWindowFileStateTest, draggableImageCarriesAPngFileThatStaysUntilTheWindowGoes)
{
    const QString fileId = fileWithScans({});
    window->showFile(fileId);
    // The width of 24 and the height of 16 come back in the HTML checked below.
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    std::unique_ptr<QMimeData> data(window->createDraggableImage(image));

    ASSERT_EQ(data->urls().size(), 1);
    const QString path = data->urls().first().toLocalFile();
    EXPECT_TRUE(path.startsWith(QDir::tempPath() + QStringLiteral("/tmpfile")));
    EXPECT_TRUE(path.endsWith(QLatin1String(".png")));
    QImage saved;
    ASSERT_TRUE(saved.load(path, "PNG"));
    // The PNG reader may choose another pixel format, so the loaded image is converted before the
    // two are compared.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_EQ(data->html(),
              QStringLiteral("<!--StartFragment--><IMG src=\"%1\" width=24 height=16><!--EndFragment-->").arg(path));
    // A pane reads it as a pane's content from this window's file.
    const PanePayload payload = PanePayload::fromMimeData(*data);
    EXPECT_EQ(payload.format, PanePayload::Format::PaneContent);
    EXPECT_EQ(payload.sourceFileId, fileId);

    // The file must outlive the drag data that named it; only the end of the window removes it, as
    // the last check shows.
    data.reset();
    EXPECT_TRUE(QFile::exists(path));

    // A temporary "folder" that is a file takes no file, and the data stay empty.
    QFile notAFolder(pathOf(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    // Opening and closing has created an empty file, whose path now serves as the temporary
    // folder.
    notAFolder.close();
    const QByteArray savedTemp = qgetenv("TMPDIR");
    // On Unix, Qt takes the temporary path from this variable. It is changed for a single call and
    // restored before the checks, so that a failed check cannot leave it set.
    qputenv("TMPDIR", notAFolder.fileName().toLocal8Bit());
    data.reset(window->createDraggableImage(image));
    // An unset variable reads as empty, so it is removed again instead of being set to an empty
    // string.
    if (savedTemp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemp);
    EXPECT_TRUE(tookLoggedError("FAILURE TO CREATE TEMP IMAGE FILE"));
    // The call still returns an object when it fails, one without any format, so the caller has no
    // null pointer to handle here.
    EXPECT_TRUE(data->formats().isEmpty());

    window->closeFileAndSheets();
    // Destroys the window while the test is still running, so that the removal of its temporary
    // image can be checked.
    window.reset();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
