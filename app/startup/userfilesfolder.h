#pragma once

#include "app/platform/documentsfolder.h" // the default documents folder

#include "gui/settings/userfilespath.h" // myFilesPath, the folder stored

class QCoreApplication;
class QString;

// The folder of the user's layouts, palettes, probes and wedges: the
// documents folder, the directory separator and "My Quillon+ Files".
QString userFilesFolder(const QString &documents = documentsFolder());

// Makes the user files folder the current directory and stores it as the
// application property "MyFilesPath". A folder that cannot be entered (it
// does not exist yet on a first run) leaves the current directory as it was.
void setUpUserFilesFolder(QCoreApplication &application);
