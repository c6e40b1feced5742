/*
 * Builds and runs one main window: its actions, docks, tool bars and menus, and the opening,
 * saving and closing of the file it shows. Construction has two phases: the two-argument
 * constructor makes the widgets with the table's actions disabled, then finishStart adds the
 * sheets and the reactions that enable the actions. Opening goes from openRequestedPath through
 * openFilePath and loadFile to showFile, which posts an event that builds the file's docks later.
 * Saving ends in saveFileTo, closing in closeFileAndSheets. These paths share the active file id
 * of the window's context and look the file's node up by id, under a ParamLocker, whenever they
 * need it.
 */
#include "app/window/quillonmainwindow.h"

#include "app/containers/csvexportreaction.h"
#include "app/containers/imageexportreaction.h"
#include "app/containers/linkcursorreaction.h"
#include "app/containers/referenceascansavereaction.h"
#include "app/dialogs/getsavefilenameinlastdirectory.h"
#include "app/dialogs/savefilesdialog.h"
#include "app/files/fileopening.h"
#include "app/panels/annotationexportreaction.h"
#include "app/panels/annotationpropertydialog.h"
#include "app/panels/annotationwidget.h"
#include "app/panels/defectzonereaction.h"
#include "app/panels/helpdisplaydock.h"
#include "app/panels/hinstrumenttoolbar.h"
#include "app/panels/propertiesdock.h"
#include "app/panels/userlayoutreaction.h"
#include "app/platform/driveroots.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheetcsvreaction.h"
#include "app/sheets/sheettabreaction.h"
#include "app/sheets/splitreaction.h"
#include "app/startup/userfilesfolder.h"
#include "app/window/lawfilereaction.h"
#include "app/window/mainwindowactiontable.h"
#include "app/window/preferencecommandreaction.h"
#include "app/window/propertiespagereaction.h"
#include "app/window/quillonmainwindowcontainer.h"
#include "app/window/recentfilelist.h"
#include "app/window/referenceascanimportreaction.h"
#include "app/window/screenupdatessuspended.h"
#include "app/window/sessionfiles.h"
#include "app/window/sessionreaction.h"
#include "app/window/targetproductreaction.h"
#include "app/window/windowfilereaction.h"

#include "gui/actions/activeviewoptions.h"
#include "gui/actions/addcursorreaction.h"
#include "gui/actions/choiceaction.h"
#include "gui/actions/cursorpropertyreaction.h"
#include "gui/actions/deletecursorreaction.h"
#include "gui/actions/drawniconengine.h"
#include "gui/actions/palettesdialogreaction.h"
#include "gui/actions/reaction.h"
#include "gui/actions/spinboxaction.h"
#include "gui/actions/syncpalettesreaction.h"
#include "gui/actions/unlinkcursorreaction.h"
#include "gui/actions/viewofferreaction.h"
#include "gui/actions/viewoptionreaction.h"
#include "gui/actions/zoomreaction.h"
#include "gui/annotations/annotationpreferencesreaction.h"
#include "gui/editors/buildtfmtab.h"
#include "gui/settings/appsettings.h"

#include "document/filedataflagleaf.h"
#include "document/filelist.h"
#include "document/filemodifiedflag.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/live/livedatasource.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/productprofilenode.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/preferencesnode.h"
#include "param/core/standardnames.h"
#include "param/values/blobnode.h"

#include "layout/records/layoutcontext.h"

#include "views/framework/palettesync.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <exception>
#include <utility>

