#include "app/files/fileopening.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/acquisitionmode.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/refusedvalues.h"

#include "support/hexception.h"
#include "support/usermessages.h"
#include "support/versioncheckscope.h"
#include "support/versionmismatchexception.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString loadErrorTitle()
{
    return QCoreApplication::translate("QuillonMainWindow", "Error loading file");
}

void postCritical(const QString &text, const QString &title = QString(), const QString &details = QString())
{
    postUserMessage(UserMessage::Critical, text, title, details);
}

QString versionLine(const VersionMismatchException &e)
{
    return e.context().isEmpty()
        ? QString()
        : QCoreApplication::translate("QuillonMainWindow", "File Version: %1").arg(e.context());
}

bool isNewerVersion(const VersionMismatchException &e)
{
    return e.code() >= HException::FileFormat;
}

// The message of a refused load: a newer format gets its own text with the
// version line, every other failure shows its message.
void postLoadFailure(const QString &path, const HException &e)
{
    const auto *mismatch = dynamic_cast<const VersionMismatchException *>(&e);
    if (mismatch && isNewerVersion(*mismatch)) {
        postCritical(QCoreApplication::translate(
                         "QuillonMainWindow", "Cannot load %1 because it was made by a future version of the software")
                             .arg(path)
                         + QLatin1String("\n\n") + versionLine(*mismatch),
                     loadErrorTitle(), e.message());
        return;
    }
    postCritical(e.message(), loadErrorTitle());
}

// A file of an older format: a trial load first, so that the user is only
// asked about a file that opens, then the question, then the load itself.
// Both loads accept older formats whatever scope the caller runs in. Null
// when the user declines or a load fails (its message posted).
FileNode *loadOlderFile(const QString &path, const QString &versionLine, QWidget *questionParent)
{
    const VersionCheckScope relaxed(false);
    try {
        appendAndLoadFileNode(path, true);
    } catch (const HException &e) {
        postLoadFailure(path, e);
        return nullptr;
    }
    const QString question = QStringLiteral("%1\n%2").arg(
        QCoreApplication::translate("QuillonMainWindow",
                                    "This file was created using an earlier version of the software."),
        QCoreApplication::translate("QuillonMainWindow", "If you proceed, review your parameters carefully."));
    const int answer = askQuestion(question, QString(), UserMessage::Ok | UserMessage::Cancel, UserMessage::Ok,
                                   versionLine, questionParent);
    if (answer != UserMessage::Ok)
        return nullptr;
    try {
        return appendAndLoadFileNode(path, false);
    } catch (const HException &e) {
        postLoadFailure(path, e);
        return nullptr;
    }
}

// Loads the file under the strict version check; null when it was refused
// or declined.
FileNode *loadUnderVersionCheck(const QString &path, QWidget *questionParent)
{
    QString olderVersionLine;
    try {
        const VersionCheckScope strict(true);
        return appendAndLoadFileNode(path, false);
    } catch (const VersionMismatchException &e) {
        if (isNewerVersion(e)) {
            postLoadFailure(path, e);
            return nullptr;
        }
        olderVersionLine = versionLine(e);
    } catch (const HException &e) {
        postLoadFailure(path, e);
        return nullptr;
    }
    // Asked outside the handler: the question runs an event loop.
    return loadOlderFile(path, olderVersionLine, questionParent);
}

// Under the lock: the warning of a load in which leaves refused values,
// which then hold their defaults; nothing when none was refused.
void postRefusedValues(const FileNode *file)
{
    const hmi::param::RefusedValues &refused = file->refusedValues();
    if (refused.isEmpty())
        return;
    postUserMessage(UserMessage::Warning, refused.warningText(file->filePath(), file->path()),
                    QCoreApplication::translate("QuillonMainWindow", "Values refused"));
}

// Removes the file from the list of open files; the caller holds the lock.
void removeFile(const QString &fileId)
{
    FileList *files = fileList();
    if (files->hasChild(fileId))
        files->remove(files->typedChild(fileId));
}

} // namespace

