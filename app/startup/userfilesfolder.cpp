/*
 * Builds the path of the user files folder and makes it known to the process.
 */
#include "app/startup/userfilesfolder.h"

#include "app/startup/applicationidentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QVariant>

QString userFilesFolder(const QString &documents)
{
    return documents + QDir::separator() + userFilesFolderName();
}

void setUpUserFilesFolder(QCoreApplication &application)
{
    const QString folder = userFilesFolder();
    // Relative paths resolve from here on against this folder, so look-ups from the start folder
    // must come earlier.
    QDir::setCurrent(folder);
    application.setProperty(myFilesPathProperty(), folder);
}
