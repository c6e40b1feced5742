#pragma once

#include <QString>

// The system's reason why a folder cannot be made, naming the first folder of
// the path that cannot: it lies under a file, the user may not write to its
// parent, the disk is read-only. Empty when the folder exists or can be made
// now (it is then made).
QString folderCreationFailure(const QString &folder);

// Why a writer that replaces the file through a temporary file beside it
// (QSaveFile, QSettings) could not write this many bytes there, found by
// trying what such a writer needs: its folder made and writable, the file no
// folder and writable, and as many bytes written beside it (a full disk, a
// file-size limit). The reason names the file or folder it is about. Empty
// when each of these succeeds now.
QString fileWriteFailure(const QString &fileName, qint64 size);
