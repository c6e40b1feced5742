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
    return application ? application->property(myFilesPathProperty()).toString() : QString();
}