namespace {

// How many entries each recent list shows.
constexpr int recentActionCount = 10;

// Written with its dot because it is matched against the end of a whole path. The two suffixes
// below have none, as they are compared with QFileInfo::suffix(), which leaves the dot out.
const char sessionSuffix[] = ".utsession";
const char dataSuffix[] = "utdata";
const char configSuffix[] = "utcfg";

// Takes the suffix without its dot and ignores case: "utdata" and "UTDATA" both match, ".utdata"
// does not.
bool isDataSuffix(const QString &suffix)
{
    return suffix.compare(QLatin1String(dataSuffix), Qt::CaseInsensitive) == 0;
}

// Under the lock: the tree's preferences; none in a tree without them.
hmi::param::PreferencesNode *preferencesNode()
{
    // The root may be missing, and a child of the right name may be of another class, for which
    // the cast gives null. Both callers' outcomes follow from a null: nothing is saved.
    hmi::param::Param *root = hmi::param::ParamSys::rootNode();
    const QString name = hmi::param::StandardNames::prefs();
    if (!root || !root->hasChild(name))
        return nullptr;
    return qobject_cast<hmi::param::PreferencesNode *>(root->child(name));
}

// Turns a caught exception into text for the log or the user. An HException carries its message as
// a QString; what() of any other exception is bytes in the local encoding and has to be converted.
QString failureText(const std::exception &failure)
{
    if (const auto *own = dynamic_cast<const HException *>(&failure))
        return own->message();
    return QString::fromLocal8Bit(failure.what());
}

// The posted request that builds the dock of the file shown.
QEvent::Type fileDockEventType()
{
    // Each call of registerEventType() hands out a new number, so it is asked once and kept.
    // showFile posts with this number and customEvent compares with it; two different numbers
    // would leave the dock unbuilt.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// How long a window shown before its model is waited for: a window manager
// may hold it back.
constexpr int firstPaintWaitMs = 1000;

// Ends the loop at the window's first paint; the paint's flush to the screen
// ends before the loop does.
class FirstPaintWatch : public QObject
{
public:
    // The loop is held by reference and has to outlive the watch. showBeforeItsModel declares the
    // loop first, so the watch is destroyed before it, and Qt drops an event filter when the
    // filter object goes.
    FirstPaintWatch(QWidget *window, QEventLoop &loop)
        : m_loop(loop)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the event before the window does. quit() only marks the loop to end, and
        // the base class's false lets the event travel on, so the window still paints before
        // exec() returns.
        if (event->type() == QEvent::Paint)
            m_loop.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &m_loop;
};

// The tool button of the action opens the action's menu at once on press.
void addInstantPopupAction(QToolBar *toolBar, QAction *action)
{
    // The tool bar makes the button while the action is added, so widgetForAction() has nothing to
    // give before this. If the action brings a widget of another class, the cast gives null and
    // that widget keeps its own behaviour.
    toolBar->addAction(action);
    if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
}

// A menu of the window holding the entries becomes the holder's submenu.
void setSubmenu(QWidget *parent, QAction *holder, const QList<QAction *> &entries)
{
    // Neither the menu nor the holder takes ownership: QMenu does not own the actions added to it,
    // and QAction::setMenu does not own the menu. The parent window deletes the menu, and one
    // action may stand in several menus.
    auto *menu = new QMenu(parent);
    menu->addActions(entries);
    holder->setMenu(menu);
}

QIcon iconOfRow(const MainWindowActionRow &row)
{
    // Tests the first character, so an empty icon name gives an empty icon and the name itself
    // must not be null.
    return *row.icon ? hmi::gui::DrawnIconEngine::icon(QLatin1String(row.icon)) : QIcon();
}

// Under the lock: the open file of the id; null when there is none.
FileNode *openFileNode(const QString &fileId)
{
    // Checks the list, the id and the child's presence before child() is asked, so an unknown or
    // empty id is an ordinary case. Callers look the node up again under each new lock instead of
    // keeping the pointer, since the file may be removed while the lock is free.
    FileList *files = fileList();
    if (!files || fileId.isEmpty() || !files->hasChild(fileId))
        return nullptr;
    return qobject_cast<FileNode *>(files->child(fileId));
}

// A path asked for by the user, the command line or a further start: a
// missing one is named by the opener, a session told that it waits for its
// loader. The suffix is told apart by case, as the session files have it.
void openRequestedPath(QuillonMainWindow *window, const QString &path)
{
    if (path.isEmpty())
        return;
    // With an existing "job.utsession" the session loader takes over. "job.UTSESSION", or a
    // session path that does not exist, goes on to openFilePath like any other file.
    if (path.endsWith(QLatin1String(sessionSuffix)) && QFileInfo::exists(path)) {
        window->sessionFiles().loadSessionFile(path);
        return;
    }
    window->openFilePath(path);
}

} // namespace

// Delegates the widgets to the constructor below and completes the start itself. After the
// delegated constructor returns, the object counts as constructed, so an exception that leaves
// finishStart runs the destructor.
QuillonMainWindow::QuillonMainWindow(QWidget *parent, const QString &objectName, const QString &filePath)
    : QuillonMainWindow(parent, objectName)
{
    finishStart(filePath);
}

// Leaves a window that can be shown but has no sheets and no reactions; finishStart has to follow
// before it can open a file.
QuillonMainWindow::QuillonMainWindow(QWidget *parent, const QString &objectName)
    : QMainWindow(parent)
    , m_context(m_actions)
{
    setObjectName(objectName);
    m_ptrSessionFiles = new SessionFiles(*this);
    connect(this, &QuillonMainWindow::signalFileAboutToBeClosed, &m_context, &WindowContext::announceFileClosing);
    // The order of these calls matters. Tool bars and menus place the actions and the docks'
    // toggle actions, and the Edit menu also takes the tool bars' toggle actions, so each of them
    // has to exist before it is used.
    createActions();
    createDocks();
    createToolBars();
    createStatusBar();
    createMenus();
    setDockOptions(AnimatedDocks | AllowTabbedDocks | VerticalTabs);
    // Comes after the docks and tool bars because Qt matches the parts of a stored state to
    // existing widgets by object name. The file's own dock is made later and is placed by
    // restoreDockWidget in createFileDock.
    restoreWindowSettings();
    slotRefreshWindowTitle();
}

// Shows the window and runs a nested event loop until it has painted once or the wait is over, so
// that the user sees the window before finishStart does the slow work.
void QuillonMainWindow::showBeforeItsModel()
{
    QEventLoop loop;
    // Installed before show(), so that the first paint cannot be missed.
    const FirstPaintWatch watch(this, loop);
    // The loop is also the timer's receiver: if the paint comes first and the loop is destroyed,
    // the pending timeout reaches nobody.
    QTimer::singleShot(firstPaintWaitMs, &loop, &QEventLoop::quit);
    show();
    // No click or key may start a command in a window that is half built. Qt holds such events
    // back rather than dropping them, so they arrive once the normal loop runs.
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

// Needs the properties and annotation docks, to which the sheets' signals are connected here, and
// so runs after createDocks.
void QuillonMainWindow::createTabWidget()
{
    m_ptrTabWidget = new MainTabWidget(this, m_context);
    m_ptrTabWidget->setObjectName(QStringLiteral("mptrTabWidget"));
    setCentralWidget(m_ptrTabWidget);
    // Queued, so the slot runs from the event loop once the change of view has run its course.
    // Until then m_currentViewId still names the earlier view.
    connect(m_ptrTabWidget, &MainTabWidget::signalViewChanged, this, &QuillonMainWindow::onViewChanged,
            Qt::QueuedConnection);
    // Direct, unlike its neighbours: the layout lists of the open windows are refreshed before the
    // emitting call returns.
    connect(m_ptrTabWidget, &MainTabWidget::layoutFilesChanged, this, &QuillonMainWindow::slotLayoutFilesChanged);
    connect(m_ptrTabWidget, &MainTabWidget::signalCursorChanged, m_ptrPropertiesDock, &PropertiesDock::onCursorChanged,
            Qt::QueuedConnection);
    connect(m_ptrTabWidget, &MainTabWidget::signalViewChanged, m_ptrPropertiesDock, &PropertiesDock::onViewChanged,
            Qt::QueuedConnection);
    connect(m_ptrTabWidget, &MainTabWidget::signalCursorChanged, m_ptrAnnotationDock,
            &AnnotationWidget::onCursorChanged, Qt::QueuedConnection);
    connect(m_ptrTabWidget, &MainTabWidget::signalAnnotationListChanged, m_ptrAnnotationDock,
            &AnnotationWidget::setAnnotationIds, Qt::QueuedConnection);
}

// Makes the docks that live as long as the window. They are closed at once, but
// restoreWindowSettings runs later and can show them again from a stored state. The docks bound to
// one file are made in createFileDock and createDefectZoneDock.
void QuillonMainWindow::createDocks()
{
    m_ptrAnnotationDock = new AnnotationWidget(m_context, this);
    addDockWidget(Qt::BottomDockWidgetArea, m_ptrAnnotationDock);
    m_ptrAnnotationDock->close();
    m_ptrHelpDock = new HelpDisplayDock(this, QStringLiteral("HelpDisplayDock"));
    addDockWidget(Qt::RightDockWidgetArea, m_ptrHelpDock);
    m_ptrHelpDock->close();
    m_ptrPropertiesDock = new PropertiesDock(m_context.activeObjects(), this, QStringLiteral("PropertiesDock"));
    connect(m_ptrPropertiesDock, &PropertiesDock::signalHelpWanted, m_ptrHelpDock, &HelpDisplayDock::setHtml,
            Qt::QueuedConnection);
    addDockWidget(Qt::RightDockWidgetArea, m_ptrPropertiesDock);
    // Opened by its toggle (F4) or a properties command: a first start shows
    // the sheets at the window's full width.
    m_ptrPropertiesDock->close();
}

void QuillonMainWindow::finishStart(const QString &filePath)
{
    // Made after the first paint: until then the window shows no sheet and
    // every action stays disabled.
    m_ptrPropertiesDock->attachToModel();
    // The properties and annotation docks are bound to the model here, before the sheets exist, so
    // they are ready when the tab widget starts to send them its changes of view and cursor.
    m_ptrAnnotationDock->attachToModel();
    // A TFM result opens as any file does.
    connect(m_ptrPropertiesDock->tfmTab(), &BuildTFMTab::signalOpenFile, this, &QuillonMainWindow::openFilePath);
    // The sheets come before the reactions, because createReactions hands the tab widget by
    // reference to the sheet tab reactions.
    createTabWidget();
    createReactions();
    // The parameter system's messages may come from any thread.
    hmi::param::ParamSys::connectErrorSignal(statusBar(), SLOT(showMessage(QString, int)));
    connect(PaletteSync::instance(), &PaletteSync::viewPaletteChanged, this,
            [this](hmi::param::Param *paletteLeaf, int kind) {
                // The palette signal comes from one object shared by the program, so it reaches
                // each window. asksAboutPaletteOf lets a single one of them put the question;
                // without the test two open windows would ask twice.
                if (asksAboutPaletteOf(paletteLeaf))
                    m_paletteSyncPrompter.onViewPaletteChanged(paletteLeaf, kind);
            });
    m_ptrTabWidget->slotAddTab();
    // A start without a file passes an empty path: the window is brought forward and nothing is
    // opened, which leaves the empty sheet added just above.
    handleMessageReceived(filePath);
    // The folder is made if it is missing because slotOpenFile starts there while no last
    // directory is stored.
    const QString myFiles = myFilesPath();
    if (!myFiles.isEmpty() && !QDir(myFiles).exists())
        QDir().mkpath(myFiles);
    slotRefreshWindowTitle();
}

// Saves the preferences, closes what is still open and takes the window out of the container. The
// tab widget is deleted by hand because members are destroyed before QWidget deletes its children.
QuillonMainWindow::~QuillonMainWindow()
{
    logInfoPrintf("thread:\"%s\" - Saving preferences file", currentThreadLogName());
    // A failure that left the destructor would end the program before the
    // file is closed and the drag images are deleted.
    try {
        hmi::param::ParamLocker locker;
        // A null here means a tree without preferences, in which case there is nothing to save and
        // no error is logged.
        if (hmi::param::PreferencesNode *preferences = preferencesNode())
            preferences->savePreferences();
    } catch (const std::exception &failure) {
        logError(QStringLiteral("The preferences were not saved: ") + failureText(failure));
    }
    // Runs while the context, the docks and the tab widget are still whole. After a regular close
    // the active file id is empty already, so the part that removes the file is skipped.
    closeFileAndSheets();
    mainWindowContainer().closeMainWindow(this, false);
    // The sheets hold the context, which goes before the window's children.
    delete m_ptrTabWidget;
}

// The tab widget is made in finishStart, not in the constructor, which is why the methods that can
// run without it test it first.
MainTabWidget *QuillonMainWindow::tabWidget() const
{
    return m_ptrTabWidget;
}

AnnotationWidget *QuillonMainWindow::annotationDock() const
{
    return m_ptrAnnotationDock;
}

HelpDisplayDock *QuillonMainWindow::helpDock() const
{
    return m_ptrHelpDock;
}

PropertiesDock *QuillonMainWindow::propertiesDock() const
{
    return m_ptrPropertiesDock;
}

// Looks an action up by its name in the action table. The callers here use the result without a
// test, so a name passed in has to belong to a registered action.
QAction *QuillonMainWindow::action(const char *name) const
{
    return m_actions.action(QLatin1String(name));
}

// Makes one action for each row of the table, then the recent lists and submenus built from them.
// Tool bars, menus and reactions later refer to the actions by the same names.
void QuillonMainWindow::createActions()
{
    for (const MainWindowActionRow &row : mainWindowActionRows()) {
        const QString name = QLatin1String(row.name);
        const QString text = translatedText(row.text);
        // A new kind of row needs its own case: without one no action is registered, and the
        // setEnabled() after the switch would have none to work on.
        switch (row.kind) {
        case MainWindowActionRow::Plain:
        case MainWindowActionRow::Checkable:
            // Plain and checkable rows take the same call and differ in its last argument alone.
            m_actions.createAction(name, QLatin1String(row.icon), text, keySequenceOf(row.key),
                                   row.tip ? tr(row.tip) : QString(), row.flags, false, row.checked,
                                   row.kind == MainWindowActionRow::Checkable);
            break;
        case MainWindowActionRow::Choice:
            m_actions.registerAction(name, new hmi::gui::ChoiceAction(iconOfRow(row), text, nullptr), row.flags);
            break;
        case MainWindowActionRow::SpinBox:
            m_actions.registerAction(name, new hmi::gui::SpinBoxAction(iconOfRow(row), text, nullptr), row.flags);
            break;
        }
        // Disabled until its reaction, made once the window has its model,
        // decides.
        action(row.name)->setEnabled(false);
    }

    // The fixed set of hidden actions has to exist before the RecentFileList below is made, since
    // that is given the list to show its entries in.
    createRecentActions(m_recentFileActions);
    m_recentMenu = new QMenu(this);
    m_recentMenu->addActions(m_recentFileActions);
    m_recentMenu->addSeparator();
    // The command that clears the history is part of the same popup, so it can be reached wherever
    // file_openRecentFile is shown.
    m_recentMenu->addAction(action("file_clearfilehistory"));
    action("file_openRecentFile")->setMenu(m_recentMenu);
    createRecentActions(m_recentSessionActions);
    // The file list is also given driveRoots, the session list is not.
    m_ptrRecentFiles.reset(new RecentFileList(QStringLiteral("recentFileList"), m_recentFileActions, driveRoots));
    m_ptrRecentSessions.reset(new RecentFileList(QStringLiteral("recentSessionList"), m_recentSessionActions));
    // The recent actions share one slot, which reads the path from the data of the action that
    // sent the signal.
    for (QAction *recent : qAsConst(m_recentFileActions))
        connect(recent, &QAction::triggered, this, &QuillonMainWindow::slotOpenRecentFile);
    for (QAction *recent : qAsConst(m_recentSessionActions))
        connect(recent, &QAction::triggered, this, &QuillonMainWindow::slotOpenRecentSession);
    auto *recentSessions = new QMenu(this);
    recentSessions->addActions(m_recentSessionActions);
    recentSessions->addSeparator();
    recentSessions->addAction(action("file_clearsessionhistory"));
    action("file_openRecentSession")->setMenu(recentSessions);

    // The submenus hold the same action objects that other menus show, so a check mark or a
    // disabled state appears in each place without extra code.
    setSubmenu(this, action("view3d_options"),
               {action("view3d_showAxis"), action("view3d_wireMode"), action("view3d_showDim"),
                action("view3d_showElements"), action("view3d_showExitPoint"), action("view3d_showScanArea"),
                action("view3d_showWedge"), action("view3d_showPart"), action("view3d_showScanAxis")});
    // The View menu shows these eight actions again, split into its Rulers and Grids submenus. An
    // entry added here has to be added there too if it is to be seen in both.
    setSubmenu(this, action("view_rulers"),
               {action("view_rulertop"), action("view_rulerbottom"), action("view_rulerleft"),
                action("view_rulerright"), action("view_rulercircular"), action("view_gridhorizontal"),
                action("view_gridvertical"), action("view_griddots")});

    // The cursor and annotation commands form one group. Each is carried out
    // through its own reaction; the link waits in the active 2D view's
    // container.
    auto *cursorGroup = new QActionGroup(this);
    cursorGroup->setObjectName(QStringLiteral("cursorActionGroup"));
    // A QActionGroup is exclusive unless told otherwise: of its checkable actions at most one is
    // checked at a time. Actions that are not checkable are unaffected.
    for (const char *name : {"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand",
                             "cursor_hyperbolic", "cursor_angularbox", "cursor_rectbox", "cursor_delete", "cursor_link",
                             "cursor_unlink", "annotation_rectbox", "annotation_delete"})
        cursorGroup->addAction(action(name));
    // cursor_angularbox is left out of this popup although it is in the group above and gets its
    // reaction in createReactions.
    setSubmenu(this, action("cursor_all"),
               {action("cursor_cartesian"), action("cursor_angular"), action("cursor_gate"), action("cursor_freehand"),
                action("cursor_hyperbolic"), action("cursor_rectbox")});
}

// Connects the actions to what they do. Runs after createTabWidget and createDocks, whose objects
// the reactions are given by reference, and ends by settling the actions that got no reaction.
void QuillonMainWindow::createReactions()
{
    hmi::gui::ActiveObjects &active = m_context.activeObjects();
    // Before the reactions that show the active view's options, so that it
    // finds them first.
    auto *options = new hmi::gui::ActiveViewOptions(active);
    using File = WindowFileReaction::Command;
    // The results of new are not kept: a reaction hangs below its action as a child object. That
    // is where holdDisabledWithoutReaction looks for it, and the action deletes it when it goes.
    new WindowFileReaction(action("file_openFile"), active, *this, File::Open);
    new WindowFileReaction(action("file_closeFile"), active, *this, File::Close);
    new WindowFileReaction(action("file_closeApp"), active, *this, File::Quit);
    new WindowFileReaction(action("file_saveFile"), active, *this, File::Save);
    new WindowFileReaction(action("file_saveAsFile"), active, *this, File::SaveAs);
    new WindowFileReaction(action("file_openRecentFile"), active, *this, File::RecentFiles);
    new WindowFileReaction(action("file_clearfilehistory"), active, *this, File::ClearRecentFiles);
    using Session = SessionReaction::Command;
    new SessionReaction(action("file_loadSession"), active, *this, Session::Load);
    new SessionReaction(action("file_saveSession"), active, *this, Session::Save);
    new SessionReaction(action("file_openRecentSession"), active, *this, Session::RecentSessions);
    new SessionReaction(action("file_clearsessionhistory"), active, *this, Session::ClearRecentSessions);
    using Split = SplitReaction::Command;
    new SplitReaction(action("layout_splitHor"), active, Split::SplitHorizontal);
    new SplitReaction(action("layout_splitVert"), active, Split::SplitVertical);
    new SplitReaction(action("layout_deleteArea"), active, Split::DeleteArea);
    using Tab = SheetTabReaction::Command;
    // Pairs each action with its command, so that one loop can make the reactions. A further sheet
    // command needs a row here and an action of that name in the table.
    const struct
    {
        const char *name;
        Tab command;
    } tabCommands[] = {
        {"layout_addTabSheet", Tab::Add},       {"layout_copyTabSheet", Tab::Copy},
        {"layout_clearTabSheet", Tab::Clear},   {"layout_removeTabSheet", Tab::Remove},
        {"layout_renameTabSheet", Tab::Rename}, {"layout_saveSheet", Tab::Save},
    };
    for (const auto &tab : tabCommands)
        new SheetTabReaction(action(tab.name), active, *m_ptrTabWidget, tab.command);
    // One class serves both directions; the sign of the last argument tells zooming in (1) from
    // zooming out (-1).
    new hmi::gui::ZoomReaction(action("view_zoomin"), active, 1);
    new hmi::gui::ZoomReaction(action("view_zoomout"), active, -1);
    // The frame extractor waits for its receiver.
    for (const char *name : {"cursor_cartesian", "cursor_angular", "cursor_gate", "cursor_freehand",
                             "cursor_hyperbolic", "cursor_angularbox", "cursor_rectbox", "annotation_rectbox"})
        new hmi::gui::AddCursorReaction(action(name), active, hmi::gui::cursorCommandOfAction(QLatin1String(name)));
    // The same class deletes cursors and annotations; the flag is true for annotations.
    new hmi::gui::DeleteCursorReaction(action("cursor_delete"), active, false);
    new hmi::gui::DeleteCursorReaction(action("annotation_delete"), active, true);
    new hmi::gui::UnlinkCursorReaction(action("cursor_unlink"), active);
    new LinkCursorReaction(action("cursor_link"), active);
    new CsvExportReaction(action("view_exportToCSV"), active);
    new ImageExportReaction(action("view_exportToPNG"), active);
    using Save = ReferenceAScanSaveReaction::Command;
    new ReferenceAScanSaveReaction(action("view_saveReferenceAScan"), active, Save::AScan);
    new ReferenceAScanSaveReaction(action("view_saveEnvelopeToRefAScan"), active, Save::Envelope);
    new ReferenceAScanImportReaction(action("file_openReferenceAScan"), active, *this);
    new SheetCsvReaction(action("export_generate"), active);
    new UserLayoutReaction(action("layout_renameFile"), m_context, UserLayoutReaction::Command::Rename);
    new UserLayoutReaction(action("layout_deleteFile"), m_context, UserLayoutReaction::Command::Delete);
    using Property = hmi::gui::CursorPropertyReaction::Property;
    new hmi::gui::CursorPropertyReaction(action("cursorprop_lock"), active, Property::Lock);
    new hmi::gui::CursorPropertyReaction(action("cursorprop_color"), active, Property::Color);
    new hmi::gui::CursorPropertyReaction(action("cursorprop_triggeredby"), active, Property::TriggeredBy);
    new LawFileReaction(action("file_loadLawFile"), active, *this);
    using Product = TargetProductReaction::Command;
    new TargetProductReaction(action("file_newFile"), active, *this, Product::NewFile);
    new TargetProductReaction(action("file_selectProduct"), active, *this, Product::SelectProduct);
    using Preference = PreferenceCommandReaction::Command;
    new PreferenceCommandReaction(action("pref_units"), active, *this, Preference::ToggleUnits);
    new PreferenceCommandReaction(action("pref_background"), active, *this, Preference::ToggleBackground);
    new PreferenceCommandReaction(action("edit_preference"), active, *this, Preference::Preferences);
    new PreferenceCommandReaction(action("help_about"), active, *this, Preference::About);
    new PreferenceCommandReaction(action("help_userManual"), active, *this, Preference::UserManual);
    using Page = PropertiesPageReaction::Page;
    new PropertiesPageReaction(action("view_viewproperties"), active, *m_ptrPropertiesDock, Page::View);
    new PropertiesPageReaction(action("view_cursorproperties"), active, *m_ptrPropertiesDock, Page::Cursor);
    // These two actions hold submenus and have no command of their own, but they need a reaction
    // as well, or they would be held disabled together with their popups.
    new hmi::gui::ViewOfferReaction(action("view_rulers"), active);
    new hmi::gui::ViewOfferReaction(action("cursor_all"), active);
    for (const hmi::gui::ViewOptionReaction::Row &row : hmi::gui::ViewOptionReaction::rows()) {
        // qstrcmp compares the text, where == would compare two pointers. The palette row gets its
        // own class because it also needs the prompter that finishStart connects to the palette
        // signal.
        if (qstrcmp(row.action, "sync_palettes") == 0)
            new hmi::gui::SyncPalettesReaction(action(row.action), active, *options, row, m_paletteSyncPrompter);
        else
            new hmi::gui::ViewOptionReaction(action(row.action), active, *options, row);
    }
    // Kept in a local variable, unlike the others, just to connect its signal.
    auto *palettes = new hmi::gui::PalettesDialogReaction(action("edit_palettes"), active, *options, *this);
    connect(palettes, &hmi::gui::PalettesDialogReaction::palettesChanged, this,
            &QuillonMainWindow::slotPalettesChanged);
    new AnnotationPreferencesReaction(action("edit_annotpreference"), active, this);
    // Passes a function instead of the dock: the dock does not exist yet, is replaced with each
    // file and is null while no file is shown. The reaction gets the current one at the moment it
    // asks.
    new DefectZoneReaction(action("edit_annotproperties"), active, [this] { return m_ptrDefectZoneDock.data(); });
    new AnnotationExportReaction(action("export_annotation_csv"), active, *m_ptrAnnotationDock);
    // Has to stay the last call. A reaction made after it would belong to an action that is
    // already held disabled.
    holdDisabledWithoutReaction();
}

// Goes through the registered names and holds those disabled whose action has no reaction, since
// nothing would ever decide when to enable them.
void QuillonMainWindow::holdDisabledWithoutReaction()
{
    for (const QString &name : m_actions.names()) {
        // The empty name matches a reaction of any object name. Looking at direct children alone
        // keeps an object deeper below the action from counting as its own reaction.
        if (!action(name.toLatin1().constData())
                 ->findChild<hmi::gui::Reaction *>(QString(), Qt::FindDirectChildrenOnly))
            m_actions.holdDisabled(name);
    }
}

// Appends a fixed number of hidden, unnamed actions that the window owns. They are made once and
// reused, so a change of the history never alters which actions a menu contains.
void QuillonMainWindow::createRecentActions(QList<QAction *> &actions)
{
    for (int i = 0; i < recentActionCount; ++i) {
        auto *recent = new QAction(this);
        recent->setVisible(false);
        actions.append(recent);
    }
}

// Fills the two tool bars from the actions and the docks' toggles, so it runs after createActions
// and createDocks.
void QuillonMainWindow::createToolBars()
{
    m_ptrFileToolBar = addToolBar(tr("File"));
    // saveState and restoreState identify a tool bar by its object name. Changing the name makes
    // positions stored earlier unusable.
    m_ptrFileToolBar->setObjectName(QStringLiteral("m_ptrFileToolBar"));
    m_ptrFileToolBar->addAction(action("file_newFile"));
    m_ptrFileToolBar->addAction(action("file_openFile"));
    // The actions added this way carry a popup. With the default mode of a tool button the popup
    // would open only after a long press.
    addInstantPopupAction(m_ptrFileToolBar, action("file_openRecentFile"));
    m_ptrFileToolBar->addAction(action("file_saveFile"));
    m_ptrFileToolBar->addSeparator();
    m_ptrFileToolBar->addAction(action("file_openReferenceAScan"));
    m_ptrFileToolBar->addAction(action("file_loadLawFile"));
    m_ptrFileToolBar->addAction(action("report_createreport"));
    m_ptrFileToolBar->addSeparator();
    m_ptrFileToolBar->addAction(action("pref_units"));
    m_ptrFileToolBar->addAction(action("pref_background"));
    m_ptrFileToolBar->addSeparator();
    m_ptrFileToolBar->addAction(action("edit_palettes"));
    m_ptrFileToolBar->addSeparator();
    m_ptrFileToolBar->addAction(action("layout_splitHor"));
    m_ptrFileToolBar->addAction(action("layout_splitVert"));
    m_ptrFileToolBar->addAction(action("layout_deleteArea"));
    m_ptrFileToolBar->addSeparator();
    // A dock's own toggle action follows the dock's visibility by itself, also when the user
    // closes the dock with its button.
    m_ptrFileToolBar->addAction(m_ptrPropertiesDock->toggleViewAction());
    m_ptrFileToolBar->addAction(m_ptrAnnotationDock->toggleViewAction());
    m_ptrFileToolBar->addAction(m_ptrHelpDock->toggleViewAction());

    m_ptrDisplayToolBar = addToolBar(tr("View"));
    m_ptrDisplayToolBar->setObjectName(QStringLiteral("m_ptrDisplayToolBar"));
    addInstantPopupAction(m_ptrDisplayToolBar, action("view3d_options"));
    addInstantPopupAction(m_ptrDisplayToolBar, action("view_rulers"));
    addInstantPopupAction(m_ptrDisplayToolBar, action("view_paletteposition"));
    addInstantPopupAction(m_ptrDisplayToolBar, action("view_palette"));
    m_ptrDisplayToolBar->addAction(action("sync_palettes"));
    addInstantPopupAction(m_ptrDisplayToolBar, action("view_depthAmpl"));
    m_ptrDisplayToolBar->addSeparator();
    m_ptrDisplayToolBar->addAction(action("view_tag"));
    m_ptrDisplayToolBar->addAction(action("view_overlay"));
    m_ptrDisplayToolBar->addAction(action("view_fixedaspectratio"));
    m_ptrDisplayToolBar->addSeparator();
    m_ptrDisplayToolBar->addAction(action("view_zoomin"));
    m_ptrDisplayToolBar->addAction(action("view_zoomout"));
    addInstantPopupAction(m_ptrDisplayToolBar, action("view_rotate"));
    m_ptrDisplayToolBar->addSeparator();
    addInstantPopupAction(m_ptrDisplayToolBar, action("cursor_all"));
    m_ptrDisplayToolBar->addAction(action("cursor_delete"));
    m_ptrDisplayToolBar->addAction(action("cursor_link"));
    m_ptrDisplayToolBar->addAction(action("cursor_unlink"));
    m_ptrDisplayToolBar->addSeparator();
    m_ptrDisplayToolBar->addAction(action("annotation_rectbox"));
    m_ptrDisplayToolBar->addAction(action("annotation_delete"));
}

void QuillonMainWindow::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("status_bar"));
    // Given without a time limit, so it stays until another message, such as one of the parameter
    // system's errors, replaces it.
    statusBar()->showMessage(tr("Ready"));
}

