#pragma once

#include "app/frames/windowcontext.h" // embedded member
#include "app/window/actionsqln.h"    // embedded member

#include "gui/palettes/palettesyncprompter.h" // embedded member

#include <QList>
#include <QMainWindow> // base class
#include <QPointer>
#include <QStringList>

#include <memory>

class DataViewParams;
class FileNode;
class AnnotationWidget;
class HelpDisplayDock;
class HInstrumentToolbar;
class PropertiesDock;
class QFileInfo;
class RecentFileList;
class SessionFiles;
class MainTabWidget;
class QImage;
class QDockWidget;
class QMenu;
class QMimeData;
class QToolBar;

// The top-level window. It shows at most one open file (its current file);
// it owns its registry of named actions, through which its menus, tool bars
// and every widget inside it reach the commands, and its status bar. A file
// opened while the window already shows one goes to a new window.
class QuillonMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the actions, tool bars, status bar and menus, then finishes the
    // start with the path.
    QuillonMainWindow(QWidget *parent, const QString &objectName, const QString &filePath);
    // The window before the model is built: its actions, all disabled, tool
    // bars, status bar and menus, without the tab widget. It can be shown
    // and painted at once; finishStart adds the rest once the model is there.
    QuillonMainWindow(QWidget *parent, const QString &objectName);
    // Shows the window made without the model and comes back once it has
    // painted (at most a second later). Until then only the window system's
    // events are handled: no click, no further start and no posted message
    // reaches a program without its model, and the caller posts nothing
    // before.
    void showBeforeItsModel();
    // Needs the model: the tab widget with its first sheet, the reactions
    // that carry out and enable the actions, the tree's messages in the
    // status bar, and the path opened as a file handed over by a second
    // instance would be. Once per window.
    void finishStart(const QString &filePath);
    ~QuillonMainWindow() override;

    hmi::gui::ActionsQLN &actions() { return m_actions; }
    // What the window hands to its sheets, panes and containers.
    WindowContext &context() { return m_context; }
    // Null before finishStart, and once another central widget replaced it.
    MainTabWidget *tabWidget() const;
    // The id of the file shown (its node's name under "files"); empty for none.
    QString currentFileId() const { return m_context.currentFileId(); }
    AnnotationWidget *annotationDock() const;
    HelpDisplayDock *helpDock() const;
    PropertiesDock *propertiesDock() const;
    // Under the lock: the structure of the current view when it is a 2D data
    // view of the window's file; null for any other view and without one.
    DataViewParams *currentDataView() const;
    // The window's sessions: saved from and loaded into it.
    SessionFiles &sessionFiles() const { return *m_ptrSessionFiles; }
    // The session loaded into or saved from the window last; empty for a new
    // session, and again once no window shows a file.
    QString currentSessionPath() const { return m_currentSessionPath; }
    void setCurrentSessionPath(const QString &path) { m_currentSessionPath = path; }

    // Opens the file in this window, or in a new one when this window shows a
    // file already; a new window whose load fails goes again. False, with
    // the reason posted, when the file is missing, already open or refused.
    bool openFilePath(const QString &path);
    // Loads the file into this window; false when it was refused (posted).
    bool loadFile(const QString &path);

    // Makes the open file of that id the window's file: its id, its actions
    // and its title, and its dock once the events posted so far (the sheets'
    // paints among them) are handled.
    void showFile(const QString &fileId);
    // Back to the state without a file, without asking: the file leaves the
    // list of open files, the flagged actions are disabled and the title
    // loses the file. Screen updates stay suspended for the caller to resume.
    void closeFileAndSheets();
    // Closes the current file after a question: about unsaved changes for a
    // data file or a file with changes, whether to close for the others.
    // False, and the file still shown, when the user keeps it or its save
    // did not succeed.
    bool closeCurrentFile();
    // Saves the file of the id under its own path, or under one the user
    // chooses when it has none. Data files keep the window's sheets. False
    // when nothing was saved (the failure posted, or the user cancelled).
    bool saveFile(const QString &fileId);
    // Asks for a path, in the folder used last, and saves there; a name
    // without a known suffix gets the file's own kind's.
    bool saveFileAs(const QString &fileId);
    // Writes the file to the target. Under the same suffix the window goes
    // on with the target; under another, the target opens in a window of
    // its own. A failure is posted and leaves the recent files unchanged.
    bool saveFileTo(const QFileInfo &target, const QString &fileId);
    // When an open file has changes, asks which to save and saves them.
    // False when the user cancelled or a save did not succeed.
    bool saveModifiedFiles();
    // Puts the path at the head of its recent list, shared by all windows
    // and runs, and shows the list again.
    void addRecentFile(const QString &path);
    void addRecentSession(const QString &path);
    // Shows the stored lists on the menu actions: the files on drives present
    // that exist, in stored order; the recent-files menu is enabled when one
    // is shown.
    void updateRecentFileActions();
    void updateRecentSessionActions();
    // The recent-file entries shown.
    int recentFileCount() const;
    int recentSessionCount() const;
    // The stored geometry and dock and tool-bar state; the first start opens
    // maximised over a normal geometry of 1024 x 768 at the corner.
    void restoreWindowSettings();
    // Replaces the sheets by those of the layout text (a file's stored
    // sheets); an empty text keeps them. A layout that cannot be read or
    // loaded is posted, naming the file at path that stores it, and the
    // sheets stay as far as they were loaded.
    void restoreSessionLayout(const QByteArray &xmlText, const QString &path);
    // After a file was opened: a file whose only scan is a full-matrix-capture
    // scan offers no CSV export in the File and Report menus.
    void updateActionsAfterOpen();
    // New drag data for an image of a sheet or pane: a PNG file that stays
    // until the window is destroyed, its URL, an HTML fragment showing it and
    // the current file id as the item-layout payload. Empty when the file
    // cannot be made (logged). The caller owns the data.
    QMimeData *createDraggableImage(const QImage &image);
    // The window's geometry under "geometry" and its tool-bar and dock state
    // under "state" in the settings store.
    void saveWindowSettings();

