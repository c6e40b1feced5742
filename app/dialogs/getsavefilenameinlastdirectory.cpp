#include "app/dialogs/getsavefilenameinlastdirectory.h"

#include "gui/settings/appsettings.h"
#include "gui/settings/userfilespath.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QVariant>

QString getSaveFileNameInLastDirectory(QWidget *parent, const QString &proposedName, const QString &caption,
                                       const QString &filter, const QString &settingsKey)
{
    QString startFolder = myFilesPath();
    if (!settingsKey.isEmpty())
        startFolder = AppSettings::instance().value(settingsKey, startFolder).toString();
    const QString proposedPath = startFolder + QDir::separator() + proposedName;
    const QString chosen = QFileDialog::getSaveFileName(parent, caption, proposedPath, filter);
    // Without a key there is no folder to remember.
    if (!chosen.isEmpty() && !settingsKey.isEmpty())
        AppSettings::instance().setValue(settingsKey, QFileInfo(chosen).absolutePath());
    return chosen;
}
