/*
 * Tests for presence before opening, since a failed opening throws, and cuts the bytes before
 * decoding so that nothing after a NUL becomes text.
 */
#include "compute/laws/readalltext.h"

#include "compute/laws/devicesource.h"

#include <QIODevice>

QString readAllText(const DeviceSource &source)
{
    if (!source.isPresent())
        return QString();
    const std::unique_ptr<QIODevice> device = openTextDeviceOrThrow(source);
    QByteArray bytes = device->readAll();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes).trimmed();
}
