#include "config/inspection/lawdatafile.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include "support/logging.h"

#include <QFile>

bool readNodeFromFile(BlobNode *node, const QString &path)
{
    hmi::param::ParamLocker locker;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning(QStringLiteral("%1 cannot be read into %2: %3").arg(path, node->path(), file.errorString()));
        return false;
    }
    // Read with a bound: a device or a growing file has no size to trust.
    const QByteArray bytes = file.read(kMostLawDataBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        logWarning(QStringLiteral("%1 cannot be read into %2: %3").arg(path, node->path(), file.errorString()));
        return false;
    }
    if (bytes.size() > kMostLawDataBytes) {
        logWarning(QStringLiteral("The law file %1 holds more than the %2 bytes a configuration keeps.")
                       .arg(path)
                       .arg(kMostLawDataBytes));
        return false;
    }
    return node->setData(bytes) || node->data() == bytes;
}
