/*
 * Lets the user pick a CSV file and appends its samples to the reference A-scans of the active
 * file. onTriggered checks for room, shows the dialog, stores the folder and hands over to
 * importFile, which can also be called alone with a file id. The parameter lock is taken in
 * separate short stretches around the dialogs, so only the file id is carried from one to the
 * next, and the list is looked up anew each time.
 */
#include "app/window/referenceascanimportreaction.h"

#include "app/containers/referenceascantarget.h"

#include "gui/actions/activeobjects.h"
#include "gui/export/framerangecsvexporter.h"
#include "gui/settings/appsettings.h"
#include "gui/settings/userfilespath.h"

#include "config/referenceascanlist.h"

#include "param/core/paramlocker.h"

#include "support/usermessages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace {

// Shared with the view's commands that save reference A-scans.
const char *const kImportFolderKey = "lastdirectoryrefascan";

// The texts are translated in the main window's context; a text not found there is shown as
// written.
QString importText(const char *text)
{
    return QCoreApplication::translate("QuillonMainWindow", text);
}

} // namespace

ReferenceAScanImportReaction::ReferenceAScanImportReaction(QAction *action, hmi::gui::ActiveObjects &active,
                                                           QMainWindow &window)
    : Reaction(action, active)
    , m_window(window)
{
    updateEnableState();
}

ReferenceAScanImportReaction::~ReferenceAScanImportReaction() = default;

bool ReferenceAScanImportReaction::allowsCommand() const
{
    return true;
}

void ReferenceAScanImportReaction::onTriggered()
{
    // Taken once, so the import goes to the file that was active at the trigger, whatever becomes
    // active while the dialog is open.
    const QString fileId = activeObjects().activeFileId();
    {
        // The block releases the lock before the modal dialog opens; otherwise other threads that
        // need it would wait for the user.
        hmi::param::ParamLocker locker;
        const ReferenceAScanList *list = referenceAScanListOf(fileId);
        if (!list || refuseReferenceAScans(*list))
            return;
    }
    AppSettings &settings = AppSettings::instance();
    const QString folder = settings.value(QLatin1String(kImportFolderKey), myFilesPath()).toString();
    const QString path = QFileDialog::getOpenFileName(&m_window, importText("Import Reference A-Scan CSV File"), folder,
                                                      importText("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // Stored before the file is read, so the folder is remembered even when the import fails.
    settings.setValue(QLatin1String(kImportFolderKey), QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path))
        return;
    if (importFile(&m_window, fileId, path))
        m_window.statusBar()->showMessage(
            importText("Reference A-Scan file imported successfully, see A-Scan view properties panel."));
}

bool ReferenceAScanImportReaction::importFile(QWidget *parent, const QString &fileId, const QString &path)
{
    // Read into a vector of our own: the lock is taken only to append, so
    // that no other thread waits for the user while the progress dialog runs.
    FrameRangeCsvExporter::Samples samples;
    {
        FrameRangeCsvExporter reader(parent, 0, 0, 1, 0, 1, false);
        // The vector is declared outside the block, so the samples outlive the reader.
        reader.setOutput(&samples);
        if (!reader.importFromFile(path)) {
            postUserMessage(
                UserMessage::Critical,
                importText("File %1 cannot be opened. Only CSV Ref. A-Scan files can be imported.").arg(path));
            return false;
        }
    }
    hmi::param::ParamLocker locker;
    // The list may have filled up, or the file closed, while the file was read.
    ReferenceAScanList *list = referenceAScanListOf(fileId);
    if (!list || refuseReferenceAScans(*list))
        return false;
    // Only the last suffix is dropped: "weld.probe1.csv" gives the name "weld.probe1".
    addReferenceAScan(list, QFileInfo(path).completeBaseName(), samples);
    return true;
}
