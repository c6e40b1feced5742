/*
 * Saves and loads the sessions of one window. A save under a new path first settles the modified
 * files, refuses an empty session or one with a never-saved file, and only then asks where to
 * write. A load reads the whole session file before it closes anything, so an unreadable one
 * leaves the open work as it was. After that the order matters: sheets close before files, files
 * open before the session is bound to them, and sheets load last. Success in either ends in
 * remember.
 */
#include "app/window/sessionfiles.h"

#include "app/dialogs/savesessiondialog.h"
#include "app/sheets/maintabwidget.h"
#include "app/window/quillonmainwindow.h"
#include "app/window/quillonmainwindowcontainer.h"
#include "app/window/screenupdatessuspended.h"

#include "gui/settings/appsettings.h"
#include "gui/settings/userfilespath.h"

#include "document/filelist.h"
#include "document/filemodifiedflag.h"
#include "document/filenode.h"

#include "layout/records/layoutcontext.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/usermessages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {

const char sessionFileSuffix[] = ".utsession";
const char sessionFolderKey[] = "lastdirectory";

QString sessionFilter()
{
    return SessionFiles::tr("Session files (*.utsession)");
}

// The user's files folder serves until a session folder has been stored.
QString sessionStartFolder()
{
    return AppSettings::instance().value(QLatin1String(sessionFolderKey), myFilesPath()).toString();
}

void storeSessionFolder(const QString &chosen)
{
    // Stores the folder without the file name: "/work/a.utsession" leaves "/work".
    AppSettings::instance().setValue(QLatin1String(sessionFolderKey), QFileInfo(chosen).absolutePath());
}

void postSessionSaveFailure(const QString &text)
{
    postUserMessage(UserMessage::Critical, text, SessionFiles::tr("Error saving session"));
}

void postSessionLoadFailure(const QString &reason)
{
    postUserMessage(UserMessage::Critical, SessionFiles::tr("Error loading session: %1").arg(reason),
                    SessionFiles::tr("Error loading session"));
}

// Under the lock: whether some of the files was never saved, or has changes.
bool anyNeverSaved(const QStringList &fileIds)
{
    FileList *files = fileList();
    return std::any_of(fileIds.begin(), fileIds.end(), [files](const QString &id) {
        const FileNode *file = files ? files->typedChild(id) : nullptr;
        // A path that is empty or ends in a slash has no file name, which marks a file never
        // saved: "/work/" counts, "/work/a.dat" does not. An id whose node has gone does not
        // count.
        return file && QFileInfo(file->filePath()).fileName().isEmpty();
    });
}

// The caller holds the lock here as well. An id whose node has gone counts as unmodified.
bool anyModified(const QStringList &fileIds)
{
    FileList *files = fileList();
    return std::any_of(fileIds.begin(), fileIds.end(), [files](const QString &id) {
        FileNode *file = files ? files->typedChild(id) : nullptr;
        return file && file->modifiedState()->value();
    });
}

// Asks where the file of the record went; false when the user gave up.
bool askForMovedFile(QWidget *parent, LayoutDocNode &record)
{
    const int answer = askQuestion(
        SessionFiles::tr("The following file could not be found, would you like to search at another location?\n\n%1")
            .arg(record.filePath),
        SessionFiles::tr("File not found"), QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Abort, QString(),
        parent);
    if (answer != QMessageBox::Yes)
        return false;
    const QFileInfo recorded(record.filePath);
    const QDir folder = recorded.absoluteDir();
    // Starts where the file was recorded while that folder exists, and otherwise in the folder of
    // the last session.
    const QString start = folder.exists() ? folder.absolutePath() : sessionStartFolder();
    // The complete suffix is all that follows the first dot: "scan.v2.dat" gives the filter
    // "scan.v2.dat (*.v2.dat)".
    const QString filter = recorded.fileName() + QStringLiteral(" (*.") + recorded.completeSuffix() + QLatin1Char(')');
    const QString chosen = QFileDialog::getOpenFileName(parent, SessionFiles::tr("Open File"), start, filter);
    if (chosen.isEmpty())
        return false;
    // Changes only the record in memory; the session file keeps the old path until the session is
    // saved again.
    record.filePath = chosen;
    return true;
}

} // namespace

