/*
 * Reads the folder from the application object at each call, so a changed property takes effect at
 * once.
 */
#include "gui/settings/userfilespath.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

const char *myFilesPathProperty()
{
    return "MyFilesPath";
}

QString myFilesPath()
{
    const QCoreApplication *application = QCoreApplication::instance();
    // An unset property gives an invalid QVariant, which converts to an empty string.
    return application ? application->property(myFilesPathProperty()).toString() : QString();
}

QString myFilesSubfolder(const QString &relative)
{
    const QString top = myFilesPath();
    return top.isEmpty() ? QString() : top + QLatin1Char('/') + relative;
}
