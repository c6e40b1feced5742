#pragma once

#include <QStandardPaths> // the default location
#include <QString>

// The folder that holds the user's documents: the desktop's documents
// location, or the home folder when the location is empty, so that a missing
// location never puts the user's files at the root of the file system. Tests
// pass the location.
QString documentsFolder(const QString &location = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
