/*
 * Drives the action that imports a .law file into the active file. It follows the focal-law source
 * of that file and keeps two members from it, the source and whether its value allows the import,
 * from which allowsCommand answers. Triggering the action reads the source afresh, then asks for a
 * file and imports it. The parameter tree is read under the lock, which is released before the
 * action is updated or a dialog opens.
 */
#include "app/window/lawfilereaction.h"

#include "gui/actions/activeobjects.h"
#include "gui/editors/customfocallawimport.h"
#include "gui/settings/appsettings.h"
#include "gui/settings/userfilespath.h"

#include "config/configroot.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include "support/usermessages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>

namespace {

const char kLawFolderKey[] = "lastdirectorylawfiles";

// Looks the text up in the context "QuillonMainWindow"; under another context its existing
// translations would not be found.
QString lawFileText(const char *text)
{
    return QCoreApplication::translate("QuillonMainWindow", text);
}

// Under the lock: the focal-law source of the open file of the id; null
// when there is no such file.
FocalLawSourceParam *focalLawSourceOf(const QString &fileId, bool *hasData = nullptr)
{
    // A missing list, an empty id and an unknown id all answer null before the child is fetched.
    // hasData is written only when the file is found, so a caller sets it beforehand.
    FileList *files = fileList();
    if (!files || fileId.isEmpty() || !files->hasChild(fileId))
        return nullptr;
    FileNode *file = files->typedChild(fileId);
    if (hasData)
        *hasData = file->hasAcquisitionData();
    return file->configRoot()->inspection()->focalLawsSource();
}

} // namespace

LawFileReaction::LawFileReaction(QAction *action, hmi::gui::ActiveObjects &active, QMainWindow &window)
    : Reaction(action, active)
    , m_window(window)
{
    // After the base's own answer to a new file, which this one refines.
    connect(&active, &hmi::gui::ActiveObjects::fileChanged, this, &LawFileReaction::trackFocalLawSource);
    // The file that is active already sends no signal, so it is picked up by hand.
    trackFocalLawSource();
}

LawFileReaction::~LawFileReaction() = default;

void LawFileReaction::trackFocalLawSource()
{
    // Cuts the connections from the former source to this object, so that changes in a file no
    // longer active do not reach the action.
    if (m_ptrSource)
        disconnect(m_ptrSource, nullptr, this, nullptr);
    m_ptrSource = nullptr;
    {
        hmi::param::ParamLocker locker;
        bool hasData = false;
        FocalLawSourceParam *source = focalLawSourceOf(activeObjects().activeFileId(), &hasData);
        // With acquisition data the source stays null, which allowsCommand takes as allowed.
        if (source && !hasData) {
            m_ptrSource = source;
            source->connectAffected(this, SLOT(slotActivateLawFile()));
        }
    }
    // Called directly since a new file brings no change of its source's value, and outside the
    // block because the slot takes the lock itself.
    slotActivateLawFile();
}

void LawFileReaction::slotActivateLawFile()
{
    {
        hmi::param::ParamLocker locker;
        // Without a source this is false, but allowsCommand then does not look at it.
        m_sourceAllows = m_ptrSource
            && static_cast<FocalLawSourceParam *>(m_ptrSource.data())->value() == FocalLawSourceParam::kCustomLaws;
    }
    updateEnableState();
}

bool LawFileReaction::allowsCommand() const
{
    // A data file's action goes with the file; its command explains.
    return !m_ptrSource || m_sourceAllows;
}

void LawFileReaction::onTriggered()
{
    slotLoadLawFile();
}

void LawFileReaction::slotLoadLawFile()
{
    const QString fileId = activeObjects().activeFileId();
    bool custom = false;
    {
        hmi::param::ParamLocker locker;
        // Not taken from m_ptrSource, which is null for a file with data: there the action can be
        // triggered, and this check leads to the message below.
        const FocalLawSourceParam *source = focalLawSourceOf(fileId);
        custom = source && source->value() == FocalLawSourceParam::kCustomLaws;
    }
    if (!custom) {
        postUserMessage(UserMessage::Critical,
                        lawFileText(".law file importation is only available for CIVA focal law source type. You can "
                                    "change the source type in the \"Inspection\" tab of your configuration."));
        return;
    }
    AppSettings &settings = AppSettings::instance();
    // Starts in the folder of the last chosen law file, or in the user files folder while none is
    // stored.
    const QString start = settings.value(QLatin1String(kLawFolderKey), myFilesPath()).toString();
    const QString path = QFileDialog::getOpenFileName(
        &m_window, QCoreApplication::translate("CustomFocalLaw", "Import custom focal law file."), start,
        lawFileText("law files (*.law)"));
    // The dialog was cancelled.
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    if (!chosen.exists()) {
        postUserMessage(UserMessage::Critical, lawFileText("The selected file no longer exists."));
        return;
    }
    // Stored before the import, so the folder is remembered even when the import fails.
    settings.setValue(QLatin1String(kLawFolderKey), chosen.absolutePath());
    if (importCustomFocalLawFile(chosen.absoluteFilePath(), fileId, QString()))
        m_window.statusBar()->showMessage(lawFileText("Law file succesfully loaded."));
}
