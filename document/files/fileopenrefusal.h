#pragma once

#include <QString>

// Why a path cannot be opened as a configuration or data file, in words the
// user understands, naming the file: a suffix other than ".utcfg" or
// ".utdata", a missing file, a folder, anything but a regular file (a pipe, a
// device), a file the user may not read, an empty one. Empty when the path
// may be opened. Never opens anything but a regular file, so that a pipe
// cannot block it.
QString fileOpenRefusal(const QString &path);

// The refusal of a regular file whose content is not a container that this
// program reads; reason is the container's own detail.
QString unreadableContentRefusal(const QString &path, const QString &reason);

// The refusal of a container that holds no configuration: a file of
// another program in the same container format.
QString noConfigurationRefusal(const QString &path);