SessionFiles::SessionFiles(QuillonMainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("sessionFiles"));
}

SessionFiles::~SessionFiles() = default;

bool SessionFiles::saveSessionToFile()
{
    if (!m_window.saveModifiedFiles())
        return false;
    const QStringList shown = mainWindowContainer().shownFileIds();
    if (shown.isEmpty()) {
        postSessionSaveFailure(tr("Cannot save empty session."));
        return false;
    }
    bool neverSaved = false;
    {
        // shownFileIds has taken and released the lock on its own; this second, short stretch ends
        // before any message or dialog appears.
        hmi::param::ParamLocker locker;
        neverSaved = anyNeverSaved(shown);
    }
    if (neverSaved) {
        postSessionSaveFailure(tr("Cannot save session containing unsaved new files."));
        return false;
    }
    const QString current = m_window.currentSessionPath();
    // A current session whose file has gone is not proposed; the dialog then opens in the last
    // folder.
    const QString proposed = !current.isEmpty() && QFileInfo::exists(current) ? current : sessionStartFolder();
    QString chosen = QFileDialog::getSaveFileName(&m_window, tr("Save session as..."), proposed, sessionFilter());
    if (chosen.isEmpty())
        return false;
    storeSessionFolder(chosen);
    // "a" becomes "a.utsession" and "a.dat" becomes "a.dat.utsession", while "a.UTSESSION" stays
    // as it is.
    if (!chosen.endsWith(QLatin1String(sessionFileSuffix), Qt::CaseInsensitive))
        chosen += QLatin1String(sessionFileSuffix);
    if (!writeSession(chosen))
        return false;
    // Reached only after a successful write, so a failed one leaves the current session path and
    // the recent list alone.
    remember(chosen);
    return true;
}

bool SessionFiles::writeSession(const QString &path)
{
    MainTabWidget *tabs = m_window.tabWidget();
    if (!tabs)
        return false;
    // Only an HException becomes a posted message; an exception of another type passes on to the
    // caller.
    try {
        LayoutContext session = tabs->layoutContextForSession(mainWindowContainer().shownFileIds());
        session.saveToFile(path);
    } catch (const HException &failure) {
        postSessionSaveFailure(tr("Error saving session: %1").arg(failure.message()));
        return false;
    }
    return true;
}

void SessionFiles::slotSaveSession()
{
    saveSessionToFile();
}

void SessionFiles::slotLoadSession()
{
    const QString chosen =
        QFileDialog::getOpenFileName(&m_window, tr("Load session..."), sessionStartFolder(), sessionFilter());
    if (chosen.isEmpty())
        return;
    storeSessionFolder(chosen);
    loadSessionFile(chosen);
}

