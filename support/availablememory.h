#pragma once

#include <QtGlobal>

#include <optional>

class QByteArray;

// The memory the system can give without swapping, weighed before anything
// large is allocated: under Linux overcommit a failed allocation does not
// throw, the process is killed later, and the work of every open file with it.

// The MemAvailable line of a /proc/meminfo text, in bytes; none when the
// text has no such line with a number of kB.
std::optional<quint64> memAvailableBytes(const QByteArray &meminfo);
// The memory the system reports available now; none when /proc/meminfo
// cannot be read or holds no figure.
std::optional<quint64> availableMemoryBytes();