bool isFileAlreadyOpen(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    if (!files)
        return false;
    for (const FileNode *file : files->childListOf()) {
        const QString openPath = file->filePath();
        if (!openPath.isEmpty() && QFileInfo(openPath).absoluteFilePath() == absolute)
            return true;
    }
    return false;
}

FileNode *appendAndLoadFileNode(const QString &path, bool rejectAfter)
{
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    if (!files)
        throw HException(QStringLiteral("%1 cannot be opened: there is no list of open files.").arg(path),
                         HException::MissingObject);
    FileNode *file = nullptr;
    try {
        file = files->openFile(path);
    } catch (...) {
        // Whatever the load changed besides the node goes as well.
        hmi::param::ParamSys::rejectPendingChanges();
        throw;
    }
    if (!rejectAfter)
        return file;
    hmi::param::ParamSys::rejectPendingChanges();
    return nullptr;
}

bool checkFileCanBeOpened(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        postCritical(QCoreApplication::translate("QuillonMainWindow", "File %1 not found.").arg(path));
        return false;
    }
    if (isFileAlreadyOpen(path)) {
        postCritical(
            QCoreApplication::translate("QuillonMainWindow", "File %1 or a file with the same name is already opened.")
                .arg(path));
        return false;
    }
    return true;
}

FileLoadOutcome loadFileIntoModel(const QString &path, QWidget *questionParent, const FileLoadSteps &steps)
{
    FileLoadOutcome outcome;
    QString fileId;
    {
        FileNode *file = loadUnderVersionCheck(path, questionParent);
        if (!file)
            return outcome;
        hmi::param::ParamLocker locker;
        fileId = file->objectName();
    }
    if (steps.restoreSheets)
        steps.restoreSheets(fileId);

    // A data file goes into analysis when its configuration passes its check;
    // the transaction may still refuse the mode, which the second look tells.
    bool mustConfirm = false;
    bool refused = false;
    QString refusal;
    try {
        {
            hmi::param::ParamLocker locker;
            FileNode *file = fileList()->typedChild(fileId);
            ConfigRoot *config = file->configRoot();
            if (file->hasAcquisitionData()) {
                QString reason(QLatin1String(""));
                if (config->isValid(&reason)) {
                    config->analysisState()->setValue(AcquiringAnalysisState);
                    // The mode is part of the state the file opens in: undo
                    // does not leave it, and it is no unsaved change. A
                    // transaction that refuses it closes the file.
                    file->takeOpenedState();
                    mustConfirm = true;
                } else {
                    outcome.configurationInvalid = true;
                    outcome.invalidReason = reason;
                }
            }
            config->analysisState()->setEditState(hmi::param::Param::LockedEdit);
        }
        if (mustConfirm) {
            hmi::param::ParamLocker locker;
            ConfigRoot *config = fileList()->typedChild(fileId)->configRoot();
            if (config->analysisState()->value() != AcquiringAnalysisState) {
                QString reason(QLatin1String(""));
                config->isValid(&reason);
                refused = true;
                refusal =
                    QCoreApplication::translate(
                        "QuillonMainWindow", "Error loading file, the configuration is invalid or corrupt.\nReason: %1")
                        .arg(reason);
            }
        }
    } catch (const HException &e) {
        // A file that no window shows must not stay open.
        refused = true;
        refusal = e.message();
    }
    if (refused) {
        // The sheets restored from the file show its views until now.
        if (steps.aboutToRemove)
            steps.aboutToRemove(fileId);
        {
            hmi::param::ParamLocker locker;
            removeFile(fileId);
        }
        postCritical(refusal, loadErrorTitle());
        return FileLoadOutcome();
    }
    {
        hmi::param::ParamLocker locker;
        postRefusedValues(fileList()->typedChild(fileId));
    }
    outcome.fileId = fileId;
    return outcome;
}

void postInvalidConfigurationMessage(const QString &reason)
{
    postCritical(QCoreApplication::translate(
                     "QuillonMainWindow",
                     "This file contains acquisition data, but its configuration is invalid. Data analysis "
                     "features will not be available. \n\nReason: %1")
                     .arg(reason),
                 loadErrorTitle());
}