void SessionFiles::loadSessionFile(const QString &path)
{
    LayoutContext session;
    try {
        session.loadFromFile(path);
    } catch (const HException &failure) {
        postSessionLoadFailure(failure.message());
        // A recent entry whose file has gone leaves the menu.
        m_window.updateRecentSessionActions();
        return;
    }
    QuillonMainWindowContainer &container = mainWindowContainer();
    // The question comes up only when some window shows a file. Any answer but Yes, which includes
    // dismissing the box, leaves everything open.
    if (!container.shownFileIds().isEmpty()) {
        const int answer =
            askQuestion(tr("This operation will close all existing files and sheets.  Do you want to continue?"),
                        tr("Close Files?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QString(), &m_window);
        if (answer != QMessageBox::Yes)
            return;
    }
    // The last point at which the load can be given up with nothing closed.
    if (!m_window.saveModifiedFiles())
        return;
    // Lives to the end of the function, so each return below, after success or failure, turns the
    // updates on again.
    const ScreenUpdatesSuspended suspended(m_window);
    closeOtherWindows();
    m_window.closeFileAndSheets();
    // Settles the missing files before the first one is opened, so giving up here leaves no partly
    // opened session. The files open before the load are closed by then.
    for (LayoutDocNode &record : session.files) {
        if (!QFileInfo::exists(record.filePath) && !askForMovedFile(&m_window, record))
            return;
    }
    // This window is the only one left: every other window from here on is
    // the load's, and goes with its file when an opening fails.
    for (const LayoutDocNode &record : qAsConst(session.files)) {
        if (!m_window.openFilePath(record.filePath)) {
            closeOtherWindows();
            m_window.closeFileAndSheets();
            return;
        }
    }
    // Has to follow the loop, since the session is bound to files that are already open, and to
    // precede loadSheets, which works from the bound session.
    session.bindOpenFiles();
    try {
        if (MainTabWidget *tabs = m_window.tabWidget())
            tabs->loadSheets(session, true, PaneFiles::ItemFiles);
    } catch (const HException &failure) {
        // The files stay open here; only the sheets failed. The path is not remembered.
        postSessionLoadFailure(tr("the sheets of %1: %2").arg(QDir::toNativeSeparators(path), failure.message()));
        return;
    }
    // Made absolute, so that the stored path does not depend on the working directory.
    remember(QFileInfo(path).absoluteFilePath());
}

void SessionFiles::remember(const QString &path)
{
    m_window.addRecentSession(path);
    m_window.setCurrentSessionPath(path);
}

void SessionFiles::closeOtherWindows()
{
    QuillonMainWindowContainer &container = mainWindowContainer();
    // A copy, because mainWindows() returns a reference to the container's own list, and
    // closeMainWindow shortens that list during the second loop.
    const QList<QuillonMainWindow *> windows = container.mainWindows();
    // A sheet may show views of another window's file: every sheet goes
    // before any file does.
    if (MainTabWidget *tabs = m_window.tabWidget())
        tabs->removeAllSheets();
    for (QuillonMainWindow *other : windows) {
        if (other != &m_window && other->tabWidget())
            other->tabWidget()->removeAllSheets();
    }
    for (QuillonMainWindow *other : windows) {
        // This window carries the load and must survive; its sheets are gone by now, and the
        // callers close its file themselves.
        if (other == &m_window)
            continue;
        other->closeFileAndSheets();
        other->setUpdatesEnabled(true);
        // The deletion waits for the event loop, so the window is not destroyed under the code
        // still running here.
        container.closeMainWindow(other, true);
    }
}

bool SessionFiles::maybeSaveSession()
{
    const QString current = m_window.currentSessionPath();
    const QStringList shown = mainWindowContainer().shownFileIds();
    bool changed = false;
    {
        hmi::param::ParamLocker locker;
        changed = anyModified(shown);
    }
    // The question is skipped only when there is no current session, no modified file and no file
    // shown. A current session without changes still brings it up.
    if (current.isEmpty() && !changed && shown.isEmpty())
        return true;
    SaveSessionDialog dialog(&m_window);
    dialog.setMessage(tr("File \"%1\" has unsaved changes.").arg(current.isEmpty() ? tr("<New Session>") : current));
    dialog.exec();
    switch (dialog.clickedButton()) {
    case QDialogButtonBox::Ignore:
        return true;
    case QDialogButtonBox::Save:
        // A new session has no path yet, so it takes the full save with its file dialog. A current
        // one is written back to its own path, and only after the modified files were dealt with.
        if (current.isEmpty())
            return saveSessionToFile();
        return m_window.saveModifiedFiles() && writeSession(current);
    // Any other button, or none, keeps the caller from going on.
    default:
        return false;
    }
}