signals:
    void refreshAllLayoutLists();
    void signalFileAboutToBeClosed(const QString &fileId);
    void signalRecentFilesChanged();
    void signalRecentSessionsChanged();

public slots:
    // File > Open: asks for a file in the last folder and opens it.
    void slotOpenFile();
    // File > Close File: closes the file and, unless it is the last one, the
    // window.
    void slotCloseCurrentFile();
    void slotSaveCurrentFile();
    void slotSaveAsCurrentFile();
    // Opens the file of the recent entry that sent the signal.
    void slotOpenRecentFile();
    void slotClearHistoryRecentFile();
    // Loads the session of the recent entry that sent the signal.
    void slotOpenRecentSession();
    void slotClearHistoryRecentSession();
    // The user's layout files changed in some window: the layout lists of
    // every window's file are built again.
    void slotLayoutFilesChanged();
    // The palette of the name was edited: the views that paint it repaint,
    // and no view's palette choice changes.
    void slotPalettesChanged(const QString &paletteName);
    // A path handed over by a second instance (or to a new window): opened
    // when it exists; the window comes to the front in any case.
    void handleMessageReceived(const QString &path);
    // The application name and version, behind "<file name>[*] - " (or
    // "New File" for a file without path) while a file is shown.
    void slotRefreshWindowTitle();
    void onViewChanged(const QString &fileId, const QString &viewId);

protected:
    // Every key press goes to the container's filter, which owns the
    // developer's chord.
    void keyPressEvent(QKeyEvent *event) override;
    // Asks whether to save the session when the window has one and still
    // shows its file, then closes the file as Close File does and, unless
    // the user keeps either, stores the window settings and lets the
    // container forget and delete the window.
    void closeEvent(QCloseEvent *event) override;
    // Builds the dock that showFile asked for.
    void customEvent(QEvent *event) override;

private:
    void createActions();
    // The help and properties docks, whose toggles the menus and tool bars
    // hold.
    void createDocks();
    // The central widget; the sheet commands' reactions need it.
    void createTabWidget();
    // The reactions of the window's actions, each a child of its action:
    // they watch the active objects (and the tab widget) and do the
    // commands' work. After the tab widget.
    void createReactions();
    // An action that no reaction serves would do nothing when triggered: it
    // stays disabled whatever enables it.
    void holdDisabledWithoutReaction();
    void createRecentActions(QList<QAction *> &actions);
    void createToolBars();
    void createStatusBar();
    void createMenus();
    void createFileDock(const QString &fileId);
    void deleteFileDocks();
    // The "Defect zone" dock of the file, hidden until its command shows it.
    void createDefectZoneDock(const QString &fileId);
    void deleteDefectZoneDock();
    QAction *action(const char *name) const;
    // Under the lock: the window's sheets stored into the node when the
    // suffix is that of a data file.
    void storeSheetLayout(FileNode &file, const QString &suffix);
    // Whether this window asks about a change of the palette option: the
    // window that shows the option's file does, else the first window, so
    // that one change is asked about once.
    bool asksAboutPaletteOf(hmi::param::Param *paletteLeaf) const;

    // The central widget, which setCentralWidget would delete.
    QPointer<MainTabWidget> m_ptrTabWidget;
    // The dock of the file shown; none without a file.
    QPointer<HInstrumentToolbar> m_ptrInstrumentDock;
    QPointer<AnnotationWidget> m_ptrAnnotationDock;
    QPointer<HelpDisplayDock> m_ptrHelpDock;
    QPointer<PropertiesDock> m_ptrPropertiesDock;
    QPointer<QDockWidget> m_ptrDefectZoneDock;
    // The file whose dock is asked for and not built yet.
    QString m_pendingDockFileId;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_layoutMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_reportMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QToolBar *m_ptrFileToolBar = nullptr;
    QToolBar *m_ptrDisplayToolBar = nullptr;
    QList<QAction *> m_recentFileActions;
    QMenu *m_recentMenu = nullptr;
    QList<QAction *> m_recentSessionActions;
    std::unique_ptr<RecentFileList> m_ptrRecentFiles;
    std::unique_ptr<RecentFileList> m_ptrRecentSessions;
    QString m_currentSessionPath;
    SessionFiles *m_ptrSessionFiles = nullptr;
    QString m_currentViewId;
    hmi::gui::ActionsQLN m_actions;
    // After the registry, which it refers to.
    WindowContext m_context;
    PaletteSyncPrompter m_paletteSyncPrompter;
};
