#pragma once

class QString;

// The name of the application property that holds the user files folder.
const char *myFilesPathProperty();
// The user files folder as the application property holds it; empty before
// the start-up stored it.
QString myFilesPath();
// A folder below the user files folder; empty while that folder is not
// stored, so that nothing is read from or made at the file system's root.
QString myFilesSubfolder(const QString &relative);
