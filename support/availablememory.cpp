/*
 * Turns the kernel's memory report into an optional byte count, where a failure to open or parse
 * it gives no value rather than 0.
 */
#include "support/availablememory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <limits>

std::optional<quint64> memAvailableBytes(const QByteArray &meminfo)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        // Skips the 13 characters of the label and collapses the padding, so "MemAvailable:   2048
        // kB" leaves "2048" and "kB", returned as 2097152.
        const QList<QByteArray> fields = line.mid(13).simplified().split(' ');
        if (fields.size() != 2 || fields.at(1) != "kB")
            return std::nullopt;
        bool number = false;
        const quint64 kilobytes = fields.at(0).toULongLong(&number);
        // Tested before multiplying, as an unsigned overflow would wrap silently to a smaller
        // figure.
        if (!number || kilobytes > std::numeric_limits<quint64>::max() / 1024)
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

std::optional<quint64> availableMemoryBytes()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    // A file of the kernel's with no size: read until it ends.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return memAvailableBytes(file.readAll());
}
