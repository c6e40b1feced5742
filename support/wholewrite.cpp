/*
 * Loops over partial writes until all bytes are out or the device refuses; an empty array succeeds
 * without a write.
 */
#include "support/wholewrite.h"

#include <QByteArray>
#include <QIODevice>

bool writeWhole(QIODevice &device, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        // Zero counts as failure too, or the loop might never end.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}
