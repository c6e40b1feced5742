/*
 * Proposes and asks for the path of a TFM result, and refuses one that would overwrite an open
 * file. The question goes to a replaceable dialog function, or to Qt's file dialog when none is
 * set. An empty string is the answer for a cancel, a refusal and an unknown file id alike.
 */
#include "gui/editors/choosetfmoutputfile.h"

#include "gui/settings/appsettings.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QVariant>

namespace {

const char *const kLastDirectoryKey = "lastdirectory";

TfmSaveDialog &installedSaveDialog()
{
    // Created on first use and shared by the setter and askForPath; it starts empty, which selects
    // Qt's dialog.
    static TfmSaveDialog dialog;
    return dialog;
}

QString askForPath(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter)
{
    const TfmSaveDialog &dialog = installedSaveDialog();
    if (dialog)
        return dialog(parent, caption, startPath, filter);
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter);
}

// A path that does not exist yet has no canonical form and is no open file.
bool isOpenFilePath(const QString &path)
{
    // The canonical form resolves links and "..", so another spelling of an open file's path is
    // recognised too.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    hmi::param::ParamLocker locker;
    const QList<FileNode *> files = fileList() ? fileList()->childListOf() : QList<FileNode *>();
    for (const FileNode *file : files) {
        // An open file that is gone from the disk yields an empty string here, which cannot match
        // because the chosen path's form is not empty.
        if (QFileInfo(file->filePath()).canonicalFilePath() == canonical)
            return true;
    }
    return false;
}

} // namespace

void setTfmSaveDialog(TfmSaveDialog dialog)
{
    installedSaveDialog() = std::move(dialog);
}

QString defaultTfmFileName(const QString &openFilePath, const QString &modeLabel)
{
    return QFileInfo(openFilePath).completeBaseName() + QLatin1String("_Mode-") + modeLabel + QLatin1String(".utdata");
}

QString chooseTfmOutputFile(QWidget *parent, const QString &fileId, const QString &modeLabel)
{
    QString openPath;
    {
        hmi::param::ParamLocker locker;
        const FileNode *file = fileList() ? fileList()->typedChild(fileId) : nullptr;
        if (!file)
            return QString();
        // The path is copied out so that the lock is free while the modal dialog waits for the
        // user.
        openPath = file->filePath();
    }
    AppSettings &settings = AppSettings::instance();
    const QString folder = settings.value(QLatin1String(kLastDirectoryKey), qApp->property("MyFilesPath")).toString();
    const QString startPath = folder + QDir::separator() + defaultTfmFileName(openPath, modeLabel);
    const QString chosen = askForPath(parent, QCoreApplication::translate("BuildTFMTab", "Export TFM to..."), startPath,
                                      QStringLiteral("utdata (*.utdata)"));
    if (chosen.isEmpty())
        return QString();
    if (isOpenFilePath(chosen)) {
        showCriticalMessage(QCoreApplication::translate("BuildTFMTab", "You can't select the current open file"),
                            QCoreApplication::translate("BuildTFMTab", "Error saving TFM file"), QString(), parent);
        return QString();
    }
    // Stored only for an accepted choice; a cancel or a refusal keeps the former folder.
    settings.setValue(QLatin1String(kLastDirectoryKey), QFileInfo(chosen).absolutePath());
    return chosen;
}