// Fills the menu bar. The File and Report menus are used again in updateActionsAfterOpen, which
// takes an entry out of both.
void QuillonMainWindow::createMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("m_fileMenu"));
    m_fileMenu->addAction(action("file_newFile"));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action("file_openFile"));
    m_fileMenu->addAction(action("file_openRecentFile"));
    m_fileMenu->addAction(action("file_openReferenceAScan"));
    m_fileMenu->addAction(action("file_loadLawFile"));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action("file_saveFile"));
    m_fileMenu->addAction(action("file_saveAsFile"));
    // Listed here and in the Report menu. updateActionsAfterOpen removes it from these two, so a
    // third place would need the same treatment there.
    m_fileMenu->addAction(action("export_generate"));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action("file_loadSession"));
    m_fileMenu->addAction(action("file_saveSession"));
    m_fileMenu->addAction(action("file_openRecentSession"));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action("file_selectProduct"));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action("file_closeFile"));
    m_fileMenu->addAction(action("file_closeApp"));

    m_editMenu = menuBar()->addMenu(tr("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("m_editMenu"));
    m_editMenu->addAction(action("edit_palettes"));
    m_editMenu->addSeparator();
    QMenu *toolBars = m_editMenu->addMenu(tr("&Toolbars"));
    toolBars->setObjectName(QStringLiteral("toolBarsMenu"));
    // Needs the tool bars, which is why createToolBars runs before this method.
    toolBars->addAction(m_ptrFileToolBar->toggleViewAction());
    toolBars->addAction(m_ptrDisplayToolBar->toggleViewAction());
    m_editMenu->addSeparator();
    m_editMenu->addAction(m_ptrPropertiesDock->toggleViewAction());
    m_editMenu->addAction(m_ptrAnnotationDock->toggleViewAction());
    m_editMenu->addSeparator();
    m_editMenu->addAction(action("edit_annotpreference"));
    m_editMenu->addAction(action("edit_preference"));

    m_layoutMenu = menuBar()->addMenu(tr("&Layout"));
    m_layoutMenu->setObjectName(QStringLiteral("m_layoutMenu"));
    m_layoutMenu->addAction(action("layout_splitHor"));
    m_layoutMenu->addAction(action("layout_splitVert"));
    m_layoutMenu->addAction(action("layout_deleteArea"));
    m_layoutMenu->addSeparator();
    m_layoutMenu->addAction(action("layout_addTabSheet"));
    m_layoutMenu->addAction(action("layout_copyTabSheet"));
    m_layoutMenu->addAction(action("layout_renameTabSheet"));
    m_layoutMenu->addAction(action("layout_clearTabSheet"));
    m_layoutMenu->addAction(action("layout_removeTabSheet"));
    m_layoutMenu->addSeparator();
    m_layoutMenu->addAction(action("layout_saveSheet"));

    // Looked up in the translation context "Menu", not in that of this class, as are the titles of
    // the Rulers and Grids submenus. With tr() the translations filed under "Menu" would not be
    // found.
    m_viewMenu = menuBar()->addMenu(QCoreApplication::translate("Menu", "&View"));
    m_viewMenu->setObjectName(QStringLiteral("m_viewMenu"));
    m_viewMenu->addAction(action("cursor_all"));
    m_viewMenu->addAction(action("annotation_rectbox"));
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(action("view_exportToCSV"));
    m_viewMenu->addAction(action("view_exportToPNG"));
    m_viewMenu->addAction(action("view_saveReferenceAScan"));
    m_viewMenu->addAction(action("view_saveEnvelopeToRefAScan"));
    m_viewMenu->addSeparator();
    QMenu *rulers = m_viewMenu->addMenu(QCoreApplication::translate("Menu", "&Rulers"));
    rulers->setObjectName(QStringLiteral("rulersMenu"));
    rulers->addActions({action("view_rulertop"), action("view_rulerbottom"), action("view_rulerleft"),
                        action("view_rulerright"), action("view_rulercircular")});
    QMenu *grids = m_viewMenu->addMenu(QCoreApplication::translate("Menu", "&Grids"));
    grids->setObjectName(QStringLiteral("gridsMenu"));
    grids->addActions({action("view_gridhorizontal"), action("view_gridvertical"), action("view_griddots")});
    m_viewMenu->addAction(action("view_paletteposition"));
    m_viewMenu->addAction(action("view_palette"));
    m_viewMenu->addAction(action("sync_palettes"));
    m_viewMenu->addAction(action("view_depthAmpl"));
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(action("view_tag"));
    m_viewMenu->addAction(action("view_overlay"));
    m_viewMenu->addAction(action("view_fixedaspectratio"));
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(action("view_rotate"));
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(action("layout_deleteArea"));
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_ptrPropertiesDock->toggleViewAction());

    m_reportMenu = menuBar()->addMenu(tr("&Report"));
    m_reportMenu->setObjectName(QStringLiteral("m_reportMenu"));
    m_reportMenu->addAction(action("report_createreport"));
    m_reportMenu->addAction(action("export_generate"));

    m_helpMenu = menuBar()->addMenu(tr("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("m_helpMenu"));
    m_helpMenu->addAction(m_ptrHelpDock->toggleViewAction());
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(action("help_userManual"));
    m_helpMenu->addSeparator();
    m_helpMenu->addAction(action("help_about"));
}

// Asks for a file and passes it to the same entry as the command line and the recent files, so a
// session path typed by hand is handled too.
void QuillonMainWindow::slotOpenFile()
{
    AppSettings &settings = AppSettings::instance();
    // The same key is given to the save dialog in saveFileAs. Until something is stored under it,
    // the user's files folder is the start.
    const QString startFolder = settings.value(QStringLiteral("lastdirectory"), myFilesPath()).toString();
    const QString filter = tr("Halvorne files (*.utcfg *.utdata)") + QStringLiteral(";;") + tr("Config files (*.utcfg)")
        + QStringLiteral(";;") + tr("Data files (*.utdata)");
    const QString path = QFileDialog::getOpenFileName(this, tr("Open File"), startFolder, filter);
    if (path.isEmpty())
        return;
    // Stored as soon as a file is chosen, whether or not it opens afterwards; a cancelled dialog
    // leaves the earlier folder in place.
    settings.setValue(QStringLiteral("lastdirectory"), QFileInfo(path).absolutePath());
    openRequestedPath(this, path);
}

// Entry for the path given at the start and for one handed over later. An empty path only brings
// the window forward. A window that is not visible yet is neither raised nor activated.
void QuillonMainWindow::handleMessageReceived(const QString &path)
{
    // Forward first, so that a file which opens in a new window stands in
    // front of this one.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // The state of a window that is active already does not change, so the
    // window is raised and activated as well.
    if (isVisible()) {
        // Both calls are needed: raise() changes the stacking order, activateWindow() asks for the
        // keyboard focus.
        raise();
        activateWindow();
    }
    openRequestedPath(this, path);
}

// Opens a file in this window if it has none, otherwise in a new one. False means that no file was
// opened. With a.utcfg shown here, opening b.utcfg makes a second window and leaves this one as it
// was.
bool QuillonMainWindow::openFilePath(const QString &path)
{
    if (!checkFileCanBeOpened(path)) {
        // A missing recent file leaves the menu.
        updateRecentFileActions();
        return false;
    }
    QuillonMainWindow *receiver = this;
    if (!currentFileId().isEmpty()) {
        receiver = mainWindowContainer().createMainWindow(QString());
        if (!receiver->loadFile(path)) {
            // The window was made for this file alone, so it goes again when the file does not
            // load. The next branch has no such step: a window that was already there stays open
            // without a file.
            mainWindowContainer().closeMainWindow(receiver, true);
            return false;
        }
    } else if (!loadFile(path)) {
        return false;
    }
    // Called on the window that took the file, not on this one, and only after a successful load,
    // because it reads that file's scans.
    receiver->updateActionsAfterOpen();
    return true;
}

// Loads the file into the model and shows it in this window. The two steps are called back while
// loading: one restores the stored sheets, the other announces that the file is being taken out
// again.
bool QuillonMainWindow::loadFile(const QString &path)
{
    FileLoadSteps steps;
    steps.restoreSheets = [this, path](const QString &fileId) {
        // The file is made active before its sheets are built, so they find it as the current one.
        // The same call in showFile repeats this for a load in which the step was not run.
        m_context.activeObjects().setActiveFileId(fileId);
        QByteArray stored;
        {
            // The layout is copied out under the lock and restored after its release, since
            // restoring builds widgets and may put a message before the user.
            hmi::param::ParamLocker locker;
            if (FileNode *file = openFileNode(fileId))
                stored = file->sessionLayout()->data();
        }
        restoreSessionLayout(stored, path);
    };
    steps.aboutToRemove = [this](const QString &fileId) { emit signalFileAboutToBeClosed(fileId); };
    const FileLoadOutcome outcome = loadFileIntoModel(path, this, steps);
    // An empty id stands for a failed load. The step above may have made the file active already,
    // so the id is cleared again.
    if (outcome.fileId.isEmpty()) {
        m_context.activeObjects().setActiveFileId(QString());
        return false;
    }
    showFile(outcome.fileId);
    m_ptrPropertiesDock->onFileChanged(outcome.fileId);
    // Stored as an absolute path, so that an entry which came from a relative command-line path
    // still works from another working directory.
    addRecentFile(QFileInfo(path).absoluteFilePath());
    // A file with an invalid configuration still counts as opened: it is shown and listed, and the
    // user is told the reason.
    if (outcome.configurationInvalid)
        postInvalidConfigurationMessage(outcome.invalidReason);
    return true;
}

// Makes the file the current one and has the title follow its changes. The docks of the previous
// file go at once, those of the new one are built when the posted event arrives.
void QuillonMainWindow::showFile(const QString &fileId)
{
    m_context.activeObjects().setActiveFileId(fileId);
    {
        hmi::param::ParamLocker locker;
        if (FileNode *file = openFileNode(fileId))
            file->connectAffected(this, SLOT(slotRefreshWindowTitle()));
    }
    slotRefreshWindowTitle();
    // Has to come before the pending id is set, because it clears that id.
    deleteFileDocks();
    // The dock's pages take longer to build than the title and the sheets
    // take to show: it follows the paints the sheets have asked for, which
    // are posted at the same low priority.
    m_pendingDockFileId = fileId;
    QCoreApplication::postEvent(this, new QEvent(fileDockEventType()), Qt::LowEventPriority);
}

void QuillonMainWindow::customEvent(QEvent *event)
{
    // Events of other types are not this window's own and go to the base class.
    if (event->type() != fileDockEventType()) {
        QMainWindow::customEvent(event);
        return;
    }
    // Taking the id also clears it. When two files are shown in quick succession, two events are
    // waiting: the first builds the dock of the later file, the second finds an empty id and does
    // nothing.
    const QString fileId = std::exchange(m_pendingDockFileId, QString());
    // A file closed or replaced meanwhile gets no dock.
    if (!fileId.isEmpty() && fileId == currentFileId())
        createFileDock(fileId);
}

// Builds the instrument dock for the file, connects it to the window and the help dock, sets the
// help's folders and adds the defect zone dock. If the file is gone from the list, it does
// nothing.
void QuillonMainWindow::createFileDock(const QString &fileId)
{
    {
        // The lock covers just the test and is released before the widgets are built.
        hmi::param::ParamLocker locker;
        if (!openFileNode(fileId))
            return;
    }
    m_ptrInstrumentDock = new HInstrumentToolbar(m_context, fileId, this, QStringLiteral("HInstrumentToolbar"));
    addDockWidget(Qt::LeftDockWidgetArea, m_ptrInstrumentDock);
    // Placed where the stored state had it, once it is made after the restore.
    restoreDockWidget(m_ptrInstrumentDock);
    // A change of the layout files seen by one file's tree reaches the trees
    // of every open file.
    connect(m_ptrInstrumentDock, &HInstrumentToolbar::layoutFilesChanged, this,
            &QuillonMainWindow::slotLayoutFilesChanged);
    // Closes the circle of a layout change: this dock or another reports it,
    // slotLayoutFilesChanged has each window emit refreshAllLayoutLists, and each window's dock
    // reads its list anew.
    connect(this, &QuillonMainWindow::refreshAllLayoutLists, m_ptrInstrumentDock,
            &HInstrumentToolbar::refreshLayoutList);
    connect(m_ptrInstrumentDock, &HInstrumentToolbar::signalHelpWanted, m_ptrHelpDock, &HelpDisplayDock::setHtml,
            Qt::QueuedConnection);
    // The state restored above may have had the dock hidden; a newly opened file shows it all the
    // same.
    m_ptrInstrumentDock->show();
    m_ptrInstrumentDock->raise();
    m_ptrInstrumentDock->setFocus(Qt::OtherFocusReason);
    QString searchPaths;
    try {
        hmi::param::ParamLocker locker;
        if (FileNode *file = openFileNode(fileId))
            searchPaths =
                file->configRoot()->productProfile()->settings().value(QStringLiteral("helpSearchPaths")).toString();
    } catch (const std::exception &failure) {
        // The help then finds no pages of its own.
        logWarning(QStringLiteral("No help folders for file %1: %2").arg(fileId, failureText(failure)));
    }
    // The folders are separated by spaces, and runs of spaces give no empty entries: "doc  ref"
    // becomes "doc" and "ref". After a failure the text is empty and the help dock gets an empty
    // list.
    m_ptrHelpDock->setSearchPaths(searchPaths.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    createDefectZoneDock(fileId);
}

// The editor is bound to one file id, so the dock is rebuilt for each file instead of being
// switched over. The previous one is deleted first.
void QuillonMainWindow::createDefectZoneDock(const QString &fileId)
{
    deleteDefectZoneDock();
    m_ptrDefectZoneDock = new QDockWidget(QStringLiteral("Defect zone"), this);
    m_ptrDefectZoneDock->setObjectName(QStringLiteral("DefectZoneDock"));
    auto *editor = new AnnotationPropertyDialog(m_ptrDefectZoneDock, fileId);
    // Inside the dock, not a window of its own.
    editor->setWindowFlags(Qt::Widget);
    m_ptrDefectZoneDock->setWidget(editor);
    addDockWidget(Qt::BottomDockWidgetArea, m_ptrDefectZoneDock);
    // Starts hidden. The reaction of edit_annotproperties reaches it through the function passed
    // in createReactions.
    m_ptrDefectZoneDock->hide();
}

void QuillonMainWindow::deleteDefectZoneDock()
{
    if (!m_ptrDefectZoneDock)
        return;
    removeDockWidget(m_ptrDefectZoneDock);
    delete m_ptrDefectZoneDock->widget();
    // The guarded pointer becomes null by itself. A second call then returns at the top, and the
    // function given to the reaction yields null instead of a deleted dock.
    delete m_ptrDefectZoneDock;
}

// Removes the docks that belong to the shown file and withdraws a dock that is still waiting to be
// built.
void QuillonMainWindow::deleteFileDocks()
{
    // The posted event cannot be called back, but with an empty id customEvent ignores it.
    m_pendingDockFileId.clear();
    deleteDefectZoneDock();
    if (!m_ptrInstrumentDock)
        return;
    removeDockWidget(m_ptrInstrumentDock);
    delete m_ptrInstrumentDock;
}

// Replaces the sheets with those stored in the file. An empty text leaves the present sheets
// alone. Sheets that cannot be read are reported here and the caller is told nothing, so the file
// itself stays open.
void QuillonMainWindow::restoreSessionLayout(const QByteArray &xmlText, const QString &path)
{
    if (xmlText.isEmpty() || !m_ptrTabWidget)
        return;
    // Keeps the window from repainting while the sheets are exchanged; switched on again after the
    // catch, so that an unreadable layout ends there as well.
    setUpdatesEnabled(false);
    try {
        LayoutContext set;
        set.loadFromXmlText(xmlText);
        m_ptrTabWidget->loadSheets(set, true);
    } catch (const HException &failure) {
        const QString failed = tr("the sheets stored in %1: %2").arg(QDir::toNativeSeparators(path), failure.message());
        postUserMessage(UserMessage::Critical, tr("Error loading session: %1").arg(failed),
                        tr("Error loading session"));
    }
    setUpdatesEnabled(true);
}

// Closes without asking: sheets first, then the announcement, the file's docks and last the node
// in the list. This way the widgets that show the file are gone before the file is. A failure on
// the way is logged, and the window still ends up without an active file.
void QuillonMainWindow::closeFileAndSheets()
{
    setUpdatesEnabled(false);
    if (m_ptrTabWidget)
        m_ptrTabWidget->removeAllSheets();
    if (!currentFileId().isEmpty()) {
        try {
            FileNode *file = nullptr;
            {
                hmi::param::ParamLocker locker;
                file = openFileNode(currentFileId());
                if (file)
                    file->configRoot()->analysisState()->setEditState(hmi::param::Param::UnlockedEdit);
            }
            // Emitted outside the lock, while the node is still in the list, so that receivers can
            // still find the file.
            emit signalFileAboutToBeClosed(currentFileId());
            deleteFileDocks();
            // The lock was free during the signal and the deletion of the docks, so the node is
            // looked up anew instead of reusing the earlier pointer.
            hmi::param::ParamLocker locker;
            // The list has the node prepare its removal as it takes it out.
            if ((file = openFileNode(currentFileId())))
                fileList()->remove(file);
        } catch (const std::exception &failure) {
            logError(QStringLiteral("exception while trying to closeFile ") + currentFileId()
                     + QStringLiteral(" exception: ") + QString::fromLocal8Bit(failure.what()));
        }
    }
    if (m_ptrPropertiesDock)
        m_ptrPropertiesDock->removeOptionalTabs();
    m_context.activeObjects().setActiveFileId(QString());
    // The session path is kept as long as some window shows a file. The question is put after the
    // active id of this window has been cleared.
    if (mainWindowContainer().shownFileIds().isEmpty())
        m_currentSessionPath.clear();
    slotRefreshWindowTitle();
}

// Asks the user and closes the file. True means that the window has no file any more, also when it
// had none to begin with; false means that the file stays, and callers then break off closing the
// window.
bool QuillonMainWindow::closeCurrentFile()
{
    if (currentFileId().isEmpty())
        return true;
    const ScreenUpdatesSuspended suspended(*this);
    try {
        // Flag and name are copied out so that the lock is free while the question waits for an
        // answer.
        bool unsaved = false;
        QString shownName;
        {
            hmi::param::ParamLocker locker;
            if (FileNode *file = openFileNode(currentFileId())) {
                // A data file keeps its sheets and cursors, whose changes
                // nothing tracks: closing one always loses them.
                const QFileInfo path(file->filePath());
                // A "plate.utdata" therefore gets the Save, Discard or Cancel question even
                // without a change, while an unchanged "setup.utcfg" gets the plain Close or
                // Cancel one.
                unsaved = file->closeGuardState()->value() || isDataSuffix(path.suffix());
                shownName = path.fileName();
            }
        }
        // A file that was never stored has no name and is shown with this placeholder.
        if (shownName.isEmpty())
            shownName = tr("<New File>");
        // Any other answer, the box's close button among them, keeps the file.
        if (unsaved) {
            const int answer = askQuestion(
                tr("You have unsaved changes in file \"%1\".").arg(shownName), tr("Close File"),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel, QString(), this);
            if (answer != QMessageBox::Save && answer != QMessageBox::Discard)
                return false;
            // A save that did not succeed keeps the work it was to keep.
            if (answer == QMessageBox::Save && !saveFile(currentFileId()))
                return false;
        } else {
            const int answer =
                askQuestion(tr("Are you sure you want to close file \"%1\"?").arg(shownName), tr("Close File"),
                            QMessageBox::Close | QMessageBox::Cancel, QMessageBox::Cancel, QString(), this);
            if (answer != QMessageBox::Close)
                return false;
        }
        // Reached only after a clear yes: a successful save, Discard or Close. Closing itself asks
        // nothing more.
        closeFileAndSheets();
    } catch (const std::exception &failure) {
        logError(QStringLiteral("Closing %1 failed: %2").arg(currentFileId(), failureText(failure)));
        return false;
    }
    return true;
}

// Saves under the file's present name, or asks for one if it has none. False means that it was not
// saved, be it for an unknown id, a cancelled dialog or a failed write.
bool QuillonMainWindow::saveFile(const QString &fileId)
{
    QString path;
    {
        hmi::param::ParamLocker locker;
        FileNode *file = openFileNode(fileId);
        if (!file)
            return false;
        path = file->filePath();
        try {
            storeSheetLayout(*file, QFileInfo(path).suffix());
        } catch (const std::exception &failure) {
            // The file is saved all the same, with the sheets it had.
            logWarning(QStringLiteral("The sheets of %1 were not stored with it: %2")
                           .arg(QDir::toNativeSeparators(path), failureText(failure)));
        }
    }
    const QFileInfo stored(path);
    // A path without a file name belongs to a file that was never stored, so the user has to
    // choose a name first.
    if (stored.fileName().isEmpty())
        return saveFileAs(fileId);
    return saveFileTo(QFileInfo(stored.absoluteFilePath()), fileId);
}

// Asks for a name and saves under it. A cancelled dialog returns false, which closeCurrentFile
// takes like a failed save and so keeps the file open.
bool QuillonMainWindow::saveFileAs(const QString &fileId)
{
    bool data = false;
    QString name;
    {
        hmi::param::ParamLocker locker;
        FileNode *file = openFileNode(fileId);
        if (!file)
            return false;
        // Decides what is offered: with acquired data the data format comes first and is the
        // default suffix, without it the configuration format is the only filter.
        data = file->hasAcquisitionData();
        name = QFileInfo(file->filePath()).fileName();
    }
    const QString configFilter = tr("Config files (*.utcfg)");
    const QString filter = data ? tr("Data files (*.utdata)") + QStringLiteral(";;") + configFilter : configFilter;
    const QString defaultSuffix = QLatin1String(data ? dataSuffix : configSuffix);
    const QString chosen =
        getSaveFileNameInLastDirectory(this, name, tr("Save File"), filter, QStringLiteral("lastdirectory"));
    if (chosen.isEmpty())
        return false;
    const QFileInfo info(chosen);
    // A known suffix is kept in the case it was typed. Without acquired data "plate" becomes
    // "plate.utcfg", and "plate.v2" becomes "plate.v2.utcfg", because "v2" is not one of the two
    // formats and stays part of the name.
    const bool known =
        isDataSuffix(info.suffix()) || info.suffix().compare(QLatin1String(configSuffix), Qt::CaseInsensitive) == 0;
    return saveFileTo(
        QFileInfo(known ? info.absoluteFilePath() : info.absoluteFilePath() + QLatin1Char('.') + defaultSuffix),
        fileId);
}

// Common end of the save commands. Writes under the lock, collects a failure as text and reports
// it after the lock is released. A success enters the file in the recent list.
bool QuillonMainWindow::saveFileTo(const QFileInfo &target, const QString &fileId)
{
    const QString targetPath = target.absoluteFilePath();
    bool typeChanged = false;
    QString failed;
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = openFileNode(fileId);
        // Thrown instead of returned, so that a missing file takes the same way to the user as a
        // failed write.
        if (!file)
            throw HException(tr("No open file has the id \"%1\".").arg(fileId), HException::MissingObject);
        const QFileInfo old(file->filePath());
        // The suffix of the target decides, not that of the open file: sheets are stored when
        // saving to data and left out when saving to a configuration.
        storeSheetLayout(*file, target.suffix());
        // The suffixes are told apart by case.
        typeChanged = !old.fileName().isEmpty() && old.suffix() != target.suffix();
        // From "a.utcfg" to "a.utdata" is a change of type, and so is to "a.UTCFG"; to "b.utcfg"
        // is not. A file without a name so far never changes its type.
        if (typeChanged) {
            file->saveAs(targetPath, false);
        } else {
            // An attached instrument stops recording into the file it leaves;
            // nothing of what is written changes.
            file->liveDataSource()->setRecording(false);
            file->saveAs(targetPath, true);
        }
    } catch (const std::exception &failure) {
        failed = failureText(failure);
    } catch (...) {
        failed = tr("unknown error");
    }
    // A null string means that nothing was caught. An exception whose what() is empty gives an
    // empty string that is not null, and so still counts as a failure.
    if (!failed.isNull()) {
        postUserMessage(UserMessage::Critical, tr("Error saving file:\n%1").arg(failed), tr("Error saving file"));
        return false;
    }
    addRecentFile(targetPath);
    // The file written in the other format is opened as a file of its own; a window that already
    // shows one gets a second window beside it. Whether that succeeds does not change the result,
    // as the save is done.
    if (typeChanged)
        openFilePath(targetPath);
    return true;
}

// Does nothing for a configuration target or while there is no tab widget. Both callers hold the
// lock and have the call inside a try, since making the layout text may throw.
void QuillonMainWindow::storeSheetLayout(FileNode &file, const QString &suffix)
{
    if (!isDataSuffix(suffix) || !m_ptrTabWidget)
        return;
    file.setSessionLayout(m_ptrTabWidget->layoutContextForFile(file.objectName()).toXmlText());
}

// Offers to save the modified files of all windows. True means that the caller may go on: nothing
// was modified, the user chose to ignore the changes, or each chosen file was saved.
bool QuillonMainWindow::saveModifiedFiles()
{
    QuillonMainWindowContainer &container = mainWindowContainer();
    const QStringList shown = container.shownFileIds();
    bool modified = false;
    {
        hmi::param::ParamLocker locker;
        for (const QString &id : shown) {
            FileNode *file = openFileNode(id);
            // Stops at the first modified file, as one is enough to open the dialog. This asks
            // modifiedState alone, so an unchanged data file does not bring up the dialog,
            // although closeCurrentFile would ask about it.
            if ((modified = file && file->modifiedState()->value()))
                break;
        }
    }
    if (!modified)
        return true;
    SaveFilesDialog dialog(this, shown);
    dialog.exec();
    switch (dialog.clickedButton()) {
    case QDialogButtonBox::Save: {
        bool all = true;
        for (const QString &id : dialog.filesToSave()) {
            // The window that shows the file holds its sheets.
            QuillonMainWindow *owner = container.windowShowing(id);
            // saveFile stands before the && so that it is called for each file. If the first of
            // two files fails, the second is still saved and the result is false; in the other
            // order it would be skipped.
            all = (owner ? owner : this)->saveFile(id) && all;
        }
        return all;
    }
    // Going on without saving is a choice of its own; Cancel and closing the dialog fall to the
    // default and stop the caller.
    case QDialogButtonBox::Ignore:
        return true;
    default:
        return false;
    }
}

// Changes the list first and then emits, so that receivers which ask recentFileCount see the new
// number. The other methods that change a recent list keep the same order.
void QuillonMainWindow::addRecentFile(const QString &path)
{
    m_ptrRecentFiles->add(path);
    emit signalRecentFilesChanged();
}

void QuillonMainWindow::addRecentSession(const QString &path)
{
    m_ptrRecentSessions->add(path);
    emit signalRecentSessionsChanged();
}

void QuillonMainWindow::updateRecentFileActions()
{
    m_ptrRecentFiles->update();
    emit signalRecentFilesChanged();
}

void QuillonMainWindow::updateRecentSessionActions()
{
    m_ptrRecentSessions->update();
    emit signalRecentSessionsChanged();
}

int QuillonMainWindow::recentFileCount() const
{
    return m_ptrRecentFiles->shownCount();
}

int QuillonMainWindow::recentSessionCount() const
{
    return m_ptrRecentSessions->shownCount();
}

void QuillonMainWindow::slotOpenRecentFile()
{
    // sender() is set only while the slot runs for a signal. Called directly, the slot finds no
    // action and does nothing.
    if (auto *recent = qobject_cast<QAction *>(sender()))
        openRequestedPath(this, recent->data().toString());
}

void QuillonMainWindow::slotClearHistoryRecentFile()
{
    m_ptrRecentFiles->clear();
    emit signalRecentFilesChanged();
}

void QuillonMainWindow::slotOpenRecentSession()
{
    // Goes straight to the session loader, whatever the suffix, where a recent file has its suffix
    // examined first.
    if (auto *recent = qobject_cast<QAction *>(sender()))
        m_ptrSessionFiles->loadSessionFile(recent->data().toString());
}

void QuillonMainWindow::slotClearHistoryRecentSession()
{
    m_ptrRecentSessions->clear();
    emit signalRecentSessionsChanged();
}

void QuillonMainWindow::slotSaveCurrentFile()
{
    // The result can be dropped: saveFileTo has told the user about a failure already, and without
    // a current file nothing happens.
    saveFile(currentFileId());
}

void QuillonMainWindow::slotSaveAsCurrentFile()
{
    saveFileAs(currentFileId());
}

// Passes a change of the layout files on to all windows. With three windows open, each of the
// three emits its own signal and refreshes its own lists.
void QuillonMainWindow::slotLayoutFilesChanged()
{
    QList<QuillonMainWindow *> windows = mainWindowContainer().mainWindows();
    // This window may be missing from the container's list; it is added so that its own lists are
    // refreshed in any case.
    if (!windows.contains(this))
        windows.prepend(this);
    for (QuillonMainWindow *window : qAsConst(windows))
        emit window->refreshAllLayoutLists();
}

void QuillonMainWindow::slotPalettesChanged(const QString &paletteName)
{
    // Goes to the object shared by the program, not to the sheets of this window, since other
    // windows may show the same palette.
    PaletteSync::instance()->refreshPalette(paletteName);
}

// Each window is asked about the same change, and the answer has to be true for one of them. With
// window A showing file 1 and B showing file 2, an option of file 2 gives false in A and true in
// B.
bool QuillonMainWindow::asksAboutPaletteOf(hmi::param::Param *paletteLeaf) const
{
    QString fileId;
    try {
        hmi::param::ParamLocker locker;
        // Throws for an option that lies in no file. The id then stays empty and the choice falls
        // to the lines below.
        fileId = findFileNode(paletteLeaf)->objectName();
    } catch (const HException &) {
        // An option outside every file: the first window tells the log.
    }
    const QuillonMainWindowContainer &windows = mainWindowContainer();
    const QuillonMainWindow *asking = windows.windowShowing(fileId);
    // No window shows the file, so the first one in the list asks; with an empty list, this one.
    // The const_cast merely fits the list's element type, as the pointer is compared and not
    // written through.
    if (!asking)
        asking = windows.mainWindows().value(0, const_cast<QuillonMainWindow *>(this));
    return asking == this;
}

void QuillonMainWindow::restoreWindowSettings()
{
    AppSettings &settings = AppSettings::instance();
    const QByteArray geometry = settings.value(QStringLiteral("geometry")).toByteArray();
    // The version has to equal the one given to saveState in saveWindowSettings, otherwise Qt
    // rejects the state. On a first start the value is empty and the arrangement made by the
    // constructor remains.
    restoreState(settings.value(QStringLiteral("state")).toByteArray(), 0);
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        // Used on a first start or when the stored geometry is rejected. The window opens
        // maximized, and this is the size it returns to when the user restores it.
        resize(1024, 768);
        move(0, 0);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    updateRecentFileActions();
    updateRecentSessionActions();
}

void QuillonMainWindow::slotCloseCurrentFile()
{
    // A second window goes together with its file, while the last one stays open and empty. If the
    // user keeps the file, neither happens.
    if (closeCurrentFile() && !mainWindowContainer().isLastWindow())
        mainWindowContainer().closeMainWindow(this, true);
}

// Takes the export entry out of the menus for a file whose single scan is an FMC scan. Runs after
// the load, when the file is the current one.
void QuillonMainWindow::updateActionsAfterOpen()
{
    bool onlyFmcScan = false;
    {
        hmi::param::ParamLocker locker;
        if (FileNode *file = openFileNode(currentFileId())) {
            const QList<KindTaggedNode *> scans = file->configRoot()->scans()->childListOf();
            // The size is tested first, so first() is never called on an empty list. Two scans,
            // even if both are FMC, leave the entry in place.
            onlyFmcScan = scans.size() == 1 && scans.first()->scanParameters()->isFmcScan();
        }
    }
    if (onlyFmcScan) {
        // Removes the entry from the menus only; the action itself lives on and keeps its
        // reaction.
        m_fileMenu->removeAction(action("export_generate"));
        m_reportMenu->removeAction(action("export_generate"));
    }
}

// Also called by the file's node when something affecting it changes, through the connection made
// in showFile. So the name is read anew each time.
void QuillonMainWindow::slotRefreshWindowTitle()
{
    QString title = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
    if (!currentFileId().isEmpty()) {
        QString fileName;
        {
            hmi::param::ParamLocker locker;
            if (FileNode *file = openFileNode(currentFileId()))
                fileName = QFileInfo(file->filePath()).fileName();
        }
        if (fileName.isEmpty())
            fileName = tr("New File");
        // Qt replaces "[*]" by a star while the window is marked as modified and hides it
        // otherwise: "plate.utdata[*] - " in front of the program's name is normally shown as
        // "plate.utdata - ".
        title.prepend(QStringLiteral("%1[*] - ").arg(fileName));
    }
    setWindowTitle(title);
}

// Finds the node of the view last reported by the sheets. Gives null without a file or view, and
// also when the active view is of another structure kind.
DataViewParams *QuillonMainWindow::currentDataView() const
{
    hmi::param::ParamLocker locker;
    FileNode *file = openFileNode(currentFileId());
    if (!file || m_currentViewId.isEmpty())
        return nullptr;
    ViewList *views = file->liveDataSource()->views();
    // The stored id may name a view that has gone meanwhile, since changes of view arrive through
    // a queued connection.
    if (!views || !views->hasChild(m_currentViewId))
        return nullptr;
    auto *view = dynamic_cast<DataViewParams *>(views->child(m_currentViewId));
    return view && view->structureKind() == DataViewStructure ? view : nullptr;
}

// Only the view id is kept. currentDataView looks it up in the window's current file, so a view of
// another file is not found there.
void QuillonMainWindow::onViewChanged(const QString &fileId, const QString &viewId)
{
    Q_UNUSED(fileId)
    m_currentViewId = viewId;
}

// Keys that reach the window go to the container's filter; the handler of the base class is not
// called.
void QuillonMainWindow::keyPressEvent(QKeyEvent *event)
{
    mainWindowContainer().eventFilter(this, event);
}

// Asks about the session and then about the file, and either refusal keeps the window open.
void QuillonMainWindow::closeEvent(QCloseEvent *event)
{
    // A window whose file has gone already has no sheets left to save.
    const bool asksSession = !m_currentSessionPath.isEmpty() && !currentFileId().isEmpty();
    // The session has to come first, because closing the file removes the sheets it would save.
    // The || ends the condition at a refused session, so the file is not touched then.
    if ((asksSession && !m_ptrSessionFiles->maybeSaveSession()) || !closeCurrentFile()) {
        event->ignore();
        return;
    }
    // Reached only by a window that really closes. All windows write the same keys, so the one
    // closed last determines how the next window opens.
    saveWindowSettings();
    event->accept();
    mainWindowContainer().closeMainWindow(this, true);
}

void QuillonMainWindow::saveWindowSettings()
{
    AppSettings::instance().setValue(QStringLiteral("geometry"), saveGeometry());
    // The number is the version that restoreWindowSettings passes to restoreState; raise both
    // together when docks or tool bars change so much that old states no longer fit.
    AppSettings::instance().setValue(QStringLiteral("state"), saveState(0));
}

QMimeData *QuillonMainWindow::createDraggableImage(const QImage &image)
{
    return m_context.createDraggableImage(image);
}
