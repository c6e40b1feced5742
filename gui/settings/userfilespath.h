#pragma once

class QString;

// The name of the application property that holds the user files folder.
const char *myFilesPathProperty();
// The user files folder as the application property holds it; empty before
// the start-up stored it.
QString myFilesPath();
